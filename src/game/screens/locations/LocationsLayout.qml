import QtQuick
import QtQuick.Layouts
import CoverStory

// The two layers of the location screen. Tiles go into `packGrid` and `locationGrid`, `tileWidth` wide.
LocationPicker {
    id: picker

    property alias abovePacks: abovePacks.data
    property alias packGrid: packGrid
    property alias belowPacks: belowPacks.data
    property alias locationGrid: locationGrid
    readonly property int tileWidth: (packs.width - Theme.gap) / 2

    // A layer that takes no input while it slides in, so that a double tap on the other layer cannot land on it.
    component Layer: Page {
        id: page

        enabled: !arrival.running
        onVisibleChanged: if (visible) arrival.restart()

        NumberAnimation {
            id: arrival
            target: page
            property: "anchors.verticalCenterOffset"
            from: Theme.margin
            to: 0
            duration: Theme.enterTime + 100
            easing.type: Easing.OutCubic
        }
    }

    anchors.fill: parent
    nextButton: next
    packsLayer: packs
    locationsLayer: locations
    selectAllButton: selectAll
    exitFromPackButton: exit
    scrollLocations: locationScroller
    packTitle: packBar.heading
    promotionLayer: promotion

    Layer {
        id: packs

        TitleBar { key: "packs.title" }
        Label { key: "packs.help"; size: Theme.caption + 1; color: Theme.muted; Layout.topMargin: -6 }

        Scroller {
            SiblingPromotion { id: promotion; visible: false }
            Column { id: abovePacks; visible: children.length > 0; Layout.fillWidth: true }
            Grid { id: packGrid; columns: 2; spacing: Theme.gap; Layout.alignment: Qt.AlignHCenter }
            Column { id: belowPacks; spacing: Theme.gap; Layout.fillWidth: true }
        }

        TextButton { id: next; key: "packs.start"; handler: "OnNext" }
    }

    Layer {
        id: locations
        visible: false

        TitleBar { id: packBar }

        Scroller {
            id: locationScroller

            Grid { id: locationGrid; columns: 2; spacing: Theme.gap; Layout.alignment: Qt.AlignHCenter }
        }

        TextButton { id: selectAll; key: "packs.select_all"; icon: "check"; fill: Theme.teal; handler: "OnSelectAllLocations" }
        TextButton { id: exit; key: "packs.done"; handler: "OnExitPack" }
    }
}
