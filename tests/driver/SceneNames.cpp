/*
 * Reads names and press targets out of the live item tree. ScreenOwners finds the objects whose
 * view is shown, and NodeCollector walks down from each of them, naming nodes by field, list
 * position and objectName. PressReceiver searches the same tree from front to back for the item
 * that a press would reach. Nothing is cached between calls, so results hold only until the scene
 * changes.
 */
#include "driver/SceneNames.h"

#include "engine/nodes/TextNode.h"
#include "engine/scene/Stage.h"

#include <QQmlListReference>

namespace {

QQuickItem* Root()
{
    return Stage::Instance()->Window().contentItem();
}

QQuickItem* ViewOf(const QQuickItem* item)
{
    return item->objectName().isEmpty() ? nullptr : item->property("view").value<QQuickItem*>();
}

// The class that C++ declares, without what QML added to it.
const QMetaObject* NativeType(const QObject* object)
{
    // QML derives classes with names such as TileButton_QMLTYPE_5; climbing past them reaches
    // TileButton.
    const QMetaObject* type = object->metaObject();
    while (QByteArray(type->className()).contains("_QML"))
        type = type->superClass();
    return type;
}

QList<QQuickItem*> MembersOf(const QVariant& field)
{
    QList<QQuickItem*> members;
    if (QByteArray(field.typeName()).startsWith("QQmlListProperty")) {
        const QQmlListReference list(field);
        for (qsizetype i = 0; i < list.count(); ++i)
            members.append(qobject_cast<QQuickItem*>(list.at(i)));
    } else if (QByteArray(field.typeName()).startsWith("QList")) {
        for (const QVariant& member : field.value<QVariantList>())
            members.append(qobject_cast<QQuickItem*>(member.value<QObject*>()));
    }
    // Nulls and objects that are not items drop out before numbering: of a list a, null, b, the
    // members become 0 and 1.
    members.removeAll(nullptr);
    return members;
}

bool IsTile(const QObject* object)
{
    return object->inherits("TileButton");
}

class NodeCollector {
public:
    // Fields come first, because they fill _listMembers; the loop over the children then skips
    // those items, which already have numbered names. A child with a view of its own is a screen
    // and is collected under its own name. A child without a name adds no node, but its children
    // are still visited, with the same prefix.
    void Collect(const QString& prefix, QQuickItem* owner)
    {
        if (qobject_cast<SceneComponent*>(owner))
            CollectFields(prefix, owner);
        for (QQuickItem* child : owner->childItems()) {
            if (_listMembers.contains(child) || ViewOf(child) || !child->isVisible())
                continue;
            Add(prefix + child->objectName(), child);
            Collect(prefix, child);
        }
    }

    QList<Named> nodes;

private:
    void CollectFields(const QString& prefix, QQuickItem* component)
    {
        const QMetaObject* type = NativeType(component);
        // Starts after the properties that SceneComponent has or inherits, which leaves those
        // declared by the classes derived from it.
        for (int i = SceneComponent::staticMetaObject.propertyCount(); i < type->propertyCount(); ++i) {
            const QString name = prefix + type->property(i).name();
            const QVariant field = type->property(i).read(component);
            if (auto* item = qobject_cast<QQuickItem*>(field.value<QObject*>()))
                Add(name, item);
            // The fields of a tile are named through it, as "screen/tile/field". Requiring the
            // tile to lie inside the component means that the recursion only goes down the tree,
            // so a reference back to an outer tile cannot make it endless.
            if (auto* part = qobject_cast<SceneComponent*>(field.value<QObject*>());
                part && component->isAncestorOf(part) && IsTile(part))
                CollectFields(name + '/', part);
            for (int index = 0; QQuickItem * member : MembersOf(field)) {
                const QString memberName = name + '/' + QString::number(index++);
                _listMembers.insert(member);
                Add(memberName, member);
                Collect(memberName + '/', member);
            }
        }
    }

    void Add(const QString& name, QQuickItem* item)
    {
        // A name that ends in a slash comes from an item without an objectName.
        if (!name.endsWith('/') && IsShown(item))
            nodes.append({name, item});
    }

