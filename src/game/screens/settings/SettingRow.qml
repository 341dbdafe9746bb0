import QtQuick
import QtQuick.Layouts
import CoverStory

// A setting's icon and name, with what is placed in it at the far end. `below` goes under the name.
RowLayout {
    property alias icon: icon.name
    property alias iconColor: icon.color
    property alias key: name.key
    property alias name: name
    property alias below: column.data

    spacing: Theme.compact || Theme.narrow ? 6 : 10

    Icon { id: icon; color: Theme.gold }

    Column {
        id: column
        Layout.fillWidth: true

        Label { id: name; width: column.width; size: Theme.lead - 1; bold: true; lines: 1; align: Text.AlignLeft }
    }
}
