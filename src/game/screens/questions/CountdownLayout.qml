import QtQuick
import QtQuick.Layouts
import CoverStory

CountdownPanel {
    // Room above the name of the hint's location, under the timer, and over the dial.
    property alias hintHeading: hintHeading.data
    property alias belowTimer: belowTimer.data
    property alias overDial: dial.data

    anchors.fill: parent
    descriptionLabel: invitation
    timerLayer: timer
    timerLabel: digits
    progressBar: bar
    playerLabel: asker
    pause: overlay
    ticker: candidates
    backgroundWithRotation: radar
    title: heading
    titleAnimation: FeedbackPlayer {
        NumberAnimation { target: heading; property: "y"; to: -5; duration: 2 * Theme.slow; easing.type: Easing.OutElastic }
    }

    Page {
        spacing: Theme.compact ? 4 : Theme.gap

        Item {
            implicitHeight: heading.height
            Layout.fillWidth: true

            Label { id: heading; width: parent.width; key: "questions.title"; size: Theme.title; display: true; lines: 1 }
        }

        Column {
            Layout.fillWidth: true

            Label { width: parent.width; key: "questions.first"; size: Theme.caption; bold: true; lines: 1; color: Theme.muted }
            Label { id: asker; width: parent.width; size: Theme.title - 2; bold: true; lines: 1; color: Theme.gold }
        }

        Item {
            id: dial
            Layout.fillWidth: true
            Layout.fillHeight: true

            RotateAroundCenter {
                id: radar
                anchors.centerIn: parent
                width: Math.min(parent.width, parent.height + 2 * Theme.margin)
                height: width

                ImageNode { anchors.fill: parent; source: "backgrounds/radar" }
            }

            Pressable {
                anchors.fill: parent
                handler: "OnTap"
                accessibleName: invitationText.text

                FadeInOutCanvasGroup {
                    id: invitation
                    anchors.fill: parent

                    Column {
                        anchors.centerIn: parent
                        spacing: Theme.gap

                        Rectangle {
                            anchors.horizontalCenter: parent.horizontalCenter
                            width: Theme.giant + 28
                            height: width
                            radius: width / 2
                            color: Theme.gold

                            Icon { anchors.centerIn: parent; name: "play"; size: parent.width / 2; color: Theme.ink }
                        }
                        Label { id: invitationText; width: 230; key: "questions.start"; size: Theme.lead; bold: true }
                    }
                }
            }

            FadeInOutCanvasGroup {
                id: timer
                anchors.fill: parent
                visible: false

                Column {
                    anchors.centerIn: parent
                    spacing: Theme.gap

                    Label { id: digits; width: 220; height: Math.ceil(size * 1.4); size: Theme.giant; bold: true; lines: 1 }

                    ProgressBar {
                        id: bar
                        anchors.horizontalCenter: parent.horizontalCenter
                        width: 180
                        height: 10
                        slider: fill

                        Rectangle { anchors.fill: parent; radius: 5; color: Theme.raised }

                        ImageNode {
                            id: fill
                            anchors.fill: parent

                            Rectangle {
                                anchors.left: parent.left
                                width: Math.round(fill.width * fill.fillAmount)
                                height: fill.height
                                radius: 5
                                color: fill.fillAmount > 0.2 ? Theme.teal : Theme.coral
                            }
                        }
                    }

                    IconButton {
                        anchors.horizontalCenter: parent.horizontalCenter
                        width: Theme.buttonHeight - 4
                        height: width
                        enabled: timer.opacity === 1
                        icon: "pause"
                        key: "questions.pause"
                        target: overlay
                        handler: "OnPause"
                    }
                }
            }
        }

        Item {
            implicitHeight: Theme.touch + 2
            Layout.fillWidth: true

            Item { id: hintHeading; width: parent.width; height: 19 }

            CandidateTicker {
                id: candidates
                anchors.fill: parent
                anchors.topMargin: hintHeading.height
                availableLocationsLabel: candidate

                Label { id: candidate; anchors.fill: parent; size: Theme.lead; bold: true; lines: 1; color: Theme.teal }
            }
        }

        ColumnLayout { id: belowTimer; Layout.fillHeight: false }
        ResultButtons { }
    }

    PauseLayout { id: overlay; progressBar: bar }
}
