// A part of the scene that is built after the first frame, so that the first screen is drawn sooner: one part a
// frame, in scene order. Whatever needs a part before its turn builds it at once. Once built, its objects are awake
// and started.
#pragma once

#include "engine/scene/SceneComponent.h"

#include <QQmlComponent>

class DeferredPart : public SceneComponent {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQmlComponent* content MEMBER _content REQUIRED)
    Q_CLASSINFO("DefaultProperty", "content")

public:
    // The part, built now if it was not yet.
    QQuickItem* Build();

signals:
    void built(QQuickItem* item);

private:
    void Start() override;
    Task<> BuildInTurn(qsizetype turn);

    QQmlComponent* _content = nullptr;
    QQuickItem* _item = nullptr;
};
