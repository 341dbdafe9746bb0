// Says who won, who the spies were and where everyone was.
#pragma once

#include "engine/nodes/ImageNode.h"
#include "engine/nodes/TextNode.h"
#include "engine/scene/SceneComponent.h"
#include "game/content/GameData.h"

class Verdict : public SceneComponent {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* spyLayer MEMBER spyLayer REQUIRED)
    Q_PROPERTY(ImageNode* spyImage MEMBER spyImage REQUIRED)
    Q_PROPERTY(TextNode* spyTitleLabel MEMBER spyTitleLabel REQUIRED)
    Q_PROPERTY(TextNode* spyNameLabel MEMBER spyNameLabel REQUIRED)
    // The keys of the two headings for a single spy.
    Q_PROPERTY(QString spyTitleKey MEMBER spyTitleKey REQUIRED)
    Q_PROPERTY(QString spyNameKey MEMBER spyNameKey REQUIRED)
    Q_PROPERTY(TextNode* spyLabel MEMBER spyLabel REQUIRED)
    Q_PROPERTY(TextNode* playerLabel MEMBER playerLabel REQUIRED)
    Q_PROPERTY(ImageNode* spyLocationImage MEMBER spyLocationImage REQUIRED)
    Q_PROPERTY(TextNode* spyLocationLabel MEMBER spyLocationLabel REQUIRED)
    Q_PROPERTY(QQuickItem* playerLayer MEMBER playerLayer REQUIRED)
    Q_PROPERTY(TextNode* localsSpyLabel MEMBER localsSpyLabel REQUIRED)
    Q_PROPERTY(TextNode* localsPlayerLabel MEMBER localsPlayerLabel REQUIRED)
    Q_PROPERTY(ImageNode* locationImage MEMBER locationImage REQUIRED)
    Q_PROPERTY(TextNode* locationLabel MEMBER locationLabel REQUIRED)

public:
    // Shows the result of the round, with the winners' sound.
    void Announce(const InterfaceTexts& texts);
    // What New game does before it leaves the screen.
    static void CloseRound();

private:
    QQuickItem* spyLayer = nullptr;
    ImageNode* spyImage = nullptr;
    TextNode* spyTitleLabel = nullptr;
    TextNode* spyNameLabel = nullptr;
    QString spyTitleKey;
    QString spyNameKey;
    TextNode* spyLabel = nullptr;
    TextNode* playerLabel = nullptr;
    ImageNode* spyLocationImage = nullptr;
    TextNode* spyLocationLabel = nullptr;
    QQuickItem* playerLayer = nullptr;
    TextNode* localsSpyLabel = nullptr;
    TextNode* localsPlayerLabel = nullptr;
    ImageNode* locationImage = nullptr;
    TextNode* locationLabel = nullptr;
};
