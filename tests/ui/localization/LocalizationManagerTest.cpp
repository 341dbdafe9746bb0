/*
 * Checks how the manager picks, saves and switches the locale, and what the language picker offers
 * for it. Launch() starts a new engine and loads the manager up to the first frame, while Init()
 * brings the string tables later, so the tests can put a choice before, between or after these
 * steps. Preferences outlive an engine restart, which lets a test save a choice in one launch and
 * look for it in the next. Assets and device options have to be set before the launch that should
 * see them.
 */
#include "engine/desktop/DesktopDevice.h"
#include "engine/storage/Preferences.h"
#include "services/analytics/AnalyticsManager.h"
#include "ui/localization/LocalizationTest.h"

#include <QSignalSpy>

namespace {

class Locales : public LocalizationTest {
protected:
    static QString Saved() { return Preferences::Instance()->GetString("PreferredLocale"); }

    // Collects one field of every picker row, chosen by a pointer to member, in the order of the
    // picker.
    static QStringList PickerRows(QString LanguagePickerOption::*field)
    {
        QStringList rows;
        for (const LanguagePickerOption& option : Manager().GetLanguagePickerOptions())
            rows.append(option.*field);
        return rows;
    }
};

// A desktop cannot have three languages that disagree.
struct MixedDevice : DesktopDevice {
    QString InterfaceCulture() const override { return interface; }
    QString Culture() const override { return culture; }
    QLocale::Language SystemLanguage() const override { return system; }

