// The one source of randomness. Tests seed it.
#pragma once

#include "engine/Singleton.h"

#include <QRandomGenerator>

#include <iterator>

class Random : public Singleton<Random> {
public:
    explicit Random(quint32 seed)
        : _generator(seed)
    {
    }

    // An integer from 0 to bound - 1.
    int Next(int bound) { return _generator.bounded(bound); }

    // One element of a list that is not empty.
    template <class List>
    auto Pick(const List& list)
    {
        return list[Next(static_cast<int>(std::size(list)))];
    }

private:
    QRandomGenerator _generator;
};
