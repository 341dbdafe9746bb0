import QtQuick
import CoverStory

// Any action but the main one.
TextButton {
    fill: Theme.raised
    ink: Theme.text
    label.size: Theme.body
    implicitHeight: Theme.buttonHeight - 4
}
