pragma ComponentBehavior: Bound
import QtQuick
import CoverStory

SelectLocationsViewController {
    anchors.fill: parent
    background: "backgrounds/map"
    picker: layout
    packsContent: layout.packGrid
    locationsContent: layout.locationGrid
    allLocationsPackButton: allLocations
    packButtonTemplate: Component { PackTile { width: layout.tileWidth } }
    locationButtonTemplate: Component { LocationTile { width: layout.tileWidth } }
    ourAppsContent: otherApps
    ourAppButtonTemplate: OurAppEntry { placement: UIOurAppButton.PackList }

    ScreenView {
        LocationsLayout {
            id: layout

            abovePacks: PackTile {
                id: allLocations
                width: parent.width
                wide: true
                face.thumb.source: "images/packs/all"
            }

            belowPacks: Column {
                id: otherApps
                width: parent.width
                topPadding: Theme.gap
                spacing: Theme.gap

                Label { width: parent.width; key: "apps.title"; size: Theme.lead; display: true }
            }
        }
    }
}
