// Holds one reference to each screen. There is no stack of screens: every move names where it leads.
#pragma once

#include "engine/Singleton.h"
#include "ui/framework/BackgroundController.h"
#include "ui/framework/ViewController.h"

class UIManager : public SceneComponent, public PersistentSingleton<UIManager> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(ViewController* splash MEMBER splash REQUIRED)
    Q_PROPERTY(ViewController* home MEMBER home REQUIRED)
    Q_PROPERTY(ViewController* settings MEMBER settings REQUIRED)
    Q_PROPERTY(ViewController* rules MEMBER rules REQUIRED)
    Q_PROPERTY(ViewController* mode MEMBER mode REQUIRED)
    Q_PROPERTY(ViewController* selectLocations MEMBER selectLocations REQUIRED)
    Q_PROPERTY(ViewController* availableLocations MEMBER availableLocations REQUIRED)
    Q_PROPERTY(ViewController* role MEMBER role REQUIRED)
    Q_PROPERTY(ViewController* location MEMBER location REQUIRED)
    Q_PROPERTY(ViewController* questionsTime MEMBER questionsTime REQUIRED)
    Q_PROPERTY(ViewController* win MEMBER win REQUIRED)
    Q_PROPERTY(BackgroundController* background MEMBER background)

public:
    using Screen = ViewController* UIManager::*;

    // Hides the screen being left with its animation, then shows the next.
    static void Move(Screen from, Screen to)
    {
        (Instance()->*from)->Hide(true);
        (Instance()->*to)->Show();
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
    BackgroundController* background = nullptr;
};
