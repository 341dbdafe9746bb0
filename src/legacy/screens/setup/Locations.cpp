/*
 * Fills a fixed set of tiles with either the packs or the locations of the pack that was entered.
 * The picker handles the taps and reports back through signals. Each itemsChanged leads to
 * UpdateItems, which asks the picker for its selected pack to choose between the two views.
 */
#include "legacy/screens/setup/Locations.h"

#include "engine/Log.h"
#include "game/round/MainController.h"

namespace Legacy {

namespace SceneNames = Constants::SceneNames;

bool Locations::IsAllPacksChecked() const
{
    const Pack* all = Game().AllLocationsPack();
    return all && all->isChecked;
}

void Locations::Start()
{
    // A pack slot without a tile is allowed, here and in ShowPacks.
    for (PackButton* tile : packItems) {
        if (tile)
            picker->Bind(tile);
    }
    for (PackLocationButton* tile : packLocationItems)
        picker->Bind(tile);
    connect(picker, &LocationPicker::itemsChanged, this, &Locations::UpdateItems);
    connect(picker, &LocationPicker::roundStarted, this, &Locations::OnRoundStarted);
    connect(picker, &LocationPicker::backedOut, this, [] { Game().ChangeScene(SceneNames::Settings); });

    picker->ShowGrid();
    UpdateItems();
}

void Locations::UpdateItems()
{
    LocationPicker::UpdateAllLocationsPack();
    if (Pack* entered = picker->SelectedPack())
        ShowLocations(*entered);
    else
        ShowPacks();
}

void Locations::ShowPacks()
{
    const std::vector<Pack*>& packs = Game().packs();
    for (qsizetype i = 0; i < packItems.size(); ++i) {
        // With 5 packs and 8 tiles, the tiles from index 5 on get a null pack and are hidden.
        Pack* pack = i < std::ssize(packs) ? packs[i] : nullptr;
        if (PackButton* tile = packItems[i]) {
            tile->SetPack(pack);
            tile->setVisible(pack != nullptr);
        } else if (pack) {
            Log::Info("Add item to scroll");
        }
    }
    // Asks the packs and not the tiles, so a checked pack that found no tile still counts.
    picker->SetNextInteractable(std::ranges::any_of(packs, &Pack::isChecked));
}

void Locations::ShowLocations(Pack& pack)
{
    // A span must not be asked for more than it holds, so the smaller count wins: 30 locations on
    // 24 tiles give 24, and 10 locations give 10.
    const std::span<PackLocation> shown =
        pack.locations().first(std::min<size_t>(pack.locations().size(), packLocationItems.size()));
    for (qsizetype i = 0; i < packLocationItems.size(); ++i) {
        PackLocation* location = i < std::ssize(shown) ? &shown[i] : nullptr;
        packLocationItems[i]->SetPackAndLocation(&pack, location);
        packLocationItems[i]->setVisible(location != nullptr);
    }
    // Judges only the locations that have a tile, so an unchecked one beyond the last tile makes
    // no difference.
    picker->UpdatePackButtons(std::ranges::all_of(shown, &PackLocation::isChecked));
}

void Locations::OnRoundStarted()
{
    Game().ChangeScene(Game().NeedToShowAvailableLocations ? SceneNames::AvailableLocations : SceneNames::Role);
}

} // namespace Legacy
