#include "engine/Json.h"

#include <limits>

namespace {

constexpr int MaxDepth = 64;

bool IsNestedTooDeep(const QByteArray& text)
{
    int depth = 0;
    bool inString = false;
    for (const char *at = text.begin(), *end = text.end(); at < end; ++at) {
        if (inString && *at == '\\')
            ++at;
        else if (*at == '"')
            inString = !inString;
        else if (!inString && (*at == '[' || *at == '{') && ++depth > MaxDepth)
            return true;
        else if (!inString && (*at == ']' || *at == '}'))
            --depth;
    }
    return false;
}

} // namespace

Json ParseJson(const QByteArray& utf8)
{
    if (IsNestedTooDeep(utf8))
        throw JsonError("JSON is nested too deeply.");
    try {
        return Json::parse(utf8.begin(), utf8.end());
    } catch (const Json::exception& error) {
        throw JsonError(error.what());
    }
}

Json ParseJson(const QString& text)
{
    return ParseJson(text.toUtf8());
}

Json ParseJson(const char* text)
{
    return ParseJson(QByteArray(text));
}

QString ToText(const Json& json)
{
    return QString::fromStdString(json.dump(-1, ' ', false, Json::error_handler_t::replace));
}

void to_json(Json& json, const QString& text)
{
    json = text.toStdString();
}

void from_json(const Json& json, QString& text)
{
    text = QString::fromStdString(json.get_ref<const std::string&>());
}

const Json* detail::FindMember(const Json& object, const char* key)
{
    if (!object.is_object())
        throw JsonError(std::string("Expected a JSON object, found ") + object.type_name() + ".");
    const auto member = object.find(key);
    return member == object.end() || member->is_null() ? nullptr : &*member;
}

int detail::ToInt(const Json& json)
{
    using Limits = std::numeric_limits<int>;
    if (!json.is_number_integer() || json.get<double>() < Limits::min() || json.get<double>() > Limits::max())
        throw JsonError("Expected a 32-bit integer.");
    return json.get<int>();
}
