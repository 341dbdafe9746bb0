// The button that counts down to the active app event, or to its end, and opens the event's popup.
#pragma once

#include "services/engagement/events/EventsViewController.h"
#include "ui/widgets/UIVisibilityController.h"

class UIAppEventButton : public UIVisibilityController {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(EventsViewController* eventsController MEMBER eventsController REQUIRED)
    Q_PROPERTY(ImageNode* image MEMBER image REQUIRED)
    Q_PROPERTY(TextNode* timerTitle MEMBER timerTitle REQUIRED)
    Q_PROPERTY(ImageNode* timerImage MEMBER timerImage REQUIRED)

public:
    void Refresh();
    Q_INVOKABLE void OnButtonClick() { eventsController->Show(); }

private:
    void Update() override;

    EventsViewController* eventsController = nullptr;
    ImageNode* image = nullptr;
    TextNode* timerTitle = nullptr;
    ImageNode* timerImage = nullptr;
};
