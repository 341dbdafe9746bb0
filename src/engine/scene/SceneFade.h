// Changes scenes behind a cover that fades in and out. The cover takes every tap meanwhile, because a screen whose
// request was ignored would otherwise have moved its game on without moving itself.
#pragma once

#include "engine/Singleton.h"
#include "engine/nodes/PanelGroup.h"

#include <QColor>

class SceneFade : public PanelGroup, public PersistentSingleton<SceneFade> {
    Q_OBJECT
    QML_ELEMENT
    // What a face fills the cover with.
    Q_PROPERTY(QColor color MEMBER _color NOTIFY colorChanged)

public:
    // At a speed of 1 each direction takes a second. A request during a fade is ignored.
    void FadeTo(const QString& sceneName, const QColor& color, double speed);

signals:
    void colorChanged();

private:
    void Awake() override;
    Task<> Run(QString sceneName, double speed);
    Task<> MoveAlpha(double target, double perSecond);

    QColor _color;
    bool _isFading = false;
};
