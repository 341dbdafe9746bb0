import QtQuick
import QtQuick.Layouts
import CoverStory

NewsViewController {
    anchors.fill: parent
    content: entries
    itemTemplate: NewsEntry {}

    PopupView {
        key: "news.title"
        closeHandler: "Dismiss"

        Scroller {
            Column { id: entries; spacing: Theme.gap; Layout.fillWidth: true }
            Label { key: "news.empty"; color: Theme.muted; visible: entries.children.length === 0 }
        }
    }
}
