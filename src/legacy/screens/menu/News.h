// The menu's news banner, which is shown until this version of the news has been read.
#pragma once

#include "engine/scene/SceneComponent.h"

namespace Legacy {

class News : public SceneComponent {
    Q_OBJECT
    QML_NAMED_ELEMENT(LegacyNews)
    Q_PROPERTY(int version MEMBER Version)
    Q_PROPERTY(QQuickItem* container MEMBER Container REQUIRED)
    Q_PROPERTY(QString newsPreferenceKey MEMBER NewsPreferenceKey)

public:
    Q_INVOKABLE void OnRead();

private:
    void Start() override;

    int Version = 1;
    QQuickItem* Container = nullptr;
    QString NewsPreferenceKey;
};

} // namespace Legacy
