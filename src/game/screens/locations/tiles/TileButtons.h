// The tiles of the location screen: one for a pack, one for a location inside a pack.
#pragma once

#include "engine/nodes/Button.h"
#include "engine/nodes/ImageNode.h"
#include "engine/nodes/TextNode.h"
#include "game/content/Pack.h"
#include "game/screens/locations/tiles/LongPressEventTrigger.h"

// What both have: a picture, a name, a check mark and a tap.
class TileButton : public SceneComponent {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(ImageNode* thumb MEMBER thumb REQUIRED)
    Q_PROPERTY(QQuickItem* checkmark MEMBER checkmark REQUIRED)
    Q_PROPERTY(TextNode* title MEMBER title REQUIRED)
    Q_PROPERTY(Button* button MEMBER button REQUIRED)

public:
    // Null until the subclass's setter runs; until then Refresh leaves the nodes as they are.
    Pack* pack = nullptr;

protected:
    // REQUIRED makes QML refuse a tile that leaves these nodes unset, and the methods use them
    // without a null check.
    ImageNode* thumb = nullptr;
    QQuickItem* checkmark = nullptr;
    TextNode* title = nullptr;
    Button* button = nullptr;
};

class PackButton : public TileButton {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(TextNode* innerLocations MEMBER innerLocations REQUIRED)
    Q_PROPERTY(QQuickItem* updateLabel MEMBER updateLabel REQUIRED)
    Q_PROPERTY(QQuickItem* newLabel MEMBER newLabel REQUIRED)
    Q_PROPERTY(LongPressEventTrigger* longPress MEMBER longPress REQUIRED)

public:
    void SetPack(Pack* shown);
    // Redraws from the current pack, for example after its check mark or selection has changed. A
    // pack of all locations keeps the picture that the tile already has.
    void Refresh();

signals:
    // Carries the tile, so one slot can serve many tiles and read the pack from the sender.
    void buttonClicked(PackButton* tile);
    void buttonLongPressed(PackButton* tile);

private:
    void Awake() override;

    TextNode* innerLocations = nullptr;
    QQuickItem* updateLabel = nullptr;
    QQuickItem* newLabel = nullptr;
    LongPressEventTrigger* longPress = nullptr;
    // The picture's aspect setting as the scene gave it, saved in Awake because Refresh overwrites
    // it on the node.
    bool _defaultThumbPreserveAspect = false;
};

class PackLocationButton : public TileButton {
    Q_OBJECT
    QML_ELEMENT

public:
    // Both pointers are needed: with either one null, the tile goes on showing what it showed
    // before.
    void SetPackAndLocation(Pack* _pack, PackLocation* _location);
    void Refresh();

    PackLocation* location = nullptr;

signals:
    void buttonClicked(PackLocationButton* tile);

private:
    void Awake() override;
};
