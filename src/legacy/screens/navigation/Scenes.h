// How the first-generation screens move: the colour and speed of the fade, and which scene was loaded last. It is
// placed in the MainController.
#pragma once

#include "engine/scene/SceneComponent.h"

#include <QColor>

class Scenes : public SceneComponent {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QColor loadToColor MEMBER loadToColor)
    Q_PROPERTY(float multiplier MEMBER multiplier)

public:
    bool ChangeScene(const QString& sceneName);

    QColor loadToColor = Qt::white;
    float multiplier = 1;
    QString currentSceneName;

private:
    void OnEnable() override;
    void OnDisable() override { disconnect(_listening); }
    void OnSceneLoaded(const QString& name);

    QMetaObject::Connection _listening;
};
