import QtQuick
import CoverStory

// A switch with a line that explains it.
SettingRow {
    id: row

    property alias textKey: explanation.key
    property alias handler: button.handler
    property alias toggle: toggle

    below: Label {
        id: explanation
        width: row.name.width
        size: Theme.caption
        align: Text.AlignLeft
        color: Theme.muted
    }

    Pressable {
        id: button
        implicitWidth: 52
        accessibleName: row.name.text
        Accessible.checkable: true
        Accessible.checked: toggle.on

        ImageNode {
            anchors.fill: parent
            preserveAspect: true

            State2Button { id: toggle; enabledSprite: "icons/switch_on"; disabledSprite: "icons/switch_off" }
        }
    }
}
