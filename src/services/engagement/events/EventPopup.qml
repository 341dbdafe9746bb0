import QtQuick
import QtQuick.Layouts
import CoverStory

// Each event brings its own colours; those here stand until it does.
EventsViewController {
    anchors.fill: parent
    image: picture
    title: titleLabel
    description: descriptionLabel
    content: ImageNode { id: cardPaint; color: Theme.deep }
    timerTitle: countdown.label
    timerImage: ImageNode { id: countdownPaint; color: Theme.teal }
    buttonTitle: action.label
    buttonImage: ImageNode { id: actionPaint; color: Theme.gold }

    PopupView {
        key: "event.title"
        closeHandler: "Dismiss"
        heading.color: titleLabel.color
        card.color: cardPaint.color

        Scroller {
            RemotePicture { id: picture }
            Badge { id: countdown; color: countdownPaint.color; widest: 240; Layout.alignment: Qt.AlignHCenter }
            Label { id: titleLabel; size: Theme.lead; bold: true }
            Label { id: descriptionLabel }
        }

        TextButton { id: action; fill: actionPaint.color; handler: "OnButtonClick" }
    }
}
