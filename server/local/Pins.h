// What a room's PIN looks like. server/nakama/rooms.lua says the same to a real server.
#pragma once

#include <QString>

#include <optional>

namespace server {

QString DrawPin();
// The PIN of a {"pin": ...} request, in capitals; none when the request is malformed.
std::optional<QString> RequestedPin(const QString& request);

} // namespace server
