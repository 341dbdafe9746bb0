// Holds the popups that every app of ours has.
#pragma once

#include "services/engagement/events/EventsViewController.h"
#include "services/engagement/news/NewsViewController.h"

// Lets code reach the popups through the singleton. The scene has to supply all three, and this
// class only points to them: it neither creates nor deletes any.
class ToolsUIManager : public SceneComponent, public PersistentSingleton<ToolsUIManager> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(ViewController* rate MEMBER rate REQUIRED)
    Q_PROPERTY(NewsViewController* news MEMBER news REQUIRED)
    Q_PROPERTY(EventsViewController* events MEMBER events REQUIRED)

public:
    ViewController* rate = nullptr;
    NewsViewController* news = nullptr;
    EventsViewController* events = nullptr;
};
