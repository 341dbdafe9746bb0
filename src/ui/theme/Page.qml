import QtQuick
import QtQuick.Layouts
import CoverStory

// The column that a screen's content stands in. It stays phone-sized and centred in a larger window.
ColumnLayout {
    anchors.centerIn: parent
    width: Math.min(parent.width, Theme.columnWidth) - 2 * Theme.margin
    height: Math.min(parent.height, Theme.columnHeight) - 2 * Theme.margin
    spacing: Theme.gap
}
