import QtQuick
import CoverStory

Row {
    spacing: 6

    Repeater {
        model: 5

        Icon { name: "star"; size: 36; color: Theme.gold }
    }
}
