/*
 * Scans text for its proportions before the parser builds anything from it, and converts between
 * JSON and Qt's UTF-16 strings by way of UTF-8. Errors of the parser are raised again as
 * JsonError, so callers of ParseJson need to catch only that.
 */
#include "engine/Json.h"

#include <limits>

namespace {

constexpr size_t MaxDepth = 64;
// Each key is compared with all earlier keys of its object. This many take a fraction of a second.
constexpr qint64 MaxKeyComparisons = 50'000'000;

void CheckProportions(const QByteArray& text)
{
    // One count of keys for each open bracket, above a first entry that is never removed. Surplus
    // closing brackets are left for the parser to report.
    std::vector<qint64> keyCounts{0};
    qint64 comparisons = 0;
    bool inString = false;
    for (const char *at = text.begin(), *end = text.end(); at < end; ++at) {
        if (inString) {
            inString = *at != '"';
            // Skips the character after a backslash, so that an escaped quote does not end the
            // string.
            at += *at == '\\';
        } else if (*at == '"') {
            inString = true;
        } else if (*at == '[' || *at == '{') {
            if (keyCounts.size() > MaxDepth)
                throw JsonError("JSON is nested too deeply.");
            keyCounts.push_back(0);
        } else if ((*at == ']' || *at == '}') && keyCounts.size() > 1) {
            keyCounts.pop_back();
        } else if (*at == ':' && (comparisons += keyCounts.back()++) > MaxKeyComparisons) {
            // The nth key of an object adds n - 1 comparisons. A single object of 10,000 keys
            // makes 49,995,000 and passes; one more key goes over the limit.
            throw JsonError("JSON has too many members.");
        }
    }
}

} // namespace

Json ParseJson(const QByteArray& utf8)
{
    CheckProportions(utf8);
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
    // Invalid UTF-8 is written as replacement characters instead of raising an error.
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
    // The range is checked as a double before the conversion, which would otherwise cut 3000000000
    // down to some other int. 2.0 is refused as well, being stored as a float.
    if (!json.is_number_integer() || json.get<double>() < Limits::min() || json.get<double>() > Limits::max())
        throw JsonError("Expected a 32-bit integer.");
    return json.get<int>();
}
