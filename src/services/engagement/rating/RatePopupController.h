// What the two rate popups share: the way to the store, after which neither asks again, and the feedback e-mail.
#pragma once

#include "ui/framework/ViewController.h"

class RatePopupController : public ViewController {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(int numberOfDaysBetweenRate MEMBER numberOfDaysBetweenRate)
    Q_PROPERTY(FeedbackPlayer* doneFeedbacks MEMBER doneFeedbacks REQUIRED)
    // Empty for the support address of the build.
    Q_PROPERTY(QString supportEmail MEMBER supportEmail)
    Q_PROPERTY(QString emailSubjectLocalizationKey MEMBER emailSubjectLocalizationKey)
    Q_PROPERTY(QStringList emailBodyLocalizationKeys MEMBER emailBodyLocalizationKeys)

public:
    static bool RateCompleted();
    // Whether TryShowPopup has shown the popup in this run.
    bool Shown() const { return _shown; }

    // Shows the popup if asking is due.
    virtual void TryShowPopup() = 0;
    Q_INVOKABLE virtual void EmailUs();

protected:
    static Task<> OpenStoreAfter(double seconds);

    int numberOfDaysBetweenRate = 30;
    FeedbackPlayer* doneFeedbacks = nullptr;
    QStringList emailBodyLocalizationKeys;
    int _randomEmailBodyNumber = 0;
    bool _shown = false;

private:
    QString supportEmail;
    QString emailSubjectLocalizationKey;
};
