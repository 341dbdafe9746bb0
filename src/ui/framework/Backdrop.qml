pragma ComponentBehavior: Bound
import QtQuick
import CoverStory

// The shared background: two pictures that cross-fade, and motes of lamplight that drift over them.
BackgroundController {
    id: backdrop

    component Layer: ImageNode {
        id: image

        required property Item other
        property FeedbackPlayer show: FeedbackPlayer {
            onPlayed: {
                image.other.z = 0;
                image.z = 1;
                image.opacity = image.other.visible ? 0 : 1;
                image.visible = true;
            }
            onCompleted: if (image.z === 1) image.other.visible = false

            NumberAnimation { target: image; property: "opacity"; to: 1; duration: Theme.slow }
        }

        anchors.fill: parent
        visible: false
    }

    image1: first
    image2: second
    showImage1: first.show
    showImage2: second.show
    animateBackground: FeedbackPlayer { onPlayed: motes.visible = true }
    stopBackgroundAnimation: FeedbackPlayer { onPlayed: motes.visible = false }

    Layer { id: first; other: second }
    Layer { id: second; other: first }

    Item {
        id: motes

        property real phase

        anchors.fill: parent
        z: 2
        visible: false

        NumberAnimation on phase {
            running: motes.visible
            from: 0
            to: 1
            duration: 14000
            loops: Animation.Infinite
        }

        Repeater {
            model: 9

            Rectangle {
                required property int index
                // Steps of the golden ratio spread the motes evenly without a pattern.
                readonly property real age: (motes.phase + index * 0.618) % 1

                x: motes.width * (index + 0.5) / 9 + 12 * Math.sin(age * 9)
                y: motes.height * (1 - 0.8 * age)
                width: 3 + index % 3
                height: width
                radius: width / 2
                color: Theme.gold
                opacity: 0.55 * Math.sin(age * Math.PI)
            }
        }
    }
}
