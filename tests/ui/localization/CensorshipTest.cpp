/*
 * Feeds replacement rules to the localization manager and checks which of them change a text. The
 * fixture launches a scene with an AppConfigManager and turns the censorship switch on; Censored()
 * then loads a one-entry English table together with the rules and returns the translated result.
 * The expected strings are built so that a rule applied by mistake would show in them.
 */
#include "foundation/config/AppConfigManager.h"
#include "ui/localization/LocalizationTest.h"

namespace {

class CensorshipRules : public LocalizationTest {
protected:
    CensorshipRules()
    {
        Launch("DownloadManager { } AppConfigManager { }");
        Switch(true);
    }

    static void Switch(bool enabled)
    {
        // The switch is part of the app config, so changing it replaces the config. Texts already
        // built are checked again only after SetLocale().
        AppConfigManager::Instance()->SetConfig(Json{{"censorship", {{"enabled", enabled}}}}.get<AppConfig>());
    }

    QString Censored(const QString& text, const char* json)
    {
        rules = ParseJson(json).get<std::vector<Censorship>>();
        Manager().Init({{"en", {{"key", text}}}}, &rules);
        return Translate("key");
    }

    // Kept in the fixture because Init() is given a pointer to it, and a test goes on using the
    // manager after Censored() has returned.
    std::vector<Censorship> rules;
};

// The dot matches only a dot and case counts, so "wine" and "W.ne" stay; the rule for "EN" does
// not apply to "en". An escape with eight digits becomes its character, but \U0041 has four and
// stays as written. An empty replacement deletes the "!".
TEST_F(CensorshipRules, ReplaceLiterallyInTheirOwnLocaleWhileTheSwitchIsOn)
{
    EXPECT_EQ(Censored("w.ne, wine, W.ne, w.ne!", R"([
        {"locale": "en", "original_text": "w.ne", "replacement_text": "\\U0001f600tea\\U0041"},
        {"locale": "en", "original_text": "!", "replacement_text": ""},
        {"locale": "EN", "original_text": "wine", "replacement_text": "milk"}])"),
              "😀tea\\U0041, wine, W.ne, 😀tea\\U0041");
    EXPECT_THAT(recorded->log.filter("RefreshLocalization: censorship: "), SizeIs(2));

    Switch(false);
    // Setting the same locale again still rebuilds the texts, and the uncensored table is the
    // source.
    Manager().SetLocale("en");
    EXPECT_EQ(Translate("key"), "w.ne, wine, W.ne, w.ne!");
}

// Nine rules are refused, one warning each: an empty or missing field, a code point above 10FFFF,
// a surrogate, a value of the wrong type, or a rule that is no object. The tenth still runs and
// turns "ab" into "ac".
TEST_F(CensorshipRules, ThatCannotBeAppliedAreSkippedWithAWarning)
{
    EXPECT_EQ(Censored("ab", R"([
        {"locale": "en", "original_text": "", "replacement_text": "x"},
        {"original_text": "a", "replacement_text": "x"},
        {"locale": "en", "original_text": "a"},
        {"locale": "en", "original_text": "a", "replacement_text": "\\U00110000"},
        {"locale": "en", "original_text": "a", "replacement_text": "\\U0000D800"},
        {"locale": 7, "original_text": "a", "replacement_text": "x"},
        {"locale": "en", "original_text": ["a"], "replacement_text": "x"},
        {"locale": "en", "original_text": "a", "replacement_text": {"text": "x"}},
        "a to x",
        {"locale": "en", "original_text": "b", "replacement_text": "c"}])"),
              "ac");
    EXPECT_THAT(recorded->warnings, SizeIs(9));
}

// With a to b first, the second rule makes "c"; the other way round, b to c finds nothing and "b"
// is left. If both orders are equally likely, 30 runs miss one of them about once in 537 million.
TEST_F(CensorshipRules, RunInARandomOrderEachOnTheResultOfTheLast)
{
    QSet<QString> results;
    for (int i = 0; i < 30; ++i) {
        results.insert(Censored("a", R"([{"locale": "en", "original_text": "a", "replacement_text": "b"},
                                         {"locale": "en", "original_text": "b", "replacement_text": "c"}])"));
    }
    EXPECT_EQ(results, QSet<QString>({"b", "c"}));
}

} // namespace
