// The log's recent lines as one text, for the in-app log viewer. It follows the log only while it is enabled.
#pragma once

#include "engine/scene/SceneComponent.h"

class DebugConsole : public SceneComponent {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString text READ Text NOTIFY textChanged)

public:
    const QString& Text() const { return _text; }

signals:
    void textChanged();

private:
    void OnEnable() override;
    void OnDisable() override { disconnect(_following); }
    void Refresh();

    QString _text;
    QMetaObject::Connection _following;
};
