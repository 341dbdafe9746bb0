/*
 * Turns a press and release inside the button into a clicked signal and a call to the named
 * handler. The mouse events keep _pressed, and a release that finds it set goes on to Click. The
 * handler is looked up by name through Qt's meta-objects at each click, so a changed target or
 * parent takes effect at once.
 */
#include "engine/nodes/Button.h"

#include "engine/Log.h"
#include "engine/scene/Stage.h"

#include <QQmlInfo>

namespace {

QMetaMethod MethodNamed(const QObject* object, const QByteArray& name)
{
    const QMetaObject* type = object->metaObject();
    // Runs backwards so that the most derived class wins, and stops before the methods that
    // QQuickItem and QObject declare.
    for (int i = type->methodCount() - 1; i >= QQuickItem::staticMetaObject.methodCount(); --i) {
        if (type->method(i).name() == name)
            return type->method(i);
    }
    return {};
}

} // namespace

Button::Button()
{
    setAcceptedMouseButtons(Qt::LeftButton);
}

void Button::SetInteractable(bool interactable)
{
    if (std::exchange(_interactable, interactable) != interactable)
        emit interactableChanged();
}

void Button::Click()
{
    if (!_interactable || !isEnabled() || !isVisible())
        return;
    Guarded([this] {
        emit clicked();
        CallHandler();
    });
}

void Button::componentComplete()
{
    QQuickItem::componentComplete();
    if (_handler.isEmpty())
        return;
    if (objectName().isEmpty())
        setObjectName(_handler);
    // Only a check, to report a wrong name at load rather than at the first tap.
    if (!FindHandler())
        qmlWarning(this) << "Nothing has the handler " << _handler << "; make it Q_INVOKABLE or set the target.";
}

void Button::mouseMoveEvent(QMouseEvent* event)
{
    // Moving back in does not press again, so a release there does nothing.
    if (!contains(event->position()))
        SetPressed(false);
}

void Button::mouseReleaseEvent(QMouseEvent*)
{
    if (!_pressed)
        return;
    SetPressed(false);
    Click();
}

void Button::SetPressed(bool pressed)
{
    if (std::exchange(_pressed, pressed) != pressed)
        emit pressedChanged();
}

std::optional<Button::Call> Button::FindHandler() const
{
    const QByteArray name = _handler.toLatin1();
    if (_target) {
        const QMetaMethod method = MethodNamed(_target, name);
        return method.isValid() ? std::optional(Call{_target, method}) : std::nullopt;
    }
    for (QQuickItem* around = parentItem(); around; around = around->parentItem()) {
        if (const QMetaMethod method = MethodNamed(around, name); method.isValid())
            return Call{around, method};
    }
    return std::nullopt;
}

QObject* Button::FindArgument(const QMetaObject& type)
{
    for (QQuickItem* inside : FindDescendants<QQuickItem>(this)) {
        if (type.cast(inside))
            return inside;
    }
    // Null when nothing fits, and the handler is then called with null.
    QQuickItem* around = this;
    while (around && !type.cast(around))
        around = around->parentItem();
    return around;
}

void Button::CallHandler()
{
    const std::optional<Call> call = _handler.isEmpty() ? std::nullopt : FindHandler();
    if (!call)
        return;
    const bool takesObject = call->method.parameterCount() > 0;
    QObject* argument = takesObject ? FindArgument(*call->method.parameterMetaType(0).metaObject()) : nullptr;
    // The first slot would receive a return value; the second points to the argument. So a handler
    // takes at most one parameter, a pointer to a QObject class.
    void* arguments[] = {nullptr, &argument};
    QMetaObject::metacall(call->receiver, QMetaObject::InvokeMetaMethod, call->method.methodIndex(), arguments);
}
