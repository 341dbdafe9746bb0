import QtQuick
import QtQuick.Layouts
import CoverStory

// A pause is when the group votes, so the result can be entered here as well.
PauseOverlay {
    id: overlay

    // 0 while the buttons are in place, 1 while they are away.
    property real away: isShown ? 0 : 1

    anchors.fill: parent
    pauseLayer: cover

    Behavior on away {
        NumberAnimation { duration: Theme.enterTime; easing.type: Easing.OutCubic }
    }

    FadeInOutCanvasGroup {
        id: cover
        anchors.fill: parent
        visible: false

        Rectangle { anchors.fill: parent; color: Theme.night }
        ImageNode { anchors.fill: parent; source: "backgrounds/spotlight" }
        MouseArea { anchors.fill: parent }

        Page {
            Item { Layout.fillHeight: true }
            Icon { name: "pause"; size: 72; color: Theme.gold; Layout.alignment: Qt.AlignHCenter }
            Label { key: "questions.paused"; size: Theme.hero; display: true; lines: 1; Layout.bottomMargin: Theme.gap }

            TextButton {
                key: "questions.continue"
                icon: "play"
                handler: "OnContinue"
                enabled: overlay.away === 0
                opacity: 1 - overlay.away
                transform: Translate { y: -40 * overlay.away }
            }

            Item { Layout.fillHeight: true }

            ResultButtons {
                enabled: overlay.away === 0
                opacity: 1 - overlay.away
                transform: Translate { y: 40 * overlay.away }
            }
        }
    }
}
