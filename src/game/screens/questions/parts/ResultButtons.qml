import QtQuick
import QtQuick.Layouts
import CoverStory

ColumnLayout {
    spacing: Theme.compact ? 2 : 6
    Layout.fillHeight: false

    Label { key: "questions.result"; size: Theme.caption; bold: true; lines: 1; color: Theme.muted }

    RowLayout {
        spacing: Theme.gap

        TextButton { key: "questions.locals_win"; label.size: Theme.body; fill: Theme.teal; handler: "OnLocalWin" }
        TextButton { key: "questions.spies_win"; label.size: Theme.body; fill: Theme.red; ink: Theme.white; handler: "OnSpyWin" }
    }
}
