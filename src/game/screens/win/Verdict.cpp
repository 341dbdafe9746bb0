/*
 * Fills the result screen from the finished round. Announce picks one of two layers by the winner,
 * and both use the same helpers for the spies and the place, each with its own labels. CloseRound
 * needs no instance, as it works on the game alone.
 */
#include "game/screens/win/Verdict.h"

#include "game/round/MainController.h"
#include "ui/localization/Translate.h"

namespace {

void NameSpies(TextNode* introduction, TextNode* names, const InterfaceTexts& texts)
{
    const std::vector<Player> spies = Game().GetSpies();
    if (spies.size() == 1) {
        introduction->SetText(texts("code_wins_spy"));
        names->SetText(spies.front().GetFullName());
        return;
    }

    // Several spies are given by seat to keep the line short: orders 2 and 5 become "2,5" after
    // the prefix text.
    QStringList seats;
    for (const Player& spy : spies)
        seats.append(QString::number(spy.order));
    introduction->SetText(texts("code_wins_spies_2"));
    names->SetText(texts("code_wins_players") + seats.join(','));
}

void ShowLocation(ImageNode* picture, TextNode* name)
{
    picture->SetSprite(Game().currentLocation->image());
    name->SetText(Game().currentLocation->name());
}

} // namespace

void Verdict::Announce(const InterfaceTexts& texts)
{
    const bool isSpiesWin = Game().isSpyWin;
    Game().PlaySound(isSpiesWin ? GameAudio::WinSpy : GameAudio::WinLocals);
    // Both layers are set each time, so the one from an earlier round does not stay visible.
    spyLayer->setVisible(isSpiesWin);
    playerLayer->setVisible(!isSpiesWin);

    if (isSpiesWin) {
        const size_t spyCount = Game().GetSpies().size();
        // The picture depends on the count: two spies give "win_spy2".
        spyImage->SetSource("win_spy" + QString::number(spyCount));
        spyTitleLabel->SetText(spyCount > 1 ? texts("code_wins") : Translate(spyTitleKey));
        spyNameLabel->SetText(spyCount > 1 ? texts("code_wins_spies") : Translate(spyNameKey));
        NameSpies(spyLabel, playerLabel, texts);
        ShowLocation(spyLocationImage, spyLocationLabel);
    } else {
        NameSpies(localsSpyLabel, localsPlayerLabel, texts);
        ShowLocation(locationImage, locationLabel);
    }
}

void Verdict::CloseRound()
{
    // Silence comes first, or it would cut off the button sound started below.
    Game().StopAllSounds();
    Game().RequestReviewWithDelay();
    Game().PlaySound(GameAudio::AnySound);
    Game().FinishGame();
}
