// Something to tap. It calls its handler from C++, with no script in between, so that an error which escapes the
// handler can be logged.
#pragma once

#include <QMetaMethod>
#include <QQuickItem>

class Button : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    // The invokable method that a tap calls, which is also the button's name. A handler with a parameter is given the
    // nearest object of that type: the button, a component in it, or an object around it.
    Q_PROPERTY(QString handler MEMBER _handler)
    // Whose method it is; by default the nearest object around the button that has one of that name.
    Q_PROPERTY(QObject* target MEMBER _target)
    Q_PROPERTY(bool interactable READ IsInteractable WRITE SetInteractable NOTIFY interactableChanged)
    Q_PROPERTY(bool pressed READ IsPressed NOTIFY pressedChanged)

public:
    Button();

    bool IsInteractable() const { return _interactable; }
    void SetInteractable(bool interactable);
    // From pointer down until the pointer goes up or leaves.
    bool IsPressed() const { return _pressed; }

    // What a tap does; assistive technology calls it too.
    Q_INVOKABLE void Click();

signals:
    void clicked();
    void interactableChanged();
    void pressedChanged();

private:
    struct Call {
        QObject* receiver;
        QMetaMethod method;
    };

    void componentComplete() override;
    void mousePressEvent(QMouseEvent*) override { SetPressed(_interactable); }
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent*) override;
    void mouseUngrabEvent() override { SetPressed(false); }

    void SetPressed(bool pressed);
    std::optional<Call> FindHandler() const;
    QObject* FindArgument(const QMetaObject& type);
    void CallHandler();

    QString _handler;
    QObject* _target = nullptr;
    bool _interactable = true;
    bool _pressed = false;
};
