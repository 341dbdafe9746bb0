// Where the players choose the locations that a round may draw from. Its tiles are made from templates.
#pragma once

#include "game/screens/locations/LocationPicker.h"
#include "services/engagement/promotion/UIOurAppButton.h"
#include "ui/framework/ViewController.h"

#include <QQmlComponent>

// Shares the work with its picker: the picker changes the checked states and knows which view is
// up, while this class makes, binds and refreshes the tiles.
class SelectLocationsViewController : public ViewController {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(LocationPicker* picker MEMBER picker REQUIRED)
    Q_PROPERTY(QQuickItem* packsContent MEMBER packsContent REQUIRED)
    Q_PROPERTY(QQmlComponent* packButtonTemplate MEMBER packButtonTemplate REQUIRED)
    Q_PROPERTY(PackButton* allLocationsPackButton MEMBER allLocationsPackButton REQUIRED)
    Q_PROPERTY(QQuickItem* locationsContent MEMBER locationsContent REQUIRED)
    Q_PROPERTY(QQmlComponent* locationButtonTemplate MEMBER LocationButtonTemplate REQUIRED)
    Q_PROPERTY(QQuickItem* ourAppsContent MEMBER ourAppsContent REQUIRED)
    Q_PROPERTY(QQmlComponent* ourAppButtonTemplate MEMBER ourAppButtonTemplate REQUIRED)
    Q_PROPERTY(QList<UIOurAppButton*> ourApps MEMBER _ourApps)
    Q_PROPERTY(QQmlListProperty<PackButton> packItems READ PackItems)
    Q_PROPERTY(QQmlListProperty<PackLocationButton> packLocationItems READ PackLocationItems)

public:
    // Also rebuilds the app buttons, which UpdateUI leaves alone.
    void Show() override;
    // No refresh: an entered pack stays entered when a popup closes.
    void OnGameEvent(const GameEvent&) override { }

private:
    // Refers to the list itself, not a copy, so QML and UpdateItems work on the same tiles.
    QQmlListProperty<PackButton> PackItems() { return {this, &packItems}; }
    QQmlListProperty<PackLocationButton> PackLocationItems() { return {this, &packLocationItems}; }

    void Awake() override;
    // Returns to the grid, even from inside a pack.
    void UpdateUI() override;
    void PopulatePacks();
    void ClearPacks();
    // Needs an entered pack, because it reads the picker's SelectedPack.
    void PopulateLocations();
    void ClearLocations();
    // Refreshes the all-locations tile and the tiles of the view that is up.
    void UpdateItems();
    void RefreshOurApps();
    void OnRoundStarted();

    LocationPicker* picker = nullptr;
    // The tiles of the grid, without the all-locations one.
    QList<PackButton*> packItems;
    QQuickItem* packsContent = nullptr;
    QQmlComponent* packButtonTemplate = nullptr;
    // Hidden when the game has no all-locations pack.
    PackButton* allLocationsPackButton = nullptr;
    // Tiles of the pack entered last. They remain after leaving it, until another is entered or
    // UpdateUI runs.
    QList<PackLocationButton*> packLocationItems;
    QQuickItem* locationsContent = nullptr;
    QQmlComponent* LocationButtonTemplate = nullptr;
    QQuickItem* ourAppsContent = nullptr;
    QQmlComponent* ourAppButtonTemplate = nullptr;
    // When this is empty after a rebuild, ourAppsContent is hidden.
    QList<UIOurAppButton*> _ourApps;
};
