// The rate popup that the app configuration switches. It asks once a run for three runs, and rarely after that.
#pragma once

#include "services/engagement/rating/RatePopupController.h"

class BaseRateViewController : public RatePopupController {
    Q_OBJECT
    QML_ELEMENT
    // How many calls of a run pass before each of the first three showings.
    Q_PROPERTY(int minNumberOfAttemptsBeforeShow MEMBER minNumberOfAttemptsBeforeShow)

public:
    void TryShowPopup() override;
    Q_INVOKABLE virtual void OnPositiveFeedback();
    Q_INVOKABLE virtual void OnNegativeFeedback();
    Q_INVOKABLE virtual void OnLater() { Hide(true); }
    Q_INVOKABLE virtual void OnClose() { Hide(true); }
    Q_INVOKABLE void RateApp() { StartTask(RateAppTask()); }

protected:
    virtual Task<> RateAppTask();

private:
    void Awake() override;
    bool WasShownRecently() const;

    int minNumberOfAttemptsBeforeShow = 0;
    int _currentAttempt = 0;
};
