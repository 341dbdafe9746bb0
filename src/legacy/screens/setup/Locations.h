// The first generation's location selection. Its tiles are fixed in the scene: one without a pack or a location is
// hidden, and whatever finds no tile is not shown.
#pragma once

#include "game/screens/locations/LocationPicker.h"

#include <QQmlListProperty>

namespace Legacy {

class Locations : public SceneComponent {
    Q_OBJECT
    QML_NAMED_ELEMENT(LegacyLocations)
    Q_PROPERTY(LocationPicker* picker MEMBER picker REQUIRED)
    Q_PROPERTY(QQmlListProperty<PackButton> packItems READ PackItems)
    Q_PROPERTY(QQmlListProperty<PackLocationButton> packLocationItems READ PackLocationItems)

public:
    bool IsAllPacksChecked() const;

private:
    QQmlListProperty<PackButton> PackItems() { return {this, &packItems}; }
    QQmlListProperty<PackLocationButton> PackLocationItems() { return {this, &packLocationItems}; }

    void Start() override;
    void UpdateItems();
    void ShowPacks();
    void ShowLocations(Pack& pack);
    void OnRoundStarted();

    LocationPicker* picker = nullptr;
    QList<PackButton*> packItems;
    QList<PackLocationButton*> packLocationItems;
};

} // namespace Legacy
