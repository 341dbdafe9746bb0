// The first generation's menu and rules.
#pragma once

#include "game/screens/home/HomePanel.h"
#include "game/screens/rules/RuleBook.h"
#include "legacy/screens/navigation/SceneController.h"

namespace Legacy {

class Menu : public SceneController {
    Q_OBJECT
    QML_NAMED_ELEMENT(LegacyMenu)
    Q_PROPERTY(HomePanel* panel MEMBER panel REQUIRED)

public:
    // Leaves the first generation for the live settings screen.
    Q_INVOKABLE void OnPlay();
    Q_INVOKABLE void OnRules();

private:
    void Start() override;

    HomePanel* panel = nullptr;
};

class Rules : public SceneComponent {
    Q_OBJECT
    QML_NAMED_ELEMENT(LegacyRules)
    Q_PROPERTY(RuleBook* book MEMBER book REQUIRED)

public:
    Q_INVOKABLE void OnNext();
    Q_INVOKABLE void OnBack();

private:
    void Start() override;

    RuleBook* book = nullptr;
};

} // namespace Legacy
