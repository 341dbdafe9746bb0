// The calls of the back end: each one's endpoint and records.
#pragma once

#include "engine/Json.h"

namespace APIDataStructures::GuestLogin {

constexpr auto Endpoint = "account/guest/login/";

struct Response {
    int id = 0;
    std::optional<QString> username;
};

inline void from_json(const Json& json, Response& response)
{
    ReadMember(json, "id", response.id);
    ReadMember(json, "username", response.username);
}

inline void to_json(Json& json, const Response& response)
{
    json = {{"id", response.id}, {"username", response.username}};
}

} // namespace APIDataStructures::GuestLogin
