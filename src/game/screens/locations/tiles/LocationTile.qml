import QtQuick
import CoverStory

PackLocationButton {
    implicitHeight: face.height
    thumb: face.thumb
    checkmark: face.checkmark
    title: face.title
    button: face

    TileFace { id: face }
}
