import QtQuick
import QtQuick.Layouts
import CoverStory

// A card, face down. It ends above the place of the open card's button, so no tap that closes one card can open the next.
Page {
    property alias headingKey: heading.key
    property alias playerLabel: word
    property alias playerNumberLabel: number

    Label { id: heading; key: "seat.title"; size: Theme.title; display: true; lines: 1; Layout.preferredHeight: Theme.touch }

    Pressable {
        handler: "OnNext"
        accessibleName: invitation.text
        Layout.fillWidth: true
        Layout.fillHeight: true
        Layout.leftMargin: Theme.margin
        Layout.rightMargin: Theme.margin
        Layout.topMargin: Theme.compact ? 0 : 2 * Theme.margin
        Layout.bottomMargin: Layout.topMargin

        Rectangle {
            anchors.fill: parent
            radius: Theme.radius + 6
            border.color: Theme.line
            gradient: Gradient {
                GradientStop { position: 0; color: Theme.raised }
                GradientStop { position: 1; color: Theme.deep }
            }
        }

        Card {
            id: face

            // A low window keeps the words and lets the pictures go.
            readonly property bool isLow: height < 260

            anchors.fill: parent
            anchors.margins: 10
            padding: Theme.margin
            spacing: 0
            color: "transparent"
            border.color: Theme.gold
            border.width: 2

            Illustration { source: "emblem"; visible: !face.isLow; Layout.margins: Theme.gap }
            Label { id: word; key: "UIText.code_player.localizedText"; size: Theme.hero; display: true; lines: 1 }
            Label { id: number; size: Theme.giant + 16; bold: true; lines: 1; color: Theme.gold; Layout.topMargin: -Theme.gap }
            Icon { name: "fingerprint"; visible: !face.isLow; size: Theme.compact ? 32 : 44; color: Theme.teal; Layout.alignment: Qt.AlignHCenter }
            Label { id: invitation; key: "seat.reveal"; bold: true; color: Theme.teal; Layout.topMargin: 6 }
        }
    }

    Label { key: "seat.warning"; lines: 2; color: Theme.muted; Layout.preferredHeight: Theme.buttonHeight }
}
