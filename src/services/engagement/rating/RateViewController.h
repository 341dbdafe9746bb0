// The rate popup that remote configuration switches and words, and that can bring the mascot along.
#pragma once

#include "engine/nodes/TextNode.h"
#include "services/engagement/rating/RatePopupController.h"
#include "services/engagement/rating/UIAnnoyingCat.h"

class RateViewController : public RatePopupController {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(TextNode* title MEMBER title REQUIRED)
    Q_PROPERTY(TextNode* description MEMBER description REQUIRED)
    Q_PROPERTY(TextNode* acceptButtonText MEMBER acceptButtonText REQUIRED)
    Q_PROPERTY(TextNode* declineButtonText MEMBER declineButtonText REQUIRED)
    Q_PROPERTY(UIAnnoyingCat* cat MEMBER cat REQUIRED)

public:
    bool ShouldShowCatAgain() const { return _shown && !RateCompleted() && _enableAnnoyingCat; }

    void TryShowPopup() override;
    void Show() override;
    Q_INVOKABLE virtual void OnNegativeFeedback() { Close(); }
    Q_INVOKABLE void Close();
    // Leaves it to the scene to hide the popup.
    Q_INVOKABLE void RateApp();

private:
    // Unlike other screens, this one leaves its view as the scene set it.
    void Start() override;
    void UpdateUI() override;

    TextNode* title = nullptr;
    TextNode* description = nullptr;
    TextNode* acceptButtonText = nullptr;
    TextNode* declineButtonText = nullptr;
    UIAnnoyingCat* cat = nullptr;
    QString _titleLocalizationKey;
    QString _descriptionLocalizationKey;
    QString _acceptButtonTextLocalizationKey;
    QString _declineButtonTextLocalizationKey;
    bool _enableAnnoyingCat = false;
};
