import QtQuick
import QtQuick.Layouts
import CoverStory

RateViewController {
    id: popup

    // Where the mascot waits after a refusal.
    required property Item perch

    anchors.fill: parent
    title: dialog.heading
    description: descriptionLabel
    acceptButtonText: accept.label
    declineButtonText: decline.label
    cat: mascot
    doneFeedbacks: thanks.player
    emailSubjectLocalizationKey: "email.subject"
    emailBodyLocalizationKeys: ["email.body1"]

    PopupView {
        id: dialog
        guardTime: Theme.slow
        card.anchors.verticalCenterOffset: mascot.visible && mascot.large ? Math.round(0.4 * mascot.largeSize) : 0

        Label { id: descriptionLabel; color: Theme.muted; Layout.bottomMargin: 4 }
        TextButton { id: accept; icon: "star"; handler: "RateApp" }
        QuietButton { id: decline; handler: "OnNegativeFeedback" }
        QuietButton { key: "feedback.button"; icon: "mail"; handler: "EmailUs"; fill: Theme.surface }
    }

    Mascot {
        id: mascot
        rateViewController: popup
        stand: dialog.card
        perch: popup.perch
    }

    ThankYou {
        id: thanks
        duration: 3000
        player.onPlayed: popup.Dismiss()
    }
}
