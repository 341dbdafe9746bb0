/*
 * Turns taps on packs and locations into checked states, and tracks whether the grid or a single
 * pack is shown. After a change it emits itemsChanged, and the screen's handler then calls back
 * into the update methods here. selectedPack tells which view is up, and isEnteringInPack makes
 * the handlers that test it ignore input while a pack opens.
 */
#include "game/screens/locations/LocationPicker.h"

#include "engine/Log.h"
#include "engine/device/UrlOpener.h"
#include "foundation/settings/ToolsManager.h"
#include "game/round/MainController.h"

namespace {

constexpr double EnteringTime = 0.5;

} // namespace

// Emits nothing, so the caller has to refresh the tiles afterwards.
void LocationPicker::ShowGrid()
{
    selectedPack = nullptr;
    packsLayer->setVisible(true);
    locationsLayer->setVisible(false);
}

void LocationPicker::Bind(PackButton* tile)
{
    // UniqueConnection works because the slot is a member function; Qt cannot recognise a repeated
    // lambda.
    connect(tile, &PackButton::buttonClicked, this, &LocationPicker::OnPack, Qt::UniqueConnection);
    connect(tile, &PackButton::buttonLongPressed, this, &LocationPicker::OnLongPressPack, Qt::UniqueConnection);
}

void LocationPicker::Bind(PackLocationButton* tile)
{
    connect(tile, &PackLocationButton::buttonClicked, this, &LocationPicker::OnPackLocation, Qt::UniqueConnection);
}

void LocationPicker::UpdateAllLocationsPack()
{
    bool allChecked = true;
    for (Pack* pack : Game().packs()) {
        // One unchecked location in any ordinary pack settles the result, while an empty pack
        // counts as checked in full. The all-locations pack is passed over, since its own mark is
        // what is being worked out.
        const std::span<PackLocation> locations = pack->locations();
        const auto unchecked = std::ranges::find(locations, false, &PackLocation::isChecked);
        if (!pack->IsAllLocationsPack() && unchecked != locations.end()) {
            Log::Info("Pack:" + pack->productInfo.id + " location:" + unchecked->name());
            allChecked = false;
        }
    }
    if (Pack* all = Game().AllLocationsPack())
        all->SetChecked(allChecked);
}

void LocationPicker::UpdatePackButtons(bool allShownAreChecked)
{
    exitFromPackButton->setVisible(allShownAreChecked);
    selectAllButton->setVisible(!allShownAreChecked);
}

void LocationPicker::OnPack(PackButton* packButton)
{
    if (isEnteringInPack)
        return;
    Game().PlaySound(GameAudio::LocationSelect);
    Game().LogEvent("on_pack");

    Pack* tapped = packButton->pack;
    // Read before the loop, which changes the tapped pack too. A tap on the unchecked
    // all-locations pack therefore checks every pack, whatever each was before, and the next tap
    // unchecks them all.
    const bool checked = !tapped->isChecked;
    for (Pack* pack : Game().packs()) {
        if (pack == tapped || tapped->IsAllLocationsPack())
            pack->SetChecked(checked);
    }
    emit itemsChanged();
}

void LocationPicker::OnLongPressPack(PackButton* packButton)
{
    if (isEnteringInPack)
        return;
    Game().LogEvent("on_longpress_pack");
    // This must come before the flag is set: only the end of EnterInPack's delay clears it, so
    // input would stay blocked.
    if (packButton->pack->locations().empty())
        return;
    Game().PlaySound(GameAudio::InsidePack);
    isEnteringInPack = true;
    EnterInPack(packButton->pack);
}

void LocationPicker::OnPackLocation(PackLocationButton* packLocationButton)
{
    if (isEnteringInPack)
        return;
    Game().LogEvent("on_pack_location");
    Game().PlaySound(GameAudio::LocationSelect);
    packLocationButton->location->SetChecked(!packLocationButton->location->isChecked);
    emit itemsChanged();
}

void LocationPicker::OnSelectAllLocations()
{
    if (!selectedPack)
        return;
    Game().LogEvent("select_all_locations");
    Game().PlaySound(GameAudio::AnySound);
    selectedPack->SetChecked(true);
    emit itemsChanged();
}

void LocationPicker::OnExitPack()
{
    Game().PlaySound(GameAudio::AnySound);
    OnBack();
}

void LocationPicker::OnBack()
{
    if (isEnteringInPack)
        return;
    Game().PlaySound(GameAudio::Back);
    // Inside a pack, Back returns to the grid; from the grid it leaves the screen.
    if (EnteredInPack())
        ExitFromPack();
    else
        emit backedOut();
}

void LocationPicker::OnNext()
{
    if (isEnteringInPack)
        return;
    Game().PlaySound(GameAudio::AnySound);
    // If the game does not start, no signal is sent and the picker stays as it is.
    if (Game().StartGame())
        emit roundStarted();
}

void LocationPicker::OnOpenPromotion()
{
    UrlOpener::Instance()->OpenStorePage(ToolsManager::Settings()->SiblingAppId);
}

void LocationPicker::EnterInPack(Pack* pack)
{
    packsLayer->setVisible(false);
    // Set before packEntered, whose handler reads SelectedPack to make the tiles. itemsChanged
    // follows so that the new tiles are refreshed, and the layer is shown once they are in place.
    selectedPack = pack;
    packTitle->SetText(pack->name());
    // The pack viewed before may have been left scrolled down.
    scrollLocations->setProperty("contentY", 0);
    emit packEntered();
    emit itemsChanged();
    locationsLayer->setVisible(true);
    // Clears isEnteringInPack, which OnLongPressPack has set.
    Invoke(&LocationPicker::DidEnteredToPack, EnteringTime);
}

void LocationPicker::ExitFromPack()
{
    // selectedPack has to be null before the signal, so that the screen refreshes the grid and not
    // the pack.
    ShowGrid();
    emit itemsChanged();
}
