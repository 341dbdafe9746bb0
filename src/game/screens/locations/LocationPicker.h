// Checks packs and, inside a pack, single locations, and starts the round. Its screen supplies the tiles and says
// where Back and Next lead.
#pragma once

#include "game/screens/locations/tiles/TileButtons.h"

class LocationPicker : public SceneComponent {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Button* nextButton MEMBER nextButton REQUIRED)
    Q_PROPERTY(QQuickItem* packsLayer MEMBER packsLayer REQUIRED)
    Q_PROPERTY(QQuickItem* locationsLayer MEMBER locationsLayer REQUIRED)
    Q_PROPERTY(QQuickItem* selectAllButton MEMBER selectAllButton REQUIRED)
    Q_PROPERTY(QQuickItem* exitFromPackButton MEMBER exitFromPackButton REQUIRED)
    Q_PROPERTY(QQuickItem* scrollLocations MEMBER scrollLocations REQUIRED)
    Q_PROPERTY(TextNode* packTitle MEMBER packTitle REQUIRED)
    Q_PROPERTY(QQuickItem* promotionLayer MEMBER promotionLayer REQUIRED)

public:
    // None while the grid of packs is shown.
    Pack* SelectedPack() const { return selectedPack; }
    bool EnteredInPack() const { return selectedPack != nullptr; }
    void ShowGrid();

    // Makes the tile's tap and long press reach this picker; a second time changes nothing.
    void Bind(PackButton* tile);
    void Bind(PackLocationButton* tile);

    // The steps of a screen's UpdateItems. The first checks the all-locations pack exactly when all the others are
    // checked in full; the second offers "select all" or the way out of the pack.
    static void UpdateAllLocationsPack();
    void UpdatePackButtons(bool allShownAreChecked);
    void SetNextInteractable(bool interactable) { nextButton->SetInteractable(interactable); }

    void OnPack(PackButton* packButton);
    void OnLongPressPack(PackButton* packButton);
    void OnPackLocation(PackLocationButton* packLocationButton);
    Q_INVOKABLE void OnSelectAllLocations();
    Q_INVOKABLE void OnExitPack();
    Q_INVOKABLE void OnBack();
    Q_INVOKABLE void OnNext();

    // Whether the sibling app is promoted is for the scene alone to say.
    void ShowPromotion() { }
    Q_INVOKABLE void OnOpenPromotion();
    Q_INVOKABLE void OnClosePromotion() { promotionLayer->setVisible(false); }

signals:
    void packEntered();
    // Time for the screen's UpdateItems.
    void itemsChanged();
    void backedOut();
    void roundStarted();

private:
    void EnterInPack(Pack* pack);
    void DidEnteredToPack() { isEnteringInPack = false; }
    void ExitFromPack();

    Button* nextButton = nullptr;
    QQuickItem* packsLayer = nullptr;
    QQuickItem* locationsLayer = nullptr;
    QQuickItem* selectAllButton = nullptr;
    QQuickItem* exitFromPackButton = nullptr;
    QQuickItem* scrollLocations = nullptr;
    TextNode* packTitle = nullptr;
    QQuickItem* promotionLayer = nullptr;
    Pack* selectedPack = nullptr;
    // The finger that entered a pack must not hit what appears under it.
    bool isEnteringInPack = false;
};
