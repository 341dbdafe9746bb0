/*
 * Creates items from QML templates and drives the SceneComponents in them. Create builds an item
 * and hands it to Wake, which lists its components in `_components`. The frame loop's two signals
 * then walk that list, first for Start and later for Update. Destroy only retires components;
 * their entries are dropped when the next frame begins.
 */
#include "engine/scene/Stage.h"

#include "engine/nodes/SpriteRenderer.h"

#include <QCoreApplication>
#include <QQmlContext>

namespace {

// The object's own component comes first and its descendants follow depth first, so a parent is
// woken, started and retired before its children.
QList<SceneComponent*> ComponentsOf(QQuickItem* object)
{
    QList<SceneComponent*> components = FindDescendants<SceneComponent>(object);
    if (auto* own = qobject_cast<SceneComponent*>(object))
        components.prepend(own);
    return components;
}

} // namespace

Stage::Stage(QSize size)
{
    _qml.addImportPath(":/qt/qml");
    _window.resize(size);
    _window.contentItem()->setSize(size);
    _window.installEventFilter(this);

    connect(FrameLoop::Instance(), &FrameLoop::frameBegan, this, [this] {
        // Erasing is done before the walk, because it shifts the indices that ForEachComponent
        // counts on.
        std::erase_if(_components, [](const auto& component) { return !component || !component->IsLive(); });
        ForEachComponent(&SceneComponent::StartOnce);
    });
    connect(FrameLoop::Instance(), &FrameLoop::updating, this, [this] {
        ForEachComponent(&SceneComponent::RunFrame);
        // Cleared only after the updates, so a press that arrived between two frames is seen by
        // one whole pass of Update.
        _backKeyWentDown = false;
    });
}

Stage::~Stage()
{
    // Everything retires while every manager is still there.
    ForEachComponent(&SceneComponent::Retire);
    // Frees what Destroy has put off, which would otherwise wait for the event loop.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    qDeleteAll(_window.contentItem()->childItems());
}

QQuickItem* Stage::Load(QQmlComponent& scene)
{
    return Instantiate(&scene, _window.contentItem());
}

void Stage::Start(QQuickItem* object)
{
    for (SceneComponent* component : ComponentsOf(object))
        component->StartOnce();
}

void Stage::Destroy(QQuickItem* object)
{
    for (SceneComponent* component : ComponentsOf(object))
        component->Retire();
    object->setVisible(false);
    object->deleteLater();
}

bool Stage::TakesInput() const
{
    // A component that is enabled but still in phase Awake has its Start ahead of it. A disabled
    // one is not counted, or it would block input for as long as it stays inactive.
    return std::ranges::none_of(_components, [](const auto& component) {
        return component && component->_enabled && component->_phase == SceneComponent::Phase::Awake;
    });
}

QImage Stage::CaptureScreenshot()
{
    // Drawing a frame is what asks for the pictures in it.
    QImage screenshot = _window.grabWindow();
    // Each new drawing can ask for further pictures, so the window is grabbed again until
    // FinishAll returns false.
    while (SpriteRenderer::Instance()->FinishAll())
        screenshot = _window.grabWindow();
    return screenshot;
}

bool Stage::eventFilter(QObject*, QEvent* event)
{
    switch (event->type()) {
    case QEvent::KeyPress: {
        const int key = static_cast<QKeyEvent*>(event)->key();
        _backKeyWentDown |= key == Qt::Key_Escape || key == Qt::Key_Back;
        // The key is only noted here; false lets the window handle it as usual.
        return false;
    }
    // Without its press, a tap, hold or swipe has nothing to go on with.
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::TouchBegin:
        return !TakesInput();
    default:
        return false;
    }
}

QQuickItem* Stage::Create(QQmlComponent& original, QQuickItem* parent, const QMetaObject& type)
{
    if (!original.isReady())
        throw std::runtime_error(original.errorString().toStdString());

    // A layout of Qt 6.4 goes on using an item that has been destroyed, if a resize comes before the next frame.
    if (parent->inherits("QQuickLayout"))
        throw std::runtime_error("Copies of a template cannot go into a Layout; use a Column or a Grid.");

    QQmlContext* context = original.creationContext();
    // Between beginCreate and completeCreate the item gets its parents, so that its bindings
    // already find them when they are first evaluated. Until release, the unique_ptr deletes the
    // item if anything below throws.
    std::unique_ptr<QObject> made(original.beginCreate(context ? context : _qml.rootContext()));
    auto* object = qobject_cast<QQuickItem*>(made.get());
    if (object) {
        object->setParent(parent);
        object->setParentItem(parent);
    }
    original.completeCreate();
    if (original.isError())
        throw std::runtime_error(original.errorString().toStdString());
    // The cast of a null pointer is null, so a template whose root is no QQuickItem ends here too.
    if (!type.cast(object))
        throw std::runtime_error(std::string("The template must make a ") + type.className() + ".");

    made.release();
    Wake(object);
    return object;
}

void Stage::Wake(QQuickItem* object)
{
    for (SceneComponent* component : ComponentsOf(object)) {
        // Some may be past this phase: a copy made inside `object` during its completion was woken
        // by its own Create, and the descendants of a duplicate were retired along with it by
        // Destroy below.
        if (component->_phase != SceneComponent::Phase::Asleep)
            continue;
        if (const auto* singleton = dynamic_cast<Discardable*>(component); singleton && singleton->IsDuplicate()) {
            Destroy(component);
            continue;
        }
        // Listed before its Awake runs, so it stands ahead of components that Awake instantiates.
        _components.emplace_back(component);
        component->Wake();
    }
}

void Stage::ForEachComponent(void (SceneComponent::*step)())
{
    // By index, since a step can instantiate further components.
    for (size_t i = 0; i < _components.size(); ++i) {
        // The pointer is copied out first, because a step may grow the list and move its storage.
        // A component added during the Start pass is still reached by it; one added during the
        // Update pass is skipped by RunFrame, as it has not started.
        if (SceneComponent* component = _components[i])
            (component->*step)();
    }
}
