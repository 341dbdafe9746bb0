#pragma once

#include <QString>

// One seat of a round.
struct Player {
    // The word for "player" in the current language.
    static QString DefaultName();

    QString GetFullName() const { return name + ' ' + QString::number(order); }
    bool operator==(const Player&) const = default;

    QString name;
    // The seat number, from 1.
    int order = 0;
    bool isSpy = false;
};
