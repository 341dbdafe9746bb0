import QtQuick
import QtQuick.Layouts
import CoverStory

CandidateParade {
    id: parade

    property alias footer: footer.data

    anchors.fill: parent
    scroll: pager
    titleLabel: name
    locationPanels: pager.pictures

    Page {
        id: page

        Label { key: "possible_locations"; size: Theme.title; display: true; lines: 1; Layout.preferredHeight: Theme.touch }
        Item { Layout.fillHeight: true }

        Pager {
            id: pager
            pageCount: 20
            dotCount: parade.count
            swipeable: false
            pictureRadius: Theme.radius
            Layout.fillHeight: false
            Layout.preferredHeight: Math.round(page.width * 0.75) + Theme.gap + 7
        }

        Label { id: name; size: Theme.hero; display: true; lines: 2; color: Theme.gold }
        Item { Layout.fillHeight: true }
        ColumnLayout { id: footer; Layout.fillHeight: false }
    }
}
