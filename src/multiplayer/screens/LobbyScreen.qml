import QtQuick
import QtQuick.Layouts
import CoverStory

MPLobbyViewController {
    anchors.fill: parent
    background: "backgrounds/night"
    roomPinCode: pin
    startButton: start
    statusLabel: status
    warning: warningSign
    onPinCopied: copied.restart()

    PauseAnimation { id: copied; duration: 5 * Theme.slow }

    ScreenView {
        Page {
            TitleBar { key: "lobby.title" }

            Card {
                color: Theme.paper
                padding: Theme.gap
                spacing: 0

                Label { key: "online.pin"; size: Theme.caption; bold: true; lines: 1; color: Theme.faintInk }
                Label { id: pin; size: Theme.hero + 4; bold: true; lines: 1; color: Theme.ink }

                QuietButton {
                    icon: copied.running ? "check" : "copy"
                    key: copied.running ? "lobby.copied" : "lobby.share"
                    fill: copied.running ? Theme.teal : Theme.raised
                    ink: copied.running ? Theme.ink : Theme.text
                    handler: "OnShare"
                    implicitHeight: Theme.touch
                }
            }

            Scroller {
                Layout.maximumHeight: contentHeight

                GridLayout {
                    columns: visibleChildren.length > 5 ? 2 : 1
                    columnSpacing: rowSpacing
                    rowSpacing: Theme.compact ? 5 : 8

                    Repeater {
                        model: 10

                        PlayerSlot { }
                    }
                }
            }

            Illustration { source: "online"; opacity: height > 2 * Theme.touch ? 1 : 0 }

            RowLayout {
                spacing: Theme.gap
                Layout.fillHeight: false
                Layout.minimumHeight: start.visible ? 0 : start.implicitHeight

                Icon { id: warningSign; name: "warning"; color: Theme.coral }
                Label { id: status; bold: true; color: warningSign.visible ? Theme.coral : Theme.text; align: warningSign.visible ? Text.AlignLeft : Text.AlignHCenter }
            }

            TextButton { id: start; icon: "play"; key: "lobby.start"; handler: "OnNext" }
        }
    }
}
