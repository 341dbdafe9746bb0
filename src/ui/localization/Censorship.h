// Rules that replace words in the texts of one locale, for markets where a text must read differently.
#pragma once

#include "engine/Json.h"

#include <vector>

struct Censorship {
    QString original_text;
    QString locale;
    // May be empty, and may hold escapes such as \U0001F600.
    std::optional<QString> replacement_text;
};

void from_json(const Json& json, Censorship& rule);

// The rules of one locale, ready to apply.
class Censor {
public:
    // A rule that cannot be applied is skipped with a warning.
    Censor(const std::vector<Censorship>& rules, const QString& locale);

    // Applies the rules one after another, in an order drawn afresh for each text.
    QString Apply(QString text);

    // Raises std::invalid_argument for an escape that names no character.
    static QString UnescapeUnicode(const QString& text);

private:
    struct Replacement {
        QString search;
        QString substitute;
    };

    std::vector<Replacement> _replacements;
};
