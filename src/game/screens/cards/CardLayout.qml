import QtQuick
import QtQuick.Layouts
import CoverStory

// Both faces are the same paper with a picture of the same size, so the glow of the screen gives no spy away.
SecretCard {
    anchors.fill: parent
    spyLayer: spyFace
    playerLayer: localFace
    playerLabel: owner
    questionImage: spyPicture
    locationImage: place
    locationName: placeName
    roleName: role
    maskImage: mask
    localLabel: local

    Page {
        Label { id: owner; size: Theme.title; display: true; lines: 1; Layout.preferredHeight: Theme.touch }
        Item { Layout.fillHeight: true; Layout.bottomMargin: -Theme.gap }

        Rectangle {
            id: paper

            readonly property int padding: Theme.gap + 2
            readonly property real pictureAspect: 0.75
            readonly property int textHeight: Theme.compact ? 206 : 270
            // What the heading and the button leave of the window.
            readonly property int room: Theme.windowHeight - Theme.touch - Theme.buttonHeight - 2 * Theme.margin - 4 * Theme.gap
            // In a low window the picture gives way, so that the secret stays as large as ever and the button on screen.
            readonly property int pictureRoom: room - textHeight
            readonly property bool hasPicture: pictureRoom >= 64
            readonly property int pictureHeight: hasPicture ? Math.min(Math.round((width - 2 * padding) * pictureAspect), pictureRoom) : 0

            color: Theme.paper
            radius: Theme.radius + 6
            implicitHeight: pictureHeight + textHeight
            Layout.fillWidth: true
            // A picture no higher than the room, and a card no wider than its picture would make it.
            Layout.maximumWidth: hasPicture ? Math.floor(pictureRoom / pictureAspect) + 2 * padding : 440
            Layout.alignment: Qt.AlignHCenter

            ColumnLayout {
                id: localFace
                anchors.fill: parent
                anchors.margins: paper.padding
                spacing: 0

                ImageNode {
                    id: place
                    visible: paper.hasPicture
                    radius: Theme.radius - 4
                    Layout.fillWidth: true
                    Layout.preferredHeight: paper.pictureHeight
                }
                Label { key: "card.location"; size: Theme.caption; bold: true; color: Theme.faintInk; Layout.topMargin: Theme.gap }
                Label { id: placeName; size: Theme.hero - 4; display: true; lines: 1; color: Theme.ink; Layout.fillHeight: true }

                Card {
                    color: Theme.paperShade
                    border.width: 0
                    radius: Theme.radius - 4
                    padding: Theme.compact ? 6 : 10
                    spacing: 0
                    Layout.preferredHeight: Theme.compact ? 84 : 108
                    Layout.topMargin: Theme.gap / 2

                    Column {
                        id: mask
                        Layout.fillWidth: true

                        Icon { anchors.horizontalCenter: parent.horizontalCenter; name: "mask"; size: Theme.lead + 2; color: Theme.faintInk }
                        Label { width: parent.width; key: "card.role"; size: Theme.caption; bold: true; color: Theme.faintInk }
                    }
                    Label { id: role; size: Theme.title - 2; bold: true; lines: 1; color: Theme.ink; Layout.fillHeight: true }
                    Label { id: local; key: "card.local"; size: Theme.title - 2; bold: true; lines: 2; color: Theme.ink; Layout.fillHeight: true }
                }
            }

            ColumnLayout {
                id: spyFace
                anchors.fill: parent
                anchors.margins: paper.padding
                spacing: Theme.gap

                FadeInOutCanvasGroup {
                    id: spyPicture
                    visible: paper.hasPicture
                    Layout.fillWidth: true
                    Layout.preferredHeight: paper.pictureHeight

                    ImageNode { anchors.fill: parent; source: "spy_card"; radius: Theme.radius - 4 }
                }
                Label { key: "card.spy"; size: Theme.hero; display: true; lines: 1; color: Theme.redInk; Layout.fillHeight: true }

                Card {
                    color: Theme.paperShade
                    border.width: 0
                    radius: Theme.radius - 4
                    padding: Theme.compact ? 6 : 10
                    Layout.preferredHeight: Theme.compact ? 84 : 108

                    Label { key: "card.spy.text"; size: Theme.lead - 1; lines: 2; color: Theme.ink; Layout.fillHeight: true }
                }
            }

            Badge {
                anchors.right: parent.right
                anchors.rightMargin: 4
                y: 6
                rotation: Theme.rightToLeft ? -8 : 8
                height: 28
                widest: 190
                radius: 5
                key: "card.top_secret"
                color: Theme.red
                label.color: Theme.white
                antialiasing: true
            }
        }

        Item { Layout.fillHeight: true; Layout.topMargin: -Theme.gap }
        TextButton { key: "card.hide"; icon: "eye_off"; handler: "OnNext" }
    }
}
