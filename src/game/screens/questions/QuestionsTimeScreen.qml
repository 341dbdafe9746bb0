import QtQuick
import QtQuick.Layouts
import CoverStory

QuestionsTimeViewController {
    anchors.fill: parent
    background: "backgrounds/night"
    panel: layout
    hint: hintArea
    availableLocationsTitle: hintTitle
    question: questionText
    waitingLayer: waiting

    ScreenView {
        guardTime: Theme.slow

        CountdownLayout {
            id: layout

            hintHeading: FadeInOutCanvasGroup {
                id: hintArea
                anchors.fill: parent

                FadeInOutCanvasGroup {
                    id: hintTitle
                    anchors.fill: parent

                    Label { anchors.fill: parent; key: "possible_locations"; size: Theme.caption; bold: true; lines: 1; color: Theme.muted }
                }
            }

            overDial: Column {
                id: waiting
                anchors.centerIn: parent
                spacing: Theme.gap

                Icon { anchors.horizontalCenter: parent.horizontalCenter; name: "clock"; size: Theme.giant; color: Theme.teal }
                Label { width: 230; key: "questions.waiting"; size: Theme.lead; bold: true }
            }

            belowTimer: Rectangle {
                color: Theme.paper
                radius: Theme.radius
                opacity: questionText.visible ? 1 : 0
                // Without questions the box is gone, and so is its button.
                enabled: opacity > 0
                implicitHeight: Theme.compact ? 92 : 124
                Layout.fillWidth: true

                RowLayout {
                    anchors.fill: parent
                    anchors.margins: Theme.gap
                    anchors.leftMargin: Theme.gap + 4
                    spacing: Theme.gap

                    ColumnLayout {
                        spacing: 0

                        Label { key: "questions.idea"; size: Theme.caption; bold: true; lines: 1; align: Text.AlignLeft; color: Theme.faintInk }
                        Label { id: questionText; size: Theme.lead; bold: true; lines: 2; align: Text.AlignLeft; color: Theme.ink; Layout.fillHeight: true }
                    }

                    IconButton { icon: "refresh"; key: "questions.next"; handler: "OnNextQuestion" }
                }
            }
        }
    }
}
