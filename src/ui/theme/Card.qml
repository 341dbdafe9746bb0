import QtQuick
import QtQuick.Layouts
import CoverStory

// A rounded surface around a column of content.
Rectangle {
    id: card

    default property alias content: column.data
    property alias spacing: column.spacing
    property int padding: Theme.gap + 2

    color: Theme.surface
    border.color: Theme.raised
    radius: Theme.radius
    implicitHeight: column.implicitHeight + 2 * padding
    Layout.fillWidth: true

    ColumnLayout {
        id: column
        anchors.fill: parent
        anchors.margins: card.padding
        spacing: Theme.gap
    }
}
