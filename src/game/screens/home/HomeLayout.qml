import QtQuick
import QtQuick.Layouts
import CoverStory

HomePanel {
    // What stands at the start of the top row, beside the sound button, below the title picture, and at the foot.
    property alias topRow: topRow.data
    property alias tools: tools.data
    property alias extras: extras.data
    property alias footer: footer.data

    anchors.fill: parent
    soundButton: soundSwitch
    background: backgroundImage
    guys: guysImage

    ImageNode { id: backgroundImage; anchors.fill: parent; source: "home_bg" }

    // Keeps the title readable where a short or wide window brings the moon up behind it.
    Rectangle {
        width: parent.width
        height: page.y + titles.y + titles.height + 60
        gradient: Gradient {
            GradientStop { position: 0.7; color: Qt.alpha(Theme.night, 0.8) }
            GradientStop { position: 1; color: Qt.alpha(Theme.night, 0) }
        }
    }

    Page {
        id: page
        anchors.verticalCenterOffset: Theme.margin / 2
        height: Math.min(parent.height, Theme.columnHeight) - Theme.margin

        RowLayout {
            spacing: 8

            Row { id: topRow; spacing: 8; Layout.fillWidth: true }
            Row { id: tools }

            IconButton {
                id: sound
                key: "home.sound"
                handler: "OnSound"
                Accessible.checkable: true
                Accessible.checked: soundSwitch.on

                State2Button {
                    id: soundSwitch
                    parent: sound.picture
                    enabledSprite: "icons/sound_on"
                    disabledSprite: "icons/sound_off"
                }
            }
        }

        Column {
            id: titles
            Layout.fillWidth: true
            Layout.topMargin: Theme.compact ? 0 : Theme.gap

            Label {
                width: parent.width
                text: "Cover Story"
                size: Theme.hero + 12
                display: true
                lines: 1
                color: Theme.gold
            }
            Label { width: parent.width; key: "home.tagline"; size: Theme.lead; lines: 1; color: Theme.muted }
        }

        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true

            Illustration {
                id: guysImage
                anchors.bottom: parent.bottom
                anchors.bottomMargin: Math.round((parent.height - height) / 3)
                width: parent.width
                height: Math.min(parent.height, Math.round(width * 0.75))
                source: "home_guys"
            }
        }

        Column { id: extras; Layout.fillWidth: true }

        TextButton {
            key: "home.play"
            icon: "play"
            handler: "OnPlay"
            label.size: Theme.title
            implicitHeight: Theme.buttonHeight + 8
        }

        RowLayout {
            spacing: Theme.gap

            QuietButton { key: "home.rules"; icon: "book"; handler: "OnRules" }
            QuietButton { key: "home.rate"; icon: "star"; handler: "OnRate" }
        }

        Item {
            id: footer
            implicitHeight: Theme.touch
            Layout.fillWidth: true
            Layout.topMargin: -Theme.gap
        }
    }
}
