/*
 * Plays the game once in each language of the locale table and looks for texts that are missing or
 * cut off and for buttons that are too small or unnamed. Inspect judges a screen as it stands,
 * while InspectWith puts further texts into one label, since a single round shows only a few of
 * the possible names, roles and questions. InspectSetUp walks from the home screen to the choice
 * of locations and is shared by both window sizes; the longer test carries on from there to the
 * end of a round.
 */
#include "engine/nodes/Button.h"
#include "game/round/MainController.h"
#include "support/GameTest.h"
#include "ui/localization/Translate.h"

namespace {

// On the smallest phone, where texts have the least room.
class EveryLocale : public GameTest, public testing::WithParamInterface<LocaleInfo> {
protected:
    // The argument may also be the path of a node, such as a button that appears only inside a
    // pack. Waiting for that node tells apart two states of the same screen.
    void Inspect(const QString& screen)
    {
        phone->Await(screen);
        phone->Look();
        for (const QQuickItem* item : FindDescendants<QQuickItem>(Stage::Instance()->Window().contentItem())) {
            if (!IsShown(item))
                continue;
            if (const auto* label = qobject_cast<const PlainTextNode*>(item)) {
                EXPECT_THAT(label->Text(), Not(HasText("NO_LOCALIZATION"))) << qPrintable(label->objectName());
                EXPECT_FALSE(IsClipped(label)) << qPrintable(screen + ": " + label->Text());
            } else if (qobject_cast<const Button*>(item)) {
                EXPECT_GE(std::min(item->width(), item->height()), 44) << qPrintable(item->objectName());
                EXPECT_NE(item->property("accessibleName"), "") << qPrintable(item->objectName());
            }
        }
    }

    // Tries a label with every text that it could have shown.
    void InspectWith(const QString& name, const QStringList& texts)
    {
        // Sets the label directly and leaves the last text in it, so the screen should have been
        // inspected before.
        auto* label = qobject_cast<TextNode*>(phone->Node(name));
        for (const QString& text : texts) {
            label->SetText(text);
            EXPECT_FALSE(IsClipped(label)) << qPrintable(name + ": " + text);
        }
    }

    void InspectSetUp()
    {
        Inspect("home");
        Press("home/language");
        Inspect("language");
        Press("language/Dismiss");
        Press("home/OnRules");
        // The press after the last page leaves the rules, which is why the next step can start
        // from home.
        for (int page = 0; page < GameData::RulesPageCount; ++page, Press("rules/OnNext"))
            Inspect("rules");
        Press("home/OnPlay");
        Inspect("mode");
        Press("mode/OnSinglePlayer");
        // The hint has to be on for the availableLocations screen to come up later. Five presses
        // take the time from 5 to 10 minutes, which gives the label two digits.
        Press("settings/OnHint");
        Press("settings/OnAddTime", 5);
        Inspect("settings");
        Press("settings/OnNext");
        Inspect("selectLocations");
    }
};

TEST_P(EveryLocale, PlaysARoundWithEveryTextTranslatedAndInItsBox)
{
    options.windowSize = {320, 568};
    options.culture = GetParam().Code;
    Launch();
    ASSERT_EQ(LocalizationManager::Instance()->CurrentLocale(), GetParam().Code);

    QStringList names, roles, questions;
    // Gathers the texts of all locations up front, because the labels below are tried with every
    // one of them.
    for (const PackLocation* location : Game().Locations()) {
        names.append(location->name());
        roles.append(location->roles());
        EXPECT_TRUE(location->image().has_value());
    }
    for (const Question& question : Game().RandomQuestions())
        questions.append(question.name());

    InspectSetUp();
    // A long press enters the pack, where the location tiles are. Back then only leaves the pack,
    // and Next is pressed from the list of packs.
    phone->Hold("selectLocations/packItems/1", 1.2);
    Inspect("selectLocations/OnSelectAllLocations");
    InspectWith("selectLocations/packLocationItems/0/title", names);
    Press("selectLocations/OnBack");
    Press("selectLocations/OnNext");
    Inspect("availableLocations");
    EXPECT_THAT(phone->recorded.log, Not(Contains(HasText("cannot play"))));
    InspectWith("availableLocations/titleLabel", names);
    Press("availableLocations/Skip");

    // Walks over a copy, so the loop does not depend on the game's own list while the presses
    // change the game.
    for (const Player& player : std::vector(Game().players)) {
        Inspect("role");
        Press("role/OnNext");
        Inspect("location");
        if (!player.isSpy) {
            InspectWith("location/locationName", names);
            // The exchange empties the list, so the roles are tried on the first player who is not
            // a spy and the later ones skip this long check.
            InspectWith("location/roleName", std::exchange(roles, {}));
        }
        Press("location/OnNext");
    }

    Inspect("questionsTime");
    InspectWith("questionsTime/question", questions);
    Press("questionsTime/OnTap");
    Advance(1.5);
    Inspect("questionsTime");
    Press("questionsTime/OnPause");
    Inspect("questionsTime/OnContinue");
    Press("questionsTime/OnSpyWin");
    Inspect("win");
    InspectWith("win/spyLocationLabel", names);
    Press("win/OnNewGame");
    Inspect("review");
}

// As narrow, but with the larger type of a taller screen.
TEST_P(EveryLocale, SetsUpARoundOnANarrowTallPhone)
{
    options.windowSize = {320, 740};
    options.culture = GetParam().Code;
    Launch();
    InspectSetUp();
}

// Test names may not contain a hyphen, so es-MX becomes es_MX.
INSTANTIATE_TEST_SUITE_P(, EveryLocale, testing::ValuesIn(LocaleTable::Rows()),
                         [](const auto& info) { return QString(info.param.Code).replace('-', '_').toStdString(); });

} // namespace
