/*
 * Turns each relay event into a change of overlays. A step that begins shows its progress, one
 * that fails swaps the progress for its failure overlay, and a room that was created or joined
 * clears them all. Events with other names are logged and change nothing.
 */
#include "multiplayer/lobby/RelayMultiplayerOverlayController.h"

#include "engine/Log.h"
#include "multiplayer/relay/MultiplayerEvents.h"

void RelayMultiplayerOverlayController::OnGameEvent(const GameEvent& event)
{
    const QString& name = event.EventName;
    Log::Info("MP Overlay:" + name);

    // A create or a join takes over from the login, so both login overlays go at once, without
    // animation.
    const auto begin = [this](ViewController* progress) {
        Connecting->Hide(false);
        Disconnect->Hide(false);
        progress->Show();
    };
    // A failed login swaps its overlays abruptly, while a failed create or join lets its progress
    // animate out.
    const auto fail = [](ViewController* progress, bool animated, ViewController* failure) {
        progress->Hide(animated);
        failure->Show();
    };

    if (name == MultiplayerEvents::LoginInitiated)
        Connecting->Show();
    else if (name == MultiplayerEvents::LoginSuccess)
        Connecting->Hide(true);
    else if (name == MultiplayerEvents::LoginFailed)
        fail(Connecting, false, Disconnect);
    else if (name == MultiplayerEvents::MatchCreateInitiated)
        begin(CreateMatch);
    else if (name == MultiplayerEvents::MatchCreateFailed)
        fail(CreateMatch, true, CreateMatchFailed);
    else if (name == MultiplayerEvents::MatchJoinInitiated)
        begin(JoinMatch);
    else if (name == MultiplayerEvents::MatchJoinFailed)
        fail(JoinMatch, true, JoinMatchFailed);
    else if (name == MultiplayerEvents::MatchCreated || name == MultiplayerEvents::MatchJoined)
        HideAll();
}

void RelayMultiplayerOverlayController::HideAll()
{
    // No record is kept of which overlay is up, so all six are hidden.
    for (ViewController* overlay :
         {Connecting, Disconnect, CreateMatch, CreateMatchFailed, JoinMatch, JoinMatchFailed}) {
        overlay->StopAllFeedbacks();
        overlay->Hide(false);
    }
}
