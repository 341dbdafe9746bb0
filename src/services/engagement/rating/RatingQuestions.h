// Sees to it that a request for a rating gives one question at most. The rate popups come first, in order and each by
// its own schedule; the plain dialog asks only in a run in which none of them has.
#pragma once

#include "services/engagement/rating/RatePopupController.h"
#include "ui/dialogs/ReviewDialog.h"

class RatingQuestions : public SceneComponent {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQmlListProperty<RatePopupController> popups READ Popups)
    Q_PROPERTY(ReviewDialog* plainDialog MEMBER plainDialog REQUIRED)

private:
    QQmlListProperty<RatePopupController> Popups() { return {this, &popups}; }
    void Awake() override;
    bool AskThroughPopups();

    QList<RatePopupController*> popups;
    ReviewDialog* plainDialog = nullptr;
};
