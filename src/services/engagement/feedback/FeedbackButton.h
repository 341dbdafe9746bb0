// Makes its button open an e-mail to our support address, with the device's model and system filled in.
#pragma once

#include "services/engagement/ButtonAction.h"

class FeedbackButton : public ButtonAction {
    Q_OBJECT
    QML_ELEMENT

public:
    void OnClick() override { EmailUs(); }
    static void EmailUs();
};
