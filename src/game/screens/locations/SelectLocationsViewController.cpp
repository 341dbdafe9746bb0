/*
 * Makes the tiles for the picker and refreshes them when it reports a change. UpdateUI rebuilds
 * the grid, packEntered leads to PopulateLocations, and itemsChanged runs UpdateItems. The two
 * tile lists are cleared before they are filled again.
 */
#include "game/screens/locations/SelectLocationsViewController.h"

#include "engine/scene/Stage.h"
#include "game/round/MainController.h"
#include "game/screens/UIManager.h"

void SelectLocationsViewController::Awake()
{
    using Self = SelectLocationsViewController;
    // This tile belongs to the scene and is bound once; the others are bound as they are made.
    picker->Bind(allLocationsPackButton);
    connect(picker, &LocationPicker::packEntered, this, &Self::PopulateLocations);
    connect(picker, &LocationPicker::itemsChanged, this, &Self::UpdateItems);
    connect(picker, &LocationPicker::roundStarted, this, &Self::OnRoundStarted);
    connect(picker, &LocationPicker::backedOut, this,
            [] { UIManager::Move(&UIManager::selectLocations, &UIManager::settings); });
}

void SelectLocationsViewController::Show()
{
    ViewController::Show();
    RefreshOurApps();
}

void SelectLocationsViewController::UpdateUI()
{
    ViewController::UpdateUI();
    // Leaves any entered pack first, so that UpdateItems below takes the grid branch.
    picker->ShowGrid();
    PopulatePacks();
    ClearLocations();
    UpdateItems();
}

void SelectLocationsViewController::PopulatePacks()
{
    ClearPacks();
    for (Pack* pack : Game().packs()) {
        // This pack has a fixed tile of its own, set after the loop.
        if (pack->IsAllLocationsPack())
            continue;
        auto* tile = Stage::Instance()->Instantiate<PackButton>(packButtonTemplate, packsContent);
        tile->SetPack(pack);
        picker->Bind(tile);
        packItems.append(tile);
    }

    Pack* all = Game().AllLocationsPack();
    allLocationsPackButton->SetPack(all);
    allLocationsPackButton->setVisible(all != nullptr);
}

void SelectLocationsViewController::ClearPacks()
{
    Stage::Instance()->DestroyAll(packItems);
}

void SelectLocationsViewController::PopulateLocations()
{
    ClearLocations();
    // Taken by reference because the tile is given the address, which must outlive the loop.
    for (PackLocation& location : picker->SelectedPack()->locations()) {
        auto* tile = Stage::Instance()->Instantiate<PackLocationButton>(LocationButtonTemplate, locationsContent);
        tile->SetPackAndLocation(picker->SelectedPack(), &location);
        picker->Bind(tile);
        packLocationItems.append(tile);
    }
}

void SelectLocationsViewController::ClearLocations()
{
    Stage::Instance()->DestroyAll(packLocationItems);
}

void SelectLocationsViewController::UpdateItems()
{
    // While the screen is hidden, the mark of the all-locations pack is not updated either.
    if (!Visible())
        return;
    // Comes first, as it may change the mark that the next line refreshes.
    LocationPicker::UpdateAllLocationsPack();
    allLocationsPackButton->Refresh();

    if (Pack* entered = picker->SelectedPack()) {
        std::ranges::for_each(packLocationItems, &PackLocationButton::Refresh);
        // With 7 of 8 locations checked "select all" is offered; with 8 of 8 the way out takes its
        // place.
        picker->UpdatePackButtons(std::ranges::all_of(entered->locations(), &PackLocation::isChecked));
    } else {
        std::ranges::for_each(packItems, &PackButton::Refresh);
        // Next needs at least one checked pack in the grid, so it is off when there are none.
        // Inside a pack it keeps its last state.
        picker->SetNextInteractable(std::ranges::any_of(packItems, &Pack::isChecked, &PackButton::pack));
    }
}

void SelectLocationsViewController::RefreshOurApps()
{
    UIOurAppButton::Rebuild(_ourApps, ourAppButtonTemplate, ourAppsContent);
    ourAppsContent->setVisible(!_ourApps.isEmpty());
}

void SelectLocationsViewController::OnRoundStarted()
{
    // Online, the multiplayer rules come next. On one phone the round opens with the hint if the
    // game asks for it, else with the first role.
    UIManager::Move(&UIManager::selectLocations,
                    Game().isMultiplayer ? &UIManager::multiplayerRules
                                         : UIManager::FirstRoundScreen(Game().NeedToShowAvailableLocations));
}
