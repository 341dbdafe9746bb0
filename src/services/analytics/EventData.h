// The parameters of an analytics event, in the order in which they were added: {{"locale", text}, {"count", 3}}.
#pragma once

#include <QString>

#include <algorithm>
#include <variant>
#include <vector>

class EventData {
public:
    // std::monostate is a parameter without a value.
    using Value = std::variant<std::monostate, QString, qint32, qint64, bool, float, double>;

    struct Entry {
        bool operator==(const Entry&) const = default;

        QString name;
        Value value;
    };

    EventData() = default;
    EventData(std::initializer_list<Entry> entries)
    {
        for (const Entry& entry : entries)
            Set(entry.name, entry.value);
    }

    // A name that is already there keeps its place and gets the new value.
    void Set(const QString& name, Value value)
    {
        if (const auto entry = std::ranges::find(_entries, name, &Entry::name); entry != _entries.end())
            entry->value = std::move(value);
        else
            _entries.push_back({name, std::move(value)});
    }

    auto begin() const { return _entries.begin(); }
    auto end() const { return _entries.end(); }
    bool operator==(const EventData&) const = default;

private:
    std::vector<Entry> _entries;
};
