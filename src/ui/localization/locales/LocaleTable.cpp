/*
 * Holds the fixed table of known locales and the rules for reading locale codes. Find matches
 * codes exactly, so text from outside has to be brought into the table's form by
 * NormalizeLocaleCode first. The right-to-left list and the map of system languages are separate
 * from the rows and also name languages without one, such as Arabic, so a code from them need not
 * be found in the table.
 */
#include "ui/localization/locales/LocaleTable.h"

#include <map>

namespace LocaleTable {

// Built on the first call and the same vector from then on, which is why Find may compare
// iterators taken from separate calls.
const std::vector<LocaleInfo>& Rows()
{
    constexpr bool Shown = true;
    // Each group has one Shown row, and its variants repeat that row's group, picker name and
    // order. A new variant must do the same to stay in its group.
    constexpr bool Variant = false;
    // The position in this list does not set the order in the picker, SortOrder does: tr-TR with
    // 95 precedes fa-IR with 100 although it is listed after it. The last column holds the
    // aliases, so "fa" is an older code for fa-IR.
    static const std::vector<LocaleInfo> rows{
        {"en", "English", "flag_en", "en", "en", "English", Shown, 10},
        {"ru", "Русский", "flag_ru", "ru", "ru", "Русский", Shown, 20},
        {"de", "Deutsch", "flag_de", "de", "de", "Deutsch", Shown, 30},
        {"fr", "Français", "flag_fr", "fr", "fr", "Français", Shown, 40},
        {"es", "Español", "flag_es", "es", "es", "Español", Shown, 50},
        {"es-MX", "Español (México)", "flag_mx", "es", "es", "Español", Variant, 50},
        {"pt", "Português", "flag_pt", "pt", "pt", "Português", Shown, 60},
        {"pt-PT", "Português (Portugal)", "flag_pt", "pt", "pt", "Português", Variant, 60},
        {"nl", "Nederlands", "flag_nl", "nl", "nl", "Nederlands", Shown, 70},
        {"th", "ไทย", "flag_th", "th", "th", "ไทย", Shown, 80},
        {"th-TH", "ไทย (ประเทศไทย)", "flag_th", "th", "th", "ไทย", Variant, 80},
        {"ko", "한국어", "flag_ko", "ko", "ko", "한국어", Shown, 90},
        {"fa-IR", "فارسی (ایران)", "flag_ir", "fa", "fa", "فارسی", Shown, 100, {"fa"}},
        {"tr-TR", "Türkçe", "flag_tr", "tr", "tr", "Türkçe", Shown, 95, {"tr"}},
        {"pl-PL", "Polski", "flag_pl", "pl", "pl", "Polski", Shown, 96, {"pl"}},
        {"ru-KZ", "Русский (Казахстан)", "flag_kz", "ru", "ru", "Русский", Variant, 20},
        {"ru-KG", "Русский (Кыргызстан)", "flag_kg", "ru", "ru", "Русский", Variant, 20},
        {"id-ID", "Bahasa Indonesia", "flag_id", "id", "id", "Bahasa Indonesia", Shown, 100, {"id"}},
        {"uk-UA", "Українська", "flag_ua", "uk", "uk", "Українська", Shown, 110, {"uk"}},
        {"en-AE", "English (UAE)", "flag_ae", "en", "en", "English", Variant, 10},
        {"en-TH", "English (Thailand)", "flag_th", "en", "en", "English", Variant, 10},
        {"en-ZA", "English (South Africa)", "flag_za", "en", "en", "English", Variant, 10},
        {"ky-KG", "Кыргызча", "flag_kg", "ky", "ky", "Кыргызча", Shown, 120, {"ky"}},
    };
    return rows;
}

// The comparison is case-sensitive. An unknown code gives an empty LocaleInfo, for which IsValid
// is false, so callers must check it before using the fields.
LocaleInfo Find(const QString& code)
{
    const auto row = std::ranges::find(Rows(), code, &LocaleInfo::Code);
    return row == Rows().end() ? LocaleInfo() : *row;
}

QString NormalizeLocaleCode(const QString& text)
{
    // Only the first two parts count: " PT_pt " becomes "pt-PT", and "zh_hant_tw" becomes
    // "zh-hant". Splitting an empty text still gives one empty part, so first() below is valid.
    const QStringList parts = text.trimmed().replace('_', '-').split('-');
    const QString language = parts.first().toLower();
    const QString region = parts.value(1);
    // An empty language gives an empty result even if a region follows, as in "-US".
    if (language.isEmpty() || region.isEmpty())
        return language;
    // Only two-letter regions are put in capitals; longer parts, such as 419 in "es-419", stay as
    // they are.
    return language + '-' + (region.size() == 2 ? region.toUpper() : region);
}

bool IsRightToLeft(const QString& locale)
{
    static const QStringList RightToLeftLocaleCodes{"ar", "fa", "fa-IR", "he", "ur"};
    // Tries the whole code and then its base, so "he-IL" matches through "he". Case counts, so the
    // code should already be normalised.
    return RightToLeftLocaleCodes.contains(locale)
        || RightToLeftLocaleCodes.contains(LocaleInfo::GetBaseLocale(locale));
}

// Gives a bare language code without a region. A language that the map lacks gives the default,
// while some that it has, such as Japanese, have no row in the table, so the result still has to
// be checked against the offered locales.
QString CodeOfSystemLanguage(QLocale::Language language)
{
    using enum QLocale::Language;
    // Qt has no Serbo-Croatian, but Bosnian, Croatian and Serbian.
    static const std::map<QLocale::Language, const char*> codes{
        {Arabic, "ar"},     {Belarusian, "be"}, {Bosnian, "ru"},    {Bulgarian, "bg"},       {Chinese, "zh"},
        {Croatian, "ru"},   {Czech, "cs"},      {Danish, "da"},     {Dutch, "nl"},           {Estonian, "et"},
        {Finnish, "fi"},    {French, "fr"},     {German, "de"},     {Greek, "el"},           {Hungarian, "hu"},
        {Indonesian, "id"}, {Italian, "it"},    {Japanese, "ja"},   {Korean, "ko"},          {Latvian, "lv"},
        {Lithuanian, "lt"}, {Polish, "pl"},     {Portuguese, "pt"}, {NorwegianBokmal, "no"}, {NorwegianNynorsk, "no"},
        {Russian, "ru"},    {Serbian, "ru"},    {Slovak, "sk"},     {Spanish, "es"},         {Swedish, "sv"},
        {Thai, "th"},       {Turkish, "tr"},    {Ukrainian, "uk"},  {Vietnamese, "vi"},
    };
    const auto found = codes.find(language);
    return found == codes.end() ? DefaultLocale : found->second;
}

} // namespace LocaleTable
