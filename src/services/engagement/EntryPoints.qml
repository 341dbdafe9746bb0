import QtQuick
import CoverStory

// The row of buttons that open the event, the news and our other apps. Each is there only while its feature is on.
Item {
    id: row

    required property EventsViewController events
    required property NewsViewController news
    required property OurAppsViewController ourApps
    readonly property alias eventButton: eventButton
    // A free corner above the row.
    readonly property alias perch: perch

    width: parent.width
    height: buttons.height

    Row {
        id: buttons
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: 8

        EventButton {
            id: eventButton
            eventsController: row.events
            widest: row.width - 2 * (Theme.touch + buttons.spacing)
        }

        UINewsButtonVisibilityController {
            width: Theme.touch
            height: Theme.touch
            active: row.visible
            visible: opacity > 0

            IconButton { objectName: "news"; icon: "news"; key: "news.title"; target: row.news; handler: "TryShow" }
        }

        UIOurAppsVisibilityController {
            width: Theme.touch
            height: Theme.touch
            active: row.visible
            visible: opacity > 0

            IconButton { objectName: "ourApps"; icon: "apps"; key: "apps.title"; target: row.ourApps; handler: "Show" }
        }
    }

    Item {
        id: perch
        anchors.right: parent.right
        anchors.bottom: parent.top
        anchors.bottomMargin: 4
        width: Theme.compact ? 68 : 88
        height: width
    }
}
