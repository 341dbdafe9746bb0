// Logs an event that the scene sets up whenever the button that it was placed in is tapped.
#pragma once

#include "engine/scene/SceneComponent.h"

class UIButtonEventData : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString key MEMBER key REQUIRED)
    Q_PROPERTY(QString value MEMBER value REQUIRED)

public:
    QString key;
    QString value;
};

class UIButtonAnalitycsEvent : public SceneComponent {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString eventIdentifier MEMBER eventIdentifier)
    Q_PROPERTY(QString screenName MEMBER screenName)
    Q_PROPERTY(QQmlListProperty<UIButtonEventData> eventDataList READ EventDataList)

private:
    void Awake() override;
    void OnButtonClick();
    QQmlListProperty<UIButtonEventData> EventDataList() { return {this, &eventDataList}; }

    QString eventIdentifier;
    QString screenName;
    QList<UIButtonEventData*> eventDataList;
};
