import QtQuick
import QtQuick.Layouts
import CoverStory

UIOurAppButton {
    title: titleLabel
    description: descriptionLabel
    button: whole
    icon: picture
    width: parent.width
    implicitHeight: card.implicitHeight

    Pressable {
        id: whole
        anchors.fill: parent
        accessibleName: titleLabel.text

        Card {
            id: card
            anchors.fill: parent

            RowLayout {
                spacing: Theme.gap

                ImageNode {
                    id: picture
                    implicitWidth: Theme.buttonHeight
                    implicitHeight: Theme.buttonHeight
                    radius: 12
                    Layout.alignment: Qt.AlignTop

                    Icon { anchors.centerIn: parent; name: "apps"; color: Theme.muted; visible: !picture.hasSprite }
                }

                ColumnLayout {
                    spacing: 2

                    Label { id: titleLabel; bold: true; align: Text.AlignLeft }
                    Label { id: descriptionLabel; size: Theme.caption; color: Theme.muted; align: Text.AlignLeft }
                    Badge { key: "apps.get"; Layout.topMargin: 4 }
                }
            }
        }
    }
}
