import QtQuick
import CoverStory

RuleBook {
    anchors.fill: parent
    scroll: pager
    titleLabel: heading
    subtitleLabel: body

    Page {
        TitleBar { key: "rules.title" }
        Pager { id: pager; pageCount: 12; picturePrefix: "rules/page" }

        Card {
            spacing: 4

            Label { id: heading; size: Theme.title; display: true; lines: 1; color: Theme.gold }
            Label { id: body; size: Theme.lead - 1; lines: 5 }
        }

        TextButton { key: pager.currentPage === pager.pageCount - 1 ? "rules.done" : "common.next"; handler: "OnNext" }
    }
}
