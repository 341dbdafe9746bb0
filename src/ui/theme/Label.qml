import QtQuick
import QtQuick.Layouts
import CoverStory

// The face of a text node. It shows the translation of `key`, or what code sets. Text is never cut off: it wraps and
// grows, or, given a number of `lines`, shrinks into that box.
TextNode {
    id: node

    property string key
    property int size: Theme.body
    property bool bold: false
    property bool display: false
    property int lines: 0
    property int align: Text.AlignHCenter
    readonly property real textWidth: face.contentWidth

    objectName: key
    color: Theme.text
    implicitHeight: lines > 0 ? Math.ceil(size * 1.4) * lines : face.implicitHeight
    Layout.fillWidth: true

    Text {
        id: face
        width: node.width
        height: node.height
        // The mark makes the paragraph run right to left even when it begins with a Latin word.
        text: !node.hasBeenShown ? "" : node.rightToLeft ? "\u200F" + node.text : node.text
        textFormat: Text.PlainText
        color: node.color
        // Loading a font takes a millisecond for each size, so a label waits with its own until it is needed.
        font: !node.hasBeenShown ? Theme.smallFont : Qt.font({
            family: node.display ? Theme.displayFont : Theme.bodyFont,
            pixelSize: node.size,
            bold: node.bold || node.display
        })
        fontSizeMode: node.lines > 0 ? Text.Fit : Text.FixedSize
        minimumPixelSize: 9
        wrapMode: node.lines > 0 ? Text.WordWrap : Text.Wrap
        horizontalAlignment: node.align
        verticalAlignment: Text.AlignVCenter
        Accessible.role: Accessible.StaticText
        Accessible.name: node.text
    }

    LocalizedText {
        identifier: node.key
        active: node.key !== "" && node.visible
    }
}
