// The names by which the driver knows what is on screen, read from the scene itself.
//
// A screen is a named object with a `view`. Its nodes are "screen/name": a node held by a field has the field's name,
// a list's members are "list/0" and their fields "list/0/field", and any node also answers to its objectName, which
// for a button is its handler and for a translated label its key.
#pragma once

#include <QQuickItem>

struct Named {
    QString name;
    QQuickItem* item;
};

// The views of the screens and popups that can be seen.
QList<Named> VisibleScreens();
// The nodes that can be seen on them. A name can stand for several nodes, and a node can have several names.
QList<Named> ShownNodes();

bool IsShown(const QQuickItem* item);
// The item that a press at this point of the window goes to, if any.
QQuickItem* PressReceiverAt(QPointF point);
// Whether the item, or something in it, would take a press at this point of the window if nothing lay on it.
bool TakesPressAt(QQuickItem* item, QPointF point);
// The scrolling area around the item, if any.
QQuickItem* FlickableAround(const QQuickItem* item);
// Whether a text is cut off, leaves its box or leaves the window.
bool IsClipped(const QQuickItem* item);
