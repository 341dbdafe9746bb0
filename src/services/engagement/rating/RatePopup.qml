import QtQuick
import QtQuick.Layouts
import CoverStory

BaseRateViewController {
    anchors.fill: parent
    doneFeedbacks: thanks.player
    emailSubjectLocalizationKey: "email.subject"
    emailBodyLocalizationKeys: ["email.body1", "email.body2"]

    PopupView {
        key: "popup.rate.title"
        guardTime: Theme.slow

        Stars { Layout.alignment: Qt.AlignHCenter }
        Label { key: "popup.rate.description1"; color: Theme.muted; Layout.bottomMargin: 4 }
        TextButton { key: "popup.rate.button"; handler: "OnPositiveFeedback" }
        QuietButton { key: "popup.rate.button.decline"; handler: "OnNegativeFeedback" }
        QuietButton { key: "popup.rate.button.later"; handler: "OnLater"; fill: Theme.surface }
    }

    ThankYou { id: thanks; duration: 1000 }
}
