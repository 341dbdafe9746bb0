import QtQuick
import QtQuick.Layouts
import CoverStory

MPRulesViewController {
    component Step: RowLayout {
        property alias icon: icon.name
        property alias key: text.key

        spacing: Theme.gap + 2

        Icon { id: icon; color: Theme.gold }
        Label { id: text; align: Text.AlignLeft }
    }

    anchors.fill: parent
    background: "backgrounds/city"

    ScreenView {
        Page {
            TitleBar { key: "online.rules.title" }
            Illustration { source: "online" }

            Card {
                Step { icon: "crown"; key: "online.rules.step1" }
                Step { icon: "phones"; key: "online.rules.step2" }
                Step { icon: "clock"; key: "online.rules.step3" }
                Step { icon: "eye_off"; key: "online.rules.step4" }
            }

            TextButton { key: "common.next"; handler: "OnNext" }
        }
    }
}