    QSet<QQuickItem*> _listMembers;
};

// Most of the scene is hidden at any time, and is not walked through.
QList<QQuickItem*> ScreenOwners(const QQuickItem* below = Root())
{
    QList<QQuickItem*> owners;
    for (QQuickItem* child : below->childItems()) {
        if (!child->isVisible())
            continue;
        if (const QQuickItem* view = ViewOf(child); view && IsShown(view))
            owners.append(child);
        // The search goes on below an owner, so a screen nested in another is found too, after the
        // outer one.
        owners.append(ScreenOwners(child));
    }
    return owners;
}

// Returns the frontmost item under the point that accepts mouse buttons, or null. A hidden or
// disabled item shuts out its whole subtree. One that clips does so only for points outside it;
// without clipping, children may be hit beyond their parent's box.
QQuickItem* PressReceiver(QQuickItem* item, QPointF point)
{
    const bool isInside = item->contains(item->mapFromScene(point));
    if (!item->isVisible() || !item->isEnabled() || (item->clip() && !isInside))
        return nullptr;

    QList<QQuickItem*> backToFront = item->childItems();
    // Equal z keeps the order of the children, where the later lies on top. Children a, b, c with
    // z 0, 1, 0 sort to a, c, b, and are tried as b, c, a.
    std::ranges::stable_sort(backToFront, {}, &QQuickItem::z);
    for (auto child = backToFront.rbegin(); child != backToFront.rend(); ++child) {
        if (QQuickItem* receiver = PressReceiver(*child, point))
            return receiver;
    }
    // A text asks for presses only to look for links in itself.
    return isInside && item->acceptedMouseButtons() && !item->inherits("QQuickText") ? item : nullptr;
}

} // namespace

QList<Named> VisibleScreens()
{
    QList<Named> screens;
    for (const QQuickItem* owner : ScreenOwners())
        screens.append({owner->objectName(), ViewOf(owner)});
    return screens;
}

QList<Named> ShownNodes()
{
    NodeCollector collector;
    for (QQuickItem* owner : ScreenOwners())
        collector.Collect(owner->objectName() + '/', owner);
    return collector.nodes;
}

bool IsShown(const QQuickItem* item)
{
    // Opacity is checked on each ancestor, since it multiplies down the tree and a single 0 hides
    // everything below.
    for (; item; item = item->parentItem()) {
        if (!item->isVisible() || item->opacity() == 0)
            return false;
    }
    return true;
}

QQuickItem* PressReceiverAt(QPointF point)
{
    return Root()->contains(point) ? PressReceiver(Root(), point) : nullptr;
}

bool TakesPressAt(QQuickItem* item, QPointF point)
{
    return PressReceiver(item, point) != nullptr;
}

QQuickItem* FlickableAround(const QQuickItem* item)
{
    QQuickItem* around = item->parentItem();
    while (around && !around->inherits("QQuickFlickable"))
        around = around->parentItem();
    return around;
}

bool IsClipped(const QQuickItem* item)
{
    // Only a text node whose first child is a Qt Text item is measured; anything else counts as
    // not clipped.
    const QQuickItem* face = qobject_cast<const PlainTextNode*>(item) ? item->childItems().value(0) : nullptr;
    if (!face || !face->inherits("QQuickText"))
        return false;
    const QSizeF text(face->property("contentWidth").toReal(), face->property("contentHeight").toReal());
    const QQuickItem* flickable = FlickableAround(item);
    // Inside a flickable the bounds are those of its whole content, so a text that is merely
    // scrolled out of view is not reported.
    const QQuickItem* area = flickable ? flickable->property("contentItem").value<QQuickItem*>() : Root();
    const QPointF middle = item->mapToItem(area, item->boundingRect().center());
    const QSizeF half = QSizeF(text.width(), item->height()) / 2;
    // One pixel of slack absorbs rounding. In an area 400 wide, a text 200 wide may have its
    // middle anywhere from 99 to 301.
    const bool leavesArea = middle.y() < half.height() - 1 || middle.y() > area->height() - half.height() + 1
        || middle.x() < half.width() - 1 || middle.x() > area->width() - half.width() + 1;
    return text.width() > item->width() + 1 || text.height() > item->height() + 1 || leavesArea;
}
