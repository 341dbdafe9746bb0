/*
 * Reads censorship rules from JSON and applies those of one locale to texts. The Censor
 * constructor drops incomplete rules and keeps the ones for its locale with their escapes already
 * decoded, so Apply only has to search and replace.
 */
#include "ui/localization/Censorship.h"

#include "engine/Format.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "foundation/util/RandomExtensions.h"

#include <QRegularExpression>

namespace {

// A member of another type, such as a number or null, counts as absent.
std::optional<QString> TextMember(const Json& json, const char* key)
{
    const auto member = json.find(key);
    return member != json.end() && member->is_string() ? std::optional(member->get<QString>()) : std::nullopt;
}

} // namespace

// A rule of the wrong shape is read as one that lacks what it got wrong, so that it alone is skipped, with a warning,
// and not the whole list.
void from_json(const Json& json, Censorship& rule)
{
    if (!json.is_object())
        return;
    rule.original_text = TextMember(json, "original_text").value_or(QString());
    rule.locale = TextMember(json, "locale").value_or(QString());
    // Stays optional, unlike the two above: an empty replacement is valid and deletes the word,
    // while an absent one makes the rule unusable.
    rule.replacement_text = TextMember(json, "replacement_text");
}

Censor::Censor(const std::vector<Censorship>& rules, const QString& locale)
{
    for (const Censorship& rule : rules) {
        // The try sits inside the loop, so a fault costs one rule and the rest are still read.
        try {
            if (rule.original_text.isEmpty() || rule.locale.isEmpty() || !rule.replacement_text)
                throw std::invalid_argument("it needs an original_text, a locale and a replacement_text");
            if (rule.locale == locale)
                _replacements.push_back({rule.original_text, UnescapeUnicode(*rule.replacement_text)});
        } catch (const std::invalid_argument& fault) {
            Log::Warning(Format("The censorship rule for \"{0}\" is skipped: {1}.", rule.original_text, fault.what()));
        }
    }
}

QString Censor::Apply(QString text)
{
    // The order matters where rules feed each other. With a to b and b to c, the text "a" ends as
    // "c" if they run in that order and as "b" if they run the other way round.
    RandomExtensions::Shuffle(*Random::Instance(), _replacements);
    for (const auto& [search, substitute] : _replacements) {
        if (!text.contains(search))
            continue;
        const QString before = text;
        text.replace(search, substitute);
        Log::Info("RefreshLocalization: censorship: " + before + " to " + text);
    }
    return text;
}

QString Censor::UnescapeUnicode(const QString& text)
{
    static const QRegularExpression Escape(R"(\\U([0-9A-Fa-f]{8}))");
    QString unescaped;
    qsizetype copied = 0;
    for (const QRegularExpressionMatch& escape : Escape.globalMatch(text)) {
        const char32_t codePoint = escape.captured(1).toUInt(nullptr, 16);
        // Code points end at 10FFFF, and the surrogates D800 to DFFF are halves of a UTF-16 pair,
        // not characters.
        if (codePoint > QChar::LastValidCodePoint || QChar::isSurrogate(codePoint))
            throw std::invalid_argument(escape.captured().toStdString() + " is not a character");
        // Copies the plain text since the previous escape. In a\U00000042c the escape spans 1 to
        // 11, so this adds "a", the next line "B", and the return the rest from 11, "c".
        unescaped += text.mid(copied, escape.capturedStart() - copied);
        unescaped += QStringView(QChar::fromUcs4(codePoint));
        copied = escape.capturedEnd();
    }
    return unescaped + text.mid(copied);
}
