// Holds one reference to each screen. There is no stack of screens: every move names where it leads. The screens that
// stand in a deferred part of the scene are taken by their object names when it is built.
#pragma once

#include "engine/Singleton.h"
#include "ui/framework/BackgroundController.h"
#include "ui/framework/ViewController.h"

class UIManager : public SceneComponent, public PersistentSingleton<UIManager> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(ViewController* splash MEMBER splash REQUIRED)
    Q_PROPERTY(ViewController* home MEMBER home REQUIRED)
    Q_PROPERTY(ViewController* settings MEMBER settings)
    Q_PROPERTY(ViewController* rules MEMBER rules)
    Q_PROPERTY(ViewController* mode MEMBER mode)
    Q_PROPERTY(ViewController* selectLocations MEMBER selectLocations)
    Q_PROPERTY(ViewController* availableLocations MEMBER availableLocations)
    Q_PROPERTY(ViewController* role MEMBER role)
    Q_PROPERTY(ViewController* location MEMBER location)
    Q_PROPERTY(ViewController* questionsTime MEMBER questionsTime)
    Q_PROPERTY(ViewController* win MEMBER win)
    Q_PROPERTY(ViewController* multiplayerRules MEMBER multiplayerRules)
    Q_PROPERTY(ViewController* multiplayerCreateOrJoinLobby MEMBER multiplayerCreateOrJoinLobby)
    Q_PROPERTY(ViewController* multiplayerLobby MEMBER multiplayerLobby)
    Q_PROPERTY(ViewController* multiplayerOverlay MEMBER multiplayerOverlay)
    Q_PROPERTY(BackgroundController* background MEMBER background)

public:
    using Screen = ViewController* UIManager::*;

    // The screen, built first if its part of the scene has not been yet.
    static ViewController* Of(Screen screen);

    // Hides the screen being left with its animation, then shows the next.
    static void Move(Screen from, Screen to)
    {
        Of(from)->Hide(true);
        Of(to)->Show();
    }

    static Screen FirstRoundScreen(bool withHint)
    {
        return withHint ? &UIManager::availableLocations : &UIManager::role;
    }

    // The one of these that is showing; null when none is. A screen that has not been built is not showing.
    static Screen ShowingOf(std::initializer_list<Screen> screens)
    {
        const auto showing = std::ranges::find_if(screens, [](Screen screen) {
            const ViewController* built = Instance()->*screen;
            return built && built->Visible();
        });
        return showing == screens.end() ? nullptr : *showing;
    }

    ViewController* splash = nullptr;
    ViewController* home = nullptr;
    ViewController* settings = nullptr;
    ViewController* rules = nullptr;
    ViewController* mode = nullptr;
    ViewController* selectLocations = nullptr;
    ViewController* availableLocations = nullptr;
    ViewController* role = nullptr;
    ViewController* location = nullptr;
    ViewController* questionsTime = nullptr;
    ViewController* win = nullptr;
    ViewController* multiplayerRules = nullptr;
    ViewController* multiplayerCreateOrJoinLobby = nullptr;
    ViewController* multiplayerLobby = nullptr;
    ViewController* multiplayerOverlay = nullptr;
    BackgroundController* background = nullptr;

    // From the deal to the result.
    static constexpr std::initializer_list<Screen> RoundScreens{&UIManager::availableLocations, &UIManager::role,
                                                                &UIManager::location, &UIManager::questionsTime};

private:
    void Awake() override;
    void Adopt(QQuickItem* part);
};
