/*
 * Groups the supported locales by PickerGroup and turns each group into one picker row. The
 * constructor fixes the active row, its group and the device's locales, so a picker describes one
 * moment and a new one is needed after the locale changes. A row takes its name and order from a
 * shown locale of the group, but its runtime locale from ResolveRuntimeLocaleForPickerGroup, so
 * the English row can stand for en-ZA.
 */
#include "ui/localization/locales/LanguagePicker.h"

#include "ui/localization/locales/LocaleTable.h"

namespace {

LanguagePickerOption OptionOf(const LocaleInfo& row, const QString& runtimeLocale)
{
    return {row.PickerGroup, row.PickerDisplayName, runtimeLocale, row.SortOrder};
}

} // namespace

// Holds a reference to the supported locales, which must outlive the picker. If the active locale
// has no row, its base code serves as the group, "es" for "es-AR", so that the Spanish row can
// still be found as the current one.
LanguagePicker::LanguagePicker(const SupportedLocales& supported, const QString& activeLocale)
    : _supported(supported)
    , _activeRow(supported.GetLocaleInfo(activeLocale))
    , _activeGroup(_activeRow.IsValid() ? _activeRow.PickerGroup : LocaleInfo::GetBaseLocale(activeLocale))
    , _deviceLocales(supported.ResolveDeviceLocales())
{
}

std::vector<LanguagePickerOption> LanguagePicker::Options() const
{
    // A group shows as one row: its first shown row by order, then by name.
    std::vector<LocaleInfo> groups;
    for (const LocaleInfo& row : _supported.Rows()) {
        if (!row.ShowInPicker)
            continue;
        const auto group = std::ranges::find(groups, row.PickerGroup, &LocaleInfo::PickerGroup);
        if (group == groups.end())
            groups.push_back(row);
        else if (std::tie(row.SortOrder, row.PickerDisplayName) < std::tie(group->SortOrder, group->PickerDisplayName))
            *group = row;
    }

    std::vector<LanguagePickerOption> options;
    for (const LocaleInfo& row : groups)
        options.push_back(OptionOf(row, ResolveRuntimeLocaleForPickerGroup(row.PickerGroup)));
    // Equal orders are settled by name: with Indonesian and Persian both at 100, "Bahasa
    // Indonesia" comes first, as Latin letters sort before Arabic ones.
    std::ranges::stable_sort(
        options, {}, [](const LanguagePickerOption& each) { return std::tie(each.SortOrder, each.DisplayName); });
    return options;
}

LanguagePickerOption LanguagePicker::CurrentOption() const
{
    const std::vector<LanguagePickerOption> options = Options();
    const auto current = std::ranges::find(options, _activeGroup, &LanguagePickerOption::PickerGroup);
    return current == options.end()
        ? OptionOf(LocaleTable::Find(LocaleTable::DefaultLocale), LocaleTable::DefaultLocale)
        : *current;
}

std::optional<LanguagePickerOption> LanguagePicker::NextOption() const
{
    const std::vector<LanguagePickerOption> options = Options();
    if (options.empty())
        return std::nullopt;
    const auto current = std::ranges::find(options, CurrentOption().PickerGroup, &LanguagePickerOption::PickerGroup);
    // The distance to the end covers three cases. In a list of three, the second row has distance
    // 2 and moves on, the last has 1 and wraps to the front, and a current option that is not in
    // the list has 0 and also gives the front.
    return options.end() - current > 1 ? *std::next(current) : options.front();
}

QString LanguagePicker::ResolveRuntimeLocaleForPickerGroup(const QString& group) const
{
    std::vector<LocaleInfo> candidates;
    std::ranges::copy_if(_supported.Rows(), std::back_inserter(candidates),
                         [&](const LocaleInfo& row) { return row.PickerGroup == group; });
    if (candidates.empty())
        return LocaleTable::DefaultLocale;

    // Comes first so that choosing the language already in use keeps its variant: with es-MX
    // active, the group "es" gives es-MX and not es.
    if (_activeRow.PickerGroup == group)
        return _activeRow.Code;
    for (const QString& locale : _deviceLocales) {
        if (_supported.GetLocaleInfo(locale).PickerGroup == group)
            return locale;
    }
    // False sorts before true, so shown rows win, then the lower order, then the code. In the
    // group "en", en has (false, 10) and beats en-AE with (true, 10).
    const auto rank = [](const LocaleInfo& row) { return std::tuple(!row.ShowInPicker, row.SortOrder, row.Code); };
    return std::ranges::min(candidates, {}, rank).Code;
}
