// JSON text to values and back, for bodies that come from other phones and may be anything.
#pragma once

#include "engine/Json.h"

#include <map>

struct JSONExtensions {
    static QString Serialize(const Json& value) { return ToText(value); }

    // None for a text that is empty or does not read as a T.
    template <class T>
    static std::optional<T> Deserialize(const QString& text)
    {
        try {
            return ParseJson(text).get<std::optional<T>>();
        } catch (const std::exception&) {
            return std::nullopt;
        }
    }

    static std::optional<std::map<QString, QString>> Deserialize(const QString& text)
    {
        const auto members = Deserialize<std::map<std::string, QString>>(text);
        if (!members)
            return std::nullopt;
        std::map<QString, QString> texts;
        for (const auto& [key, value] : *members)
            texts[QString::fromStdString(key)] = value;
        return texts;
    }
};
