import QtQuick
import CoverStory

// The face of every button: it sinks under the finger, dims when it cannot be used, and has an accessible name.
Button {
    id: button

    property string accessibleName

    implicitWidth: Theme.touch
    implicitHeight: Theme.touch
    opacity: interactable ? 1 : 0.45
    scale: pressed ? 1 - Math.min(0.1, 10 / width) : 1
    Accessible.role: Accessible.Button
    Accessible.name: accessibleName
    Accessible.onPressAction: button.Click()

    Behavior on scale {
        NumberAnimation { duration: Theme.quick }
    }
}
