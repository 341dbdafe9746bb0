// The window and everything in it. It creates scene objects, wakes their components in scene order, runs them on
// every frame and retires them before they go. A press reaches the scene only once every enabled component has had its
// first-frame step, so that no handler runs on a screen that has not prepared itself.
#pragma once

#include "engine/Singleton.h"
#include "engine/scene/SceneComponent.h"

#include <QPointer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickWindow>

class Stage : public QObject, public Singleton<Stage> {
    Q_OBJECT

public:
    explicit Stage(QSize size);
    ~Stage() override;

    QQuickWindow& Window() { return _window; }
    QQmlEngine& Qml() { return _qml; }

    // Loads a scene that fills the window. Raises when the scene is faulty or leaves a required field unset.
    QQuickItem* Load(QQmlComponent& scene);

    // A copy of a template under `parent`, awake and enabled. Raises when the template does not make a T.
    template <class T = QQuickItem>
    T* Instantiate(QQmlComponent* original, QQuickItem* parent)
    {
        return static_cast<T*>(Create(*original, parent, T::staticMetaObject));
    }

    // Starts the object's components now rather than on the next frame, for an object that is needed before then.
    void Start(QQuickItem* object);

    // Takes the object out of the scene at once and frees it when the current handler has returned.
    void Destroy(QQuickItem* object);

    template <class List>
    void DestroyAll(List& objects)
    {
        for (QQuickItem* object : std::exchange(objects, {}))
            Destroy(object);
    }

    // False from the moment a component is enabled until its first-frame step, which is at most until the next frame.
    bool TakesInput() const;

    // Whether the device's back key went down since the last frame.
    bool BackKeyWentDown() const { return _backKeyWentDown; }

    // What the window shows, once every picture in it has been drawn.
    QImage CaptureScreenshot();

private:
    bool eventFilter(QObject* watched, QEvent* event) override;

    QQuickItem* Create(QQmlComponent& original, QQuickItem* parent, const QMetaObject& type);
    void Wake(QQuickItem* object);
    void ForEachComponent(void (SceneComponent::*step)());

    QQmlEngine _qml;
    QQuickWindow _window;
    std::vector<QPointer<SceneComponent>> _components;
    bool _backKeyWentDown = false;
};

// Every T below `root`, depth first: each child, then that child's own descendants.
template <class T>
QList<T*> FindDescendants(const QQuickItem* root)
{
    QList<T*> found;
    const auto search = [&found](const QQuickItem* item, const auto& searchBelow) -> void {
        const QList<QQuickItem*> children = item->childItems();
        for (QQuickItem* child : children) {
            if (auto* match = qobject_cast<T*>(child))
                found.append(match);
            searchBelow(child, searchBelow);
        }
    };
    search(root, search);
    return found;
}
