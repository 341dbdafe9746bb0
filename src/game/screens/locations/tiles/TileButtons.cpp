/*
 * Fills the tiles of the location screen from the pack or location they are given, and passes
 * their button events on as signals that carry the tile itself. The setters store the pointers and
 * redraw at once. Refresh can be called again when the data has changed, and returns early while a
 * pointer it needs is null.
 */
#include "game/screens/locations/tiles/TileButtons.h"

#include "engine/Format.h"
#include "game/content/BundledPackContent.h"

void PackButton::SetPack(Pack* shown)
{
    pack = shown;
    Refresh();
}

void PackButton::Refresh()
{
    if (!pack)
        return;

    title->SetText(pack->name());
    if (!pack->IsAllLocationsPack()) {
        thumb->SetSprite(pack->image());
        // The sports pack keeps its picture's proportions whatever the scene says. For other packs
        // the scene's own setting is put back, since the tile may have shown the sports pack
        // before.
        thumb->SetPreserveAspect(pack->productInfo.id == BundledPackContent::SportsPackId
                                 || _defaultThumbPreserveAspect);
    }
    checkmark->setVisible(pack->isChecked);
    updateLabel->setVisible(pack->isUpdated());
    newLabel->setVisible(pack->isNew());
    innerLocations->SetText(Format("{0}/{1}", pack->GetSelectedPackLocationsNumber(), pack->CountOfLocations()));
}

void PackButton::Awake()
{
    _defaultThumbPreserveAspect = thumb->PreserveAspect();
    connect(button, &Button::clicked, this, [this] { emit buttonClicked(this); });
    connect(longPress, &LongPressEventTrigger::longPressed, this, [this] { emit buttonLongPressed(this); });
}

void PackLocationButton::SetPackAndLocation(Pack* _pack, PackLocation* _location)
{
    pack = _pack;
    location = _location;
    Refresh();
}

void PackLocationButton::Refresh()
{
    if (!pack || !location)
        return;
    title->SetText(location->name());
    thumb->SetSprite(location->image());
    checkmark->setVisible(location->isChecked);
}

void PackLocationButton::Awake()
{
    connect(button, &Button::clicked, this, [this] { emit buttonClicked(this); });
}
