// The real app with the real scene, off screen, driven by real input events. One process holds one phone at a time.
// A command that cannot be carried out raises std::runtime_error. SceneNames.h says how things are named.
#pragma once

#include "app/App.h"
#include "driver/OffScreen.h"
#include "driver/Recorder.h"
#include "driver/SceneNames.h"

class Phone {
public:
    // Starts the app. No frame has run yet.
    explicit Phone(const EngineOptions& options);

    // These scroll the node into view first, and fail when it is hidden, covered or not interactive.
    void Tap(const QString& name);
    void Hold(const QString& name, double seconds);
    // The direction is "left", "right", "up" or "down".
    void Swipe(const QString& name, const QString& direction);
    void Type(const QString& text);
    // Runs frames and the network until that node, or that screen, is shown and interactive; a button, a text field
    // or whatever else a tap is meant for, until a tap would reach it.
    void Await(const QString& name);
    // Await, then Tap.
    void Press(const QString& name);
    void Shot(const QString& file);

    // What is on screen, and what was played, logged and opened since the last look.
    Json Look();
    QStringList Screens() const;
    bool Shows(const QString& name) const;
    QString Text(const QString& name) const;
    QQuickItem* Node(const QString& name) const;
    // Where a finger would press the node, scrolled into view; none when it cannot be pressed.
    std::optional<QPoint> PressPoint(QQuickItem* node) const;

    Recorder recorded;
    // The names of the analytics events.
    QStringList events;

private:
    std::optional<QPoint> FindPressPoint(const QString& name) const;
    QPoint RequirePressPoint(const QString& name) const;
    bool IsReady(const QString& name) const;

    App _app;
    QQuickWindow* _window;
};
