import QtQuick
import QtQuick.Layouts
import CoverStory

// A free-standing picture that takes whatever room its layout has left.
ImageNode {
    preserveAspect: true
    Layout.fillWidth: true
    Layout.fillHeight: true
}
