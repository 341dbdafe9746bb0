import QtQuick
import QtQuick.Layouts
import CoverStory

UINewsItem {
    title: titleLabel
    description: descriptionLabel
    image: picture
    width: parent.width
    implicitHeight: card.implicitHeight

    Card {
        id: card
        anchors.fill: parent
        spacing: 6

        RemotePicture { id: picture; Layout.bottomMargin: 4 }
        Label { id: titleLabel; size: Theme.lead; bold: true; align: Text.AlignLeft }
        Label { id: descriptionLabel; color: Theme.muted; align: Text.AlignLeft }
    }
}
