import QtQuick
import QtQuick.Layouts
import CoverStory

// One side's victory: two headings, a picture, and a card with the spies and the location.
ColumnLayout {
    property alias title: title
    property alias winners: winners
    property alias picture: picture
    property alias introduction: introduction
    property alias spies: spies
    property alias place: place
    property alias placeName: placeName

    spacing: 0
    visible: false

    Label { id: title; size: Theme.lead; bold: true; lines: 1; color: Theme.muted }
    Label { id: winners; size: Theme.hero; display: true; lines: 1 }
    Illustration { id: picture; Layout.topMargin: Theme.gap; Layout.bottomMargin: Theme.gap }

    Card {
        spacing: 0

        Label { id: introduction; size: Theme.caption; bold: true; lines: 1; color: Theme.muted }
        Label { id: spies; size: Theme.title; bold: true; lines: 1; color: Theme.coral }
        Rectangle { implicitHeight: 1; color: Theme.raised; Layout.fillWidth: true; Layout.margins: Theme.gap }

        RowLayout {
            spacing: Theme.gap

            ImageNode { id: place; implicitWidth: Theme.compact ? 96 : 128; implicitHeight: implicitWidth * 0.75; radius: 12 }

            ColumnLayout {
                spacing: 0

                Label { key: "win.location"; size: Theme.caption; bold: true; lines: 1; align: Text.AlignLeft; color: Theme.muted }
                Label { id: placeName; size: Theme.lead + 1; bold: true; lines: 2; align: Text.AlignLeft; color: Theme.gold }
            }
        }
    }
}
