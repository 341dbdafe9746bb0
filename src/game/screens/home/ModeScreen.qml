import QtQuick
import QtQuick.Layouts
import CoverStory

ModeViewController {
    component Choice: Pressable {
        id: choice

        property alias picture: picture.source
        property alias key: name.key
        property alias textKey: explanation.key

        accessibleName: name.text
        Layout.fillWidth: true
        Layout.fillHeight: true

        Card {
            anchors.fill: parent
            spacing: 2
            border.color: choice.pressed ? Theme.gold : Theme.line

            Illustration { id: picture }
            Label { id: name; size: Theme.title; display: true; lines: 1; color: Theme.gold }
            Label { id: explanation; color: Theme.muted }
        }
    }

    anchors.fill: parent
    background: "backgrounds/city"

    ScreenView {
        Page {
            TitleBar { key: "mode.title" }
            Choice { picture: "one_phone"; key: "mode.single.title"; textKey: "mode.single.text"; handler: "OnSinglePlayer" }

            UIRoomVisibilityController {
                active: visible
                implicitHeight: online.implicitHeight
                Layout.fillWidth: true
                Layout.fillHeight: true

                Choice {
                    id: online
                    anchors.fill: parent
                    picture: "online"
                    key: "mode.online.title"
                    textKey: "mode.online.text"
                    handler: "OnMultiPlayer"
                }
            }
        }
    }
}
