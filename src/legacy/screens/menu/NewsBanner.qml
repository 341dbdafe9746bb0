import QtQuick
import QtQuick.Layouts
import CoverStory

LegacyNews {
    id: news

    height: banner.visible ? banner.height : 0
    container: banner
    version: 1

    Card {
        id: banner
        width: news.width
        padding: Theme.gap
        border.color: Theme.teal
        visible: false

        RowLayout {
            spacing: Theme.gap

            Icon { name: "news"; color: Theme.teal }
            Label { key: "news.banner"; size: Theme.body - 1; align: Text.AlignLeft }
            IconButton { icon: "check"; key: "news.read"; handler: "OnRead" }
        }
    }
}
