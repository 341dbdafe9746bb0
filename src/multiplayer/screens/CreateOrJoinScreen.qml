import QtQuick
import CoverStory

MPCreateOrJoinLobbyViewController {
    anchors.fill: parent
    background: "backgrounds/city"
    roomPinCode: pin
    onShown: pin.clear()

    ScreenView {
        Page {
            TitleBar { key: "online.room.title" }
            Illustration { source: "online" }

            Card {
                Label { key: "online.create.text"; color: Theme.muted }
                TextButton { icon: "crown"; key: "online.create"; handler: "OnClickMatchCreate" }
            }

            Label { key: "online.or"; bold: true; lines: 1 }

            Card {
                Label { key: "online.join.text"; color: Theme.muted }
                PinField { id: pin; onAccepted: join.Click() }
                TextButton { id: join; icon: "phones"; key: "online.join"; fill: Theme.teal; handler: "OnClickMatchJoin" }
            }
        }
    }
}
