/*
 * Finds screens by member pointer and fills in those from deferred parts as they are built. Of
 * relies on the connections made in Awake: building a part signals Adopt, which writes its screens
 * into the fields that Of then checks again.
 */
#include "game/screens/UIManager.h"

#include "engine/scene/DeferredPart.h"
#include "engine/scene/Stage.h"

ViewController* UIManager::Of(Screen screen)
{
    UIManager* self = Instance();
    if (!(self->*screen)) {
        // Parts are built one at a time and only until the wanted field fills; the rest are left
        // as they are.
        for (DeferredPart* part : FindDescendants<DeferredPart>(self)) {
            part->Build();
            if (self->*screen)
                break;
        }
    }
    if (!(self->*screen))
        throw std::runtime_error("UIManager: the scene lacks a screen.");
    return self->*screen;
}

void UIManager::Awake()
{
    for (DeferredPart* part : FindDescendants<DeferredPart>(this))
        connect(part, &DeferredPart::built, this, &UIManager::Adopt);
}

void UIManager::Adopt(QQuickItem* part)
{
    QList<ViewController*> screens = FindDescendants<ViewController>(part);
    // The root of the part may be a screen itself, so it joins those found below it.
    if (auto* own = qobject_cast<ViewController*>(part))
        screens.prepend(own);
    const QMetaObject* type = metaObject();
    for (ViewController* screen : screens) {
        // A name that matches no property gives index -1 and an invalid property, so that screen
        // is passed over.
        const QMetaProperty field = type->property(type->indexOfProperty(screen->objectName().toUtf8()));
        if (field.isValid() && field.metaType() == QMetaType::fromType<ViewController*>())
            field.write(this, QVariant::fromValue(screen));
    }
}
