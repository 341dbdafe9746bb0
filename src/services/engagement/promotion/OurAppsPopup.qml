import QtQuick
import QtQuick.Layouts
import CoverStory

OurAppsViewController {
    anchors.fill: parent
    content: entries
    itemTemplate: OurAppEntry { placement: UIOurAppButton.OurAppsPopup }

    PopupView {
        key: "apps.title"
        closeHandler: "Dismiss"

        Scroller {
            Column { id: entries; spacing: Theme.gap; Layout.fillWidth: true }
        }
    }
}
