/*
 * Showing a screen applies its background and subscribes it to the bus. Hiding unsubscribes it and
 * then asks the screens that still listen to apply theirs again.
 */
#include "ui/framework/ViewController.h"

#include "engine/storage/Resources.h"
#include "ui/framework/BackgroundController.h"

void ViewController::Show()
{
    ControllerWithFeedbacks::Show();
    _visible = true;
    UpdateUI();
    EventBus::StartListening(this);
    StartTask(Appear());
    emit shown();
}

void ViewController::Hide(bool animated)
{
    ControllerWithFeedbacks::Hide(animated);
    // Comes before the trigger, so that the screen being hidden does not answer the event and put
    // its own background back.
    EventBus::StopListening(this);
    EventBus::Trigger(UpdateActiveControllerUIEvent);
    _visible = false;
}

void ViewController::OnGameEvent(const GameEvent& event)
{
    if (event.EventName == UpdateActiveControllerUIEvent)
        UpdateUI();
}

void ViewController::Start()
{
    if (view)
        view->setVisible(false);
}

void ViewController::UpdateUI()
{
    if (BackgroundController* shared = BackgroundController::Instance())
        shared->SwitchBackground(Resources::Instance()->LoadSprite(background), animateBackground);
}

Task<> ViewController::Appear()
{
    co_await EndOfFrame();
    for (FeedbackPlayer* player : feedbacksToPlayOnShow)
        player->Play();
}
