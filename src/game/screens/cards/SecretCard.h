// The current player's card: the location with a role there, or the news of being a spy.
#pragma once

#include "engine/nodes/ImageNode.h"
#include "engine/nodes/TextNode.h"
#include "game/content/GameData.h"
#include "ui/widgets/FadeInOutCanvasGroup.h"

// Keeps nothing about the round, only pointers to items of the scene. Reveal reads the player and
// the location from the game each time, so those must be current before it is called.
class SecretCard : public SceneComponent {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* spyLayer MEMBER spyLayer REQUIRED)
    Q_PROPERTY(QQuickItem* playerLayer MEMBER playerLayer REQUIRED)
    Q_PROPERTY(TextNode* playerLabel MEMBER playerLabel REQUIRED)
    Q_PROPERTY(FadeInOutCanvasGroup* questionImage MEMBER questionImage REQUIRED)
    Q_PROPERTY(ImageNode* locationImage MEMBER locationImage REQUIRED)
    Q_PROPERTY(TextNode* locationName MEMBER locationName REQUIRED)
    Q_PROPERTY(TextNode* roleName MEMBER RoleName REQUIRED)
    Q_PROPERTY(QQuickItem* maskImage MEMBER maskImage REQUIRED)
    Q_PROPERTY(QQuickItem* localLabel MEMBER localLabel REQUIRED)
    Q_PROPERTY(QQuickItem* possibleLocationsLayer MEMBER possibleLocationsLayer)

public:
    // Each call draws the role anew.
    void Reveal(const InterfaceTexts& texts);

private:
    // For a player who is not a spy. The settings decide whether a role is shown as well.
    void ShowLocation();

    // After a reveal exactly one of spyLayer and playerLayer is visible.
    QQuickItem* spyLayer = nullptr;
    QQuickItem* playerLayer = nullptr;
    TextNode* playerLabel = nullptr;
    // Faded in for a spy only.
    FadeInOutCanvasGroup* questionImage = nullptr;
    ImageNode* locationImage = nullptr;
    TextNode* locationName = nullptr;
    // A random role of the location, hidden when roles are switched off.
    TextNode* RoleName = nullptr;
    QQuickItem* maskImage = nullptr;
    // Visible just when maskImage and RoleName are not.
    QQuickItem* localLabel = nullptr;
    // Optional, so null if the scene does not set it. Reveal hides it.
    QQuickItem* possibleLocationsLayer = nullptr;
};
