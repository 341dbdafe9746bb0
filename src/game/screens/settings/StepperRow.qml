import QtQuick
import QtQuick.Layouts
import CoverStory

// A number between a minus and a plus button.
SettingRow {
    id: row

    property alias value: value
    property alias decrease: minus.handler
    property alias increase: plus.handler

    IconButton { id: minus; icon: "minus"; key: "common.fewer"; Accessible.description: row.name.text }
    Label {
        id: value
        size: Theme.lead + 2
        bold: true
        lines: 1
        Layout.fillWidth: false
        Layout.preferredWidth: Theme.compact || Theme.narrow ? 44 : 60
    }
    IconButton { id: plus; icon: "plus"; key: "common.more"; Accessible.description: row.name.text }
}
