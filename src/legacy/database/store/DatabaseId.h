// The 128-bit identifier by which a table, a field or a row of the game database is found.
#pragma once

#include <QString>

#include <compare>

namespace Database {

struct Id {
    // The fixed identifier of what the asset calls "Pack" (a table), "Pack.image" (a field) or "Pack/city" (a row).
    static Id Of(const QString& path);
    // One that nothing has yet.
    static Id New();

    auto operator<=>(const Id&) const = default;

    quint64 high = 0;
    quint64 low = 0;
};

} // namespace Database
