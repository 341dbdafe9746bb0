import QtQuick
import CoverStory

ImageNode {
    property string name
    property int size: 24

    source: name === "" ? "" : "icons/" + name
    color: Theme.text
    preserveAspect: true
    implicitWidth: size
    implicitHeight: size
}
