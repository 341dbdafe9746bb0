/*
 * Puts the rate popups ahead of the plain dialog by answering its question whether something else
 * has asked already.
 */
#include "services/engagement/rating/RatingQuestions.h"

void RatingQuestions::Awake()
{
    plainDialog->GiveWayTo([this] { return AskThroughPopups(); });
}

bool RatingQuestions::AskThroughPopups()
{
    for (RatePopupController* popup : popups) {
        popup->TryShowPopup();
        if (popup->Visible())
            return true;
    }
    // With no popup on screen, a completed rating or a popup that reports Shown still counts as
    // asked.
    return RatePopupController::RateCompleted() || std::ranges::any_of(popups, &RatePopupController::Shown);
}
