// What holds for locales whichever of them a build offers: the table of them all, and how their codes are written.
#pragma once

#include "ui/localization/locales/LocaleInfo.h"

#include <QLocale>

#include <vector>

namespace LocaleTable {

inline constexpr auto DefaultLocale = "en";

const std::vector<LocaleInfo>& Rows();
// The row of a normalized code, or one that is not valid.
LocaleInfo Find(const QString& code);

// "pt-BR" for " PT_br"; empty for a text that names no language.
QString NormalizeLocaleCode(const QString& text);
bool IsRightToLeft(const QString& locale);
QString CodeOfSystemLanguage(QLocale::Language language);

} // namespace LocaleTable
