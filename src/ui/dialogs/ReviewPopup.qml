import QtQuick
import QtQuick.Layouts
import CoverStory

ReviewDialog {
    anchors.fill: parent

    PopupView {
        key: "review.title"
        guardTime: Theme.slow

        Stars { Layout.alignment: Qt.AlignHCenter }
        Label { key: "review.text"; color: Theme.muted; Layout.bottomMargin: 4 }
        TextButton { key: "review.rate"; handler: "OnRate" }
        QuietButton { key: "review.later"; handler: "OnNotNow" }
        QuietButton { key: "review.never"; handler: "OnNever"; fill: Theme.surface }
    }
}
