pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import CoverStory

SettingsPanel {
    id: panel

    // One figure for each of ten possible players, added to `list` for the panel to show and hide.
    component Figures: Row {
        id: figures

        property string icon
        property color color
        signal made(Item figure)

        Layout.alignment: Qt.AlignHCenter

        Repeater {
            model: 10
            onItemAdded: (index, item) => figures.made(item)

            Icon { name: figures.icon; color: figures.color; size: Theme.compact ? 22 : 30 }
        }
    }

    anchors.fill: parent
    playerCountLabel: playerRow.value
    spyCountLabel: spyRow.value
    timeLabel: timeRow.value
    locationLabel: placeRow.value
    spyHintButton: hintRow.toggle
    giveRolesButton: rolesRow.toggle
    spyHintAmountLocationPanel: placePanel

    Page {
        TitleBar { key: "settings.title" }

        Scroller {
            Card {
                padding: Theme.gap
                spacing: Theme.compact ? 2 : 8

                StepperRow {
                    id: playerRow
                    icon: "person"
                    iconColor: Theme.teal
                    key: "settings.players"
                    decrease: "OnDeletePlayer"
                    increase: "OnAddPlayer"
                }
                Figures { icon: "person"; color: Theme.teal; onMade: figure => panel.players.push(figure) }
                StepperRow {
                    id: spyRow
                    icon: "spy"
                    iconColor: Theme.coral
                    key: "settings.spies"
                    decrease: "OnDeleteSpy"
                    increase: "OnAddSpy"
                }
                Figures { icon: "spy"; color: Theme.coral; onMade: figure => panel.spies.push(figure) }
            }

            Card {
                padding: Theme.gap
                spacing: Theme.compact ? 4 : Theme.gap

                StepperRow {
                    id: timeRow
                    icon: "clock"
                    key: "settings.time"
                    decrease: "OnDecreaseTime"
                    increase: "OnAddTime"
                }
                SwitchRow {
                    id: rolesRow
                    icon: "mask"
                    key: "settings.roles"
                    textKey: "settings.roles.text"
                    handler: "OnGiveRoles"
                }
            }

            Card {
                padding: Theme.gap
                spacing: Theme.compact ? 4 : Theme.gap

                SwitchRow {
                    id: hintRow
                    icon: "bulb"
                    key: "settings.hint"
                    textKey: "settings.hint.text"
                    handler: "OnHint"
                }

                PanelGroup {
                    id: placePanel
                    implicitHeight: placeRow.implicitHeight
                    Layout.fillWidth: true

                    StepperRow {
                        id: placeRow
                        width: parent.width
                        icon: "pin"
                        key: "settings.locations"
                        name.size: Theme.body
                        name.lines: 2
                        decrease: "OnDecreasePlace"
                        increase: "OnIncreasePlace"
                    }
                }
            }
        }

        TextButton { key: "common.next"; handler: "OnNext" }
    }
}
