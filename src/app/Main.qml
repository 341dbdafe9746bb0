import QtQuick
import CoverStory

Item {
    anchors.fill: parent
}
