import QtQuick
import CoverStory

SceneFrame {
    LegacyMenu {
        anchors.fill: parent
        panel: layout

        HomeLayout {
            id: layout

            topRow: QuietButton {
                id: language
                objectName: "language"
                width: 150
                height: Theme.touch + edge
                icon: "globe"

                LanguageButton { panel: languages }
                UICurrentLanguageLabel { languageTitle: language.label }
            }

            extras: NewsBanner { width: Math.min(layout.width, Theme.columnWidth) - 2 * Theme.margin }

            footer: Label {
                objectName: "edition"
                anchors.fill: parent
                size: Theme.caption
                lines: 1
                color: Theme.muted

                LocalizedObject { identifier: "edition" }
            }
        }
    }

    LanguagePanel { id: languages }
}
