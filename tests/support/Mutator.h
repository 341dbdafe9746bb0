// Damages well-formed input, the same way for the same seed.
#pragma once

#include "engine/Json.h"

#include <QRandomGenerator>

class Mutator {
public:
    explicit Mutator(quint32 seed)
        : _random(seed)
    {
    }

    // Flips, cuts, repeats and inserts bytes.
    QByteArray Bytes(QByteArray bytes);
    // Gives one value of the JSON another type or nests it deeply.
    QByteArray Shape(Json json);
    // Keeps every type, so that the JSON gets past its reader: extreme numbers, odd texts, and members that are
    // missing, repeated or mixed up.
    QByteArray Values(Json json, int edits = 1);
    // One of the three.
    QByteArray Any(const Json& json);

    QByteArray OddText();
    int OddNumber();

private:
    Json& AnyValueOf(Json& json);
    void ChangeValue(Json& value, const Json& other);

    QRandomGenerator _random;
};
