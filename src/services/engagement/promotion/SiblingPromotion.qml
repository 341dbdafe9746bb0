import QtQuick
import QtQuick.Layouts
import CoverStory

// The promotion of our sibling app. Its handlers are those of the screen that it is placed in.
Card {
    border.color: Theme.gold

    RowLayout {
        spacing: Theme.gap

        Label { key: "apps.sibling"; bold: true; lines: 2; align: Text.AlignLeft }
        IconButton { icon: "close"; key: "common.close"; handler: "OnClosePromotion" }
    }

    TextButton { key: "apps.get"; fill: Theme.teal; handler: "OnOpenPromotion"; implicitHeight: Theme.touch + edge }
}
