// The one interface through which screens reach the game. Its work is done by its bases, one to a concern: the round
// with its settings and catalog, its online messages, and the sounds.
#pragma once

#include "engine/scene/SceneComponent.h"
#include "game/content/GameData.h"
#include "game/round/GameSounds.h"
#include "game/round/OnlineRound.h"
#include "services/analytics/EventData.h"

class MainController : public SceneComponent, public Singleton<MainController>, public OnlineRound, public GameSounds {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QStringList audioClips MEMBER audioClips REQUIRED)

public:
    // Logs an error and gives none when the scene has no controller.
    static MainController* Instance();

    // Generates a round unless one is running. False when none is running afterwards: no location is checked.
    bool StartGame();

    void LogEvent(const QString& eventName);
    void LogEvent(const QString& name, const QString& parameterName, const EventData::Value& parameterValue);

    void OpenStoreAppPage();
    void RequestReviewWithDelay();
    void RequestReview();

    // For the first-generation scenes; see legacy/MainControllerHooks.cpp.
    void ChangeScene(const QString& sceneName);
    bool IsRussian() const;
    void LoadGameData() { }

    GameData gameData;

private:
    void Awake() override;
    void OnEnable() override;
    // A slot of its own: GCC's sanitizer rejects a call through a pointer to a member of a base that is no QObject.
    void OnSetUpMessage(const MultiplayerMessage& message) { OnReceiveMPInitialState(message); }
    void LoadXmlStringTable();
};

// Short for the controller, which the main scene always has.
inline MainController& Game()
{
    return *MainController::Instance();
}
