// JSON with its member order kept, and the conversions that records are written with.
#pragma once

#include <QByteArray>
#include <QString>

#include <nlohmann/json.hpp>

#include <optional>
#include <stdexcept>

using Json = nlohmann::ordered_json;

// Text that is not JSON, or JSON of the wrong shape.
class JsonError : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

// Raises JsonError for malformed text, for nesting deep enough to overflow the stack of whoever copies it, and for
// objects so large that reading them would stall the game.
Json ParseJson(const QByteArray& utf8);
Json ParseJson(const QString& text);
Json ParseJson(const char* text);

// The compact form.
QString ToText(const Json& json);

void to_json(Json& json, const QString& text);
void from_json(const Json& json, QString& text);

namespace detail {

// The member of that name unless it is absent or null. Raises JsonError when `object` is not an object.
const Json* FindMember(const Json& object, const char* key);
// Raises JsonError for anything but a whole number that fits.
int ToInt(const Json& json);

} // namespace detail

template <class T>
struct nlohmann::adl_serializer<std::optional<T>> {
    static void to_json(Json& json, const std::optional<T>& value) { json = value ? Json(*value) : Json(); }

    static void from_json(const Json& json, std::optional<T>& value)
    {
        value = json.is_null() ? std::nullopt : std::optional<T>(json.get<T>());
    }
};

// Reads one member of a record. An absent or null member leaves the field as it is; one of the wrong type raises.
template <class T>
void ReadMember(const Json& object, const char* key, T& field)
{
    const Json* member = detail::FindMember(object, key);
    if (!member)
        return;
    if constexpr (std::is_same_v<T, int> || std::is_same_v<T, std::optional<int>>) {
        field = detail::ToInt(*member);
    } else if constexpr (std::is_same_v<T, std::vector<int>>) {
        field.clear();
        for (const Json& element : member->get_ref<const Json::array_t&>())
            field.push_back(detail::ToInt(element));
    } else {
        field = member->get<T>();
    }
}
