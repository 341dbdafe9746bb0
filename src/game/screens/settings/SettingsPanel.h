// The form on which a round is set up. It keeps the six values inside their bounds while the players edit them.
#pragma once

#include "engine/nodes/PanelGroup.h"
#include "engine/nodes/TextNode.h"
#include "game/content/GameData.h"
#include "ui/widgets/State2Button.h"

#include <QQmlListProperty>

// The scene calls the button handlers and supplies the labels and buttons through the properties.
// Each handler hands one member to Step or Switch by reference, so four counters and two flags
// share two editing methods. The edits stay in these members until SaveSettings is called, which
// the view controller does when the screen is left.
class SettingsPanel : public SceneComponent {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQmlListProperty<QQuickItem> players READ Players)
    Q_PROPERTY(QQmlListProperty<QQuickItem> spies READ Spies)
    Q_PROPERTY(TextNode* playerCountLabel MEMBER playerCountLabel REQUIRED)
    Q_PROPERTY(TextNode* spyCountLabel MEMBER spyCountLabel REQUIRED)
    Q_PROPERTY(TextNode* timeLabel MEMBER timeLabel REQUIRED)
    Q_PROPERTY(TextNode* locationLabel MEMBER locationLabel REQUIRED)
    Q_PROPERTY(State2Button* spyHintButton MEMBER spyHintButton REQUIRED)
    Q_PROPERTY(State2Button* giveRolesButton MEMBER giveRolesButton)
    Q_PROPERTY(PanelGroup* spyHintAmountLocationPanel MEMBER spyHintAmountLocationPanel REQUIRED)

public:
    void LoadSettings();
    void SaveSettings();
    // Applies the bounds and shows the values.
    void UpdateUI();

    // The sign carries the direction: with playerCount at 5, Step receives a reference to that 5
    // and +1, and for the delete button the same reference and -1.
    Q_INVOKABLE void OnAddPlayer() { Step(playerCount, +1, "add_player"); }
    Q_INVOKABLE void OnDeletePlayer() { Step(playerCount, -1, "delete_player"); }
    Q_INVOKABLE void OnAddSpy() { Step(spyCount, +1, "add_spy"); }
    Q_INVOKABLE void OnDeleteSpy() { Step(spyCount, -1, "delete_spy"); }
    Q_INVOKABLE void OnAddTime() { Step(time, +1, "add_time"); }
    Q_INVOKABLE void OnDecreaseTime() { Step(time, -1, "decrease_time"); }
    Q_INVOKABLE void OnIncreasePlace() { Step(availableLocationsCount, +1, "add_locations"); }
    Q_INVOKABLE void OnDecreasePlace() { Step(availableLocationsCount, -1, "delete_locations"); }
    Q_INVOKABLE void OnHint() { Switch(spyHint, "hint"); }
    Q_INVOKABLE void OnGiveRoles() { Switch(giveRoles, "give_roles"); }

    InterfaceTexts interfaceTexts = TranslatedInterfaceText;

private:
    // The list property works directly on the member list, so items declared in the scene land in
    // `players` without a setter. It keeps a pointer to that list and must not outlive the panel.
    QQmlListProperty<QQuickItem> Players() { return {this, &players}; }
    QQmlListProperty<QQuickItem> Spies() { return {this, &spies}; }

    void Step(int& value, int step, const char* parameterName);
    void Switch(bool& value, const char* parameterName);
    void ApplyBounds();

    // The zeros only hold the place until LoadSettings runs, which the view controller calls from
    // Start.
    int time = 0;
    int availableLocationsCount = 0;
    int playerCount = 0;
    int spyCount = 0;
    bool spyHint = false;
    bool giveRoles = false;

    // These are plain pointers: clearing a list does not delete its items.
    QList<QQuickItem*> players;
    QList<QQuickItem*> spies;
    TextNode* playerCountLabel = nullptr;
    TextNode* spyCountLabel = nullptr;
    TextNode* timeLabel = nullptr;
    TextNode* locationLabel = nullptr;
    State2Button* spyHintButton = nullptr;
    // The only scene property that is not REQUIRED, so it stays null in a scene without that
    // button and needs a null check before use.
    State2Button* giveRolesButton = nullptr;
    PanelGroup* spyHintAmountLocationPanel = nullptr;
};
