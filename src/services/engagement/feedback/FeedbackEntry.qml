import QtQuick
import CoverStory

IconButton {
    objectName: "feedback"
    icon: "mail"
    key: "feedback.button"

    FeedbackButton { }
}
