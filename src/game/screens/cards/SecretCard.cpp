/*
 * Fills the card for the current player: a spy gets the question picture faded in, anyone else the
 * location through ShowLocation. Both layers are set on each reveal, because one card serves seat
 * after seat.
 */
#include "game/screens/cards/SecretCard.h"

#include "engine/Log.h"
#include "engine/Random.h"
#include "game/round/MainController.h"

namespace {

constexpr float SpyFadeTime = 0.5f;

} // namespace

void SecretCard::Reveal(const InterfaceTexts& texts)
{
    const Player& player = Game().currentPlayer.value();
    spyLayer->setVisible(player.isSpy);
    playerLayer->setVisible(!player.isSpy);
    if (possibleLocationsLayer)
        possibleLocationsLayer->setVisible(false);
    playerLabel->SetText(player.GetFullName() + ", " + texts("code_you") + ':');
    Game().PlaySound(GameAudio::RoleReveal);

    if (player.isSpy)
        questionImage->FadeIn(1, SpyFadeTime);
    else
        ShowLocation();
}

void SecretCard::ShowLocation()
{
    // The round must have its location by now, as it is dereferenced here.
    const PackLocation& location = *Game().currentLocation;
    locationImage->SetSprite(location.image());
    locationName->SetText(location.name());

    const bool giveRoles = Game().GetBoolSetting(Constants::Settings::GiveRoles);
    localLabel->setVisible(!giveRoles);
    maskImage->setVisible(giveRoles);
    RoleName->setVisible(giveRoles);
    // With roles off, localLabel stands in for the mask and the role name, and no role is drawn.
    if (!giveRoles)
        return;

    const QStringList roles = location.roles();
    // Pick is called only when there is something to pick from; a location without roles leaves
    // the name blank.
    RoleName->SetText(roles.isEmpty() ? QString() : Random::Instance()->Pick(roles));
    if (roles.isEmpty())
        Log::Info("something wrong here...");
}