    QString interface;
    QString culture;
    QLocale::Language system = QLocale::English;
};

// Blanks, case and underscores do not matter, and an unknown region falls back to its language:
// es-419 gives es, fa-AF gives fa-IR. Since "-DE" comes right after "de" and gives en, a code that
// cannot be resolved goes to English and does not leave the current locale as it was.
TEST_F(Locales, AnyCodeResolvesToAnOfferedOne)
{
    Launch();
    const std::pair<const char*, const char*> cases[] = {
        {" PT_pt ", "pt-PT"}, {"pt_BR", "pt"}, {"es-MX-x", "es-MX"}, {"es-419", "es"}, {"fa", "fa-IR"},
        {"fa-AF", "fa-IR"},   {"de-", "de"},   {"-DE", "en"},        {"ja", "en"},     {"", "en"},
    };
    for (const auto& [given, expected] : cases) {
        Manager().SetLocale(given);
        EXPECT_EQ(Manager().CurrentLocale(), expected) << given;
    }
}

// The rows switch off one source after another. A saved "xx" is not offered, so the older "de"
// wins; with nothing saved, ja-JP is passed over for the culture nl-NL; with no culture either,
// the system's Turkish gives tr-TR. Arabic everywhere ends at English.
TEST_F(Locales, TheStartUpChoiceIsSavedThenOlderSavedThenTheDevicesThenEnglish)
{
    const struct {
        const char *saved, *legacy, *interface, *culture;
        QLocale::Language system;
        const char* expected;
    } cases[] = {
        {"uk", "de", "fr-FR", "nl-NL", QLocale::Thai, "uk-UA"}, {"xx", "de", "fr-FR", "nl-NL", QLocale::Thai, "de"},
        {"", "3", "fr-FR", "nl-NL", QLocale::Thai, "fr"},       {"", "", "ja-JP", "nl-NL", QLocale::Thai, "nl"},
        {"", "", "ja-JP", "", QLocale::Turkish, "tr-TR"},       {"", "", "ar-EG", "ar-EG", QLocale::Arabic, "en"},
    };
    MixedDevice device;
    for (const auto& each : cases) {
        device.interface = each.interface;
        device.culture = each.culture;
        device.system = each.system;
        // This engine is there for writing the preferences; Launch() starts another one, which
        // reads them. Both keys are written each time because the last launch saved its own
        // result.
        StartEngine();
        Preferences::Instance()->SetString("PreferredLocale", each.saved);
        Preferences::Instance()->SetString("langIndex", each.legacy);
        Launch();
        EXPECT_EQ(Manager().CurrentLocale(), each.expected);
        EXPECT_EQ(Saved(), each.expected);
    }
    // The device is a local of this test and would end before the fixture's engine, so the engine
    // goes first.
    engine.reset();
}

TEST_F(Locales, ContentThatIsReadyBeforeTheFirstFrameKeepsTheSavedChoice)
{
    Launch();
    Manager().SetLocale("ko");
    // Launch() would run a frame before Init(), so the steps are spelled out here to get the
    // tables in before the first frame.
    StartEngine();
    Load("LocalizationManager { }");
    Manager().Init(Tables(), nullptr);
    Step();
    EXPECT_EQ(Translate("code"), "ko");
}

TEST_F(Locales, AChoiceRebuildsTheTextsAndIsReported)
{
    Load("LocalizationManager { id: manager } AnalyticsManager { }"
         "Item { objectName: 'mirror'; visible: manager.rightToLeft }");
    Step();
    // Until Init() brings tables, every lookup gives this marker.
    EXPECT_EQ(Translate("code"), "NO_LOCALIZATION");
    Manager().Init(Tables(), nullptr);
    EXPECT_EQ(Translate("english only"), "Hello");
    EXPECT_FALSE(Find<QQuickItem>("mirror")->isVisible());

    const QSignalSpy events(AnalyticsManager::Instance(), &AnalyticsManager::eventLogged);
    Manager().SetLocale("fa");
    EXPECT_EQ(Translate("code"), "fa-IR");
    // A key missing from the current table is not looked up in the English one.
    EXPECT_EQ(Translate("english only"), "NO_LOCALIZATION");
    // The item is bound to rightToLeft, so this also shows that QML is told of the change.
    EXPECT_TRUE(Find<QQuickItem>("mirror")->isVisible());
    EXPECT_THAT(events, ElementsAre(QVariantList{"locale_selected"}));
}

// On the first pass English is preferred to German. On the second both entries have the key "de",
// so that is the one table there is. The saved "ru" is overwritten in both.
TEST_F(Locales, AMissingTableFallsBackToEnglishOrAnyOtherAndThatIsSaved)
{
    for (const QString fallback : {"en", "de"}) {
        Launch();
        Manager().SetLocale("ru");
        Manager().Init({{"de", {{"code", "de"}}}, {fallback, {{"code", fallback}}}}, nullptr);
        EXPECT_EQ(Translate("code"), fallback);
        EXPECT_EQ(Saved(), fallback);
    }
}

TEST_F(Locales, ThePickerHasOneRowForEachLanguageAndSwitchingGoesRound)
{
    Launch();
    EXPECT_EQ(PickerRows(&LanguagePickerOption::DisplayName).join(','),
              "English,Русский,Deutsch,Français,Español,Português,Nederlands,ไทย,한국어,Türkçe,Polski,"
              "Bahasa Indonesia,فارسی,Українська,Кыргызча");
    // The rows are read once, before the first switch. Starting at the second and adding "en" at
    // the end makes a full round of 15 switches.
    for (const QString& next : PickerRows(&LanguagePickerOption::RuntimeLocale).mid(1) + QStringList("en")) {
        Manager().SwitchNextLanguage();
        EXPECT_EQ(Manager().CurrentLocale(), next);
    }
}

// English shows the device's en-ZA, Russian the current ru-KZ, and the others their main locale.
TEST_F(Locales, ARowStandsForTheCurrentVariantOrTheDevicesOrTheMainOne)
{
    options.culture = "en-ZA";
    Launch();
    Manager().SetLocale("ru-KZ");
    EXPECT_THAT(PickerRows(&LanguagePickerOption::RuntimeLocale).first(5),
                ElementsAre("en-ZA", "ru-KZ", "de", "fr", "es"));

    Manager().SetLanguagePickerOption({});
    EXPECT_EQ(Manager().CurrentLocale(), "ru-KZ");
    // The row is resolved anew from "en" to the device's en-ZA; the "de" it carries is not used.
    Manager().SetLanguagePickerOption({"en", "English", "de", 10});
    EXPECT_EQ(Manager().CurrentLocale(), "en-ZA");
}

TEST_F(Locales, ABuildOffersOnlyTheLocalesOfItsAsset)
{
    assets.Write("SupportedLocales.json", R"({"locales": ["es", "de"]})");
    Launch();
    // The rows keep the built-in order, with de before es, whatever the order in the asset.
    EXPECT_THAT(PickerRows(&LanguagePickerOption::PickerGroup), ElementsAre("de", "es"));
    EXPECT_EQ(Manager().GetCurrentLanguagePickerOption().DisplayName, "English");
    // A variant the build does not offer resolves to es, which it does. Russian is not offered at
    // all, yet its info is still found.
    EXPECT_EQ(Manager().GetLocaleInfo("es-MX").Code, "es");
    EXPECT_EQ(Manager().GetLocaleInfo("ru_kz").Code, "ru-KZ");

    assets.Write("SupportedLocales.json", "{}");
    Launch();
    // In the full list French follows German. Ending at English shows that an asset without
    // locales does not bring the full list back.
    Manager().SetLocale("de");
    Manager().SwitchNextLanguage();
    EXPECT_EQ(Manager().CurrentLocale(), "en");
    EXPECT_THAT(recorded->errors, Contains("SupportedLocales не задан или пуст."));
}

TEST_F(Locales, EveryLocaleHasAFlag)
{
    Launch();
    // The sprites themselves are not looked at: a missing flag would add a warning, and the last
    // line allows only the one for "ja".
    for (const LocaleInfo& row : Manager().GetSupportedLocaleInfos())
        Manager().GetFlagSprite(row.Code);
    EXPECT_EQ(Manager().GetCurrentFlagSprite()->name, "flag_en");
    EXPECT_FALSE(Manager().GetFlagSprite("ja"));
    EXPECT_THAT(recorded->warnings, ElementsAre("Flag sprite not found for locale: ja"));
}

} // namespace
