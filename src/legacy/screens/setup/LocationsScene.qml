pragma ComponentBehavior: Bound
import QtQuick
import CoverStory

SceneFrame {
    source: "backgrounds/map"

    LegacyLocations {
        id: screen
        anchors.fill: parent
        picker: layout

        MB_Pack { id: allLocations; row: "all_locations_2" }
        LocationsLayout { id: layout }

        Repeater {
            parent: layout.packGrid
            model: 12
            onItemAdded: (index, tile) => screen.packItems.push(tile)

            // Any tile may get the all-locations pack, which keeps the picture that its tile has.
            PackTile { width: layout.tileWidth; face.thumb.source: allLocations.values.image ?? "" }
        }

        Repeater {
            parent: layout.locationGrid
            model: 16
            onItemAdded: (index, tile) => screen.packLocationItems.push(tile)

            LocationTile { width: layout.tileWidth }
        }
    }
}
