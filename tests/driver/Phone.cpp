/*
 * Turns names of nodes into mouse events on the stage's window, and reports what the scene shows.
 * Tap, Hold and Swipe get their point from RequirePressPoint, which fails with a reason when
 * PressPoint finds none for any node of that name. Await runs frames until IsReady, which relies
 * on the same PressPoint, so Press can tap right after it. Look returns the nodes and empties the
 * lists of sounds, events and links that have gathered since.
 */
#include "driver/Phone.h"

#include "engine/nodes/Button.h"
#include "engine/nodes/TextNode.h"
#include "engine/scene/Stage.h"
#include "services/analytics/AnalyticsManager.h"

#include <QTest>

namespace {

constexpr int SwipeSteps = 8;
constexpr int SwipeStepLength = 15;
// A finger presses a node in its middle, or near its top, since the middle may belong to a control that lies on it.
constexpr std::array PressHeights{0.5, 0.15};

[[noreturn]] void Fail(const QString& why)
{
    throw std::runtime_error(why.toStdString());
}

QList<QQuickItem*> ItemsNamed(const QString& name, const QList<Named>& among)
{
    QList<QQuickItem*> items;
    for (const Named& each : among) {
        if (each.name == name)
            items.append(each.item);
    }
    return items;
}

// While the stage takes no input, nothing counts as interactive. Qt's isEnabled already includes
// the ancestors; a Button must also agree itself.
bool IsInteractive(const QQuickItem* item)
{
    const auto* button = qobject_cast<const Button*>(item);
    return Stage::Instance()->TakesInput() && item->isEnabled() && (!button || button->IsInteractable());
}

QPoint PressSpot(const QQuickItem* node, qreal height)
{
    return node->mapToScene({node->width() / 2, node->height() * height}).toPoint();
}

// A button, a text field or anything else that a tap is meant for, unlike a text or a picture.
bool TakesPresses(QQuickItem* node)
{
    // A button counts even while it is disabled or covered, so that IsReady goes on waiting for a
    // press point.
    if (qobject_cast<const Button*>(node))
        return true;
    // What lies at its press spots depends on its layout, which a node that has just been shown may not have yet.
    OffScreen::Draw();
    const auto takesPressAt = [node](qreal height) { return TakesPressAt(node, PressSpot(node, height)); };
    return std::ranges::any_of(PressHeights, takesPressAt);
}

void ScrollIntoView(const QQuickItem* item)
{
    QQuickItem* flickable = FlickableAround(item);
    if (!flickable)
        return;
    const QRectF box = item->mapRectToItem(flickable, item->boundingRect());
    // How far the content must move. In a flickable 600 high, an item from 650 to 700 gives 100,
    // one whose top is at -40 gives -40, and one fully in view gives 0. Only vertical scrolling is
    // handled.
    const qreal overhang = box.top() < 0 ? box.top() : std::max(0.0, box.bottom() - flickable->height());
    // A flick still under way would carry the content on from the position set below.
    QMetaObject::invokeMethod(flickable, "cancelFlick");
    flickable->setProperty("contentY", flickable->property("contentY").toReal() + overhang);
}

Json Drain(QStringList& list)
{
    // The exchange leaves the list empty, so an entry is reported by one look and not by the next.
    const QStringList taken = std::exchange(list, {});
    return std::vector<QString>(taken.begin(), taken.end());
}

} // namespace

// Members are built in the order of their declaration: recorded stands before _app, so the
// recorder exists when the engine starts, and _window comes after _app, because the stage is asked
// for its window. Keep that order in the header.
Phone::Phone(const EngineOptions& options)
    : _app(options)
    , _window(&Stage::Instance()->Window())
{
    recorded.Listen();
    QObject::connect(AnalyticsManager::Instance(), &AnalyticsManager::eventLogged,
                     [this](const QString& name) { events.append(name); });
    _window->show();
    QCoreApplication::processEvents();
}

void Phone::Tap(const QString& name)
{
    QTest::mouseClick(_window, Qt::LeftButton, {}, RequirePressPoint(name));
}

void Phone::Hold(const QString& name, double seconds)
{
    // The point is found once and used for the release too, even if the node moves during the
    // frames between.
    const QPoint point = RequirePressPoint(name);
    QTest::mousePress(_window, Qt::LeftButton, {}, point);
    OffScreen::Advance(seconds);
    QTest::mouseRelease(_window, Qt::LeftButton, {}, point);
}

void Phone::Swipe(const QString& name, const QString& direction)
{
    static const QHash<QString, QPoint> directions{
        {"left", {-1, 0}}, {"right", {1, 0}}, {"up", {0, -1}}, {"down", {0, 1}}};
    if (!directions.contains(direction))
        Fail("No such direction: " + direction);

    QPoint point = RequirePressPoint(name);
    QTest::mousePress(_window, Qt::LeftButton, {}, point);
    // The finger travels up to 8 steps of 15 pixels, 120 in all, with a frame after each move.
    for (int step = 0; step < SwipeSteps; ++step) {
        point += directions[direction] * SwipeStepLength;
        // Keeps the finger inside the window: a swipe to the left from x = 100 reaches 10 after
        // six steps, then stays at 1 for the last two.
        point = {std::clamp(point.x(), 1, _window->width() - 1), std::clamp(point.y(), 1, _window->height() - 1)};
        QTest::mouseMove(_window, point, 16);
        OffScreen::Step();
    }
    QTest::mouseRelease(_window, Qt::LeftButton, {}, point);
}

void Phone::Type(const QString& text)
{
    // Qt's key codes for Latin letters are those of the capitals, so "a" is sent as Key_A with the
    // text "a". The keys go to the window, hence to the item that has focus; tap a text field
    // first.
    for (const QChar character : text)
        QTest::sendKeyEvent(QTest::Click, _window, Qt::Key(character.toUpper().unicode()), character, {});
}

void Phone::Await(const QString& name)
{
    if (!OffScreen::RunUntil([&] { return IsReady(name); }))
        Fail(name + " did not become ready; on screen: " + Screens().join(", "));
}

void Phone::Press(const QString& name)
{
    Await(name);
    Tap(name);
}

void Phone::Shot(const QString& file)
{
    if (!Stage::Instance()->CaptureScreenshot().save(file, "PNG"))
        Fail("Cannot write " + file);
}

Json Phone::Look()
{
    // Brings layouts up to date, since the clipping test below measures sizes and positions.
    OffScreen::Draw();
    Json nodes = Json::array();
    for (const auto& [name, item] : ShownNodes()) {
        const auto* label = qobject_cast<PlainTextNode*>(item);
        nodes.push_back({{"name", name},
                         {"text", label ? label->Text() : item->property("accessibleName").toString()},
                         {"enabled", IsInteractive(item)},
                         {"clipped", IsClipped(item)}});
    }
    QStringList screens = Screens();
    return {{"screens", Drain(screens)},
            {"nodes", nodes},
            {"sounds", Drain(recorded.sounds)},
            {"events", Drain(events)},
            {"urls", Drain(recorded.urls)}};
}

QStringList Phone::Screens() const
{
    QStringList names;
    for (const Named& screen : VisibleScreens())
        names.append(screen.name);
    return names;
}

bool Phone::Shows(const QString& name) const
{
    // A slash marks the name of a node; without one it is the name of a screen.
    return !ItemsNamed(name, name.contains('/') ? ShownNodes() : VisibleScreens()).isEmpty();
}

QString Phone::Text(const QString& name) const
{
    return Node(name)->property("text").toString();
}

QQuickItem* Phone::Node(const QString& name) const
{
    // Where several nodes share the name, the first one found is taken, whether it can be pressed
    // or not.
    QQuickItem* node = ItemsNamed(name, ShownNodes()).value(0);
    if (!node)
        Fail(name + " is not shown; on screen: " + Screens().join(", "));
    return node;
}

// Beyond finding a point, this changes the scene: it draws and may scroll. The layout must be
// current before scrolling, and scrolling must come before the hit tests, because both press spots
// are computed from where the node then lies.
std::optional<QPoint> Phone::PressPoint(QQuickItem* node) const
{
    if (!IsInteractive(node))
        return std::nullopt;
    OffScreen::Draw();
    ScrollIntoView(node);

    for (const qreal height : PressHeights) {
        const QPoint point = PressSpot(node, height);
        const QQuickItem* receiver = PressReceiverAt(point);
        // The press may land on the node, on something inside it, or on something around it, as
        // when a label lies in a button that takes the press. Any other receiver covers the node
        // at this spot, and the next height is tried.
        if (receiver && IsInteractive(receiver)
            && (receiver == node || node->isAncestorOf(receiver) || receiver->isAncestorOf(node)))
            return point;
    }
    return std::nullopt;
}

std::optional<QPoint> Phone::FindPressPoint(const QString& name) const
{
    // With several nodes of one name, the first that can be pressed wins, so a covered one does
    // not hide a free one. Candidates tried before it may have been scrolled too.
    for (QQuickItem* node : ItemsNamed(name, ShownNodes())) {
        if (const std::optional<QPoint> point = PressPoint(node))
            return point;
    }
    return std::nullopt;
}

QPoint Phone::RequirePressPoint(const QString& name) const
{
    const std::optional<QPoint> point = FindPressPoint(name);
    // Asked first, because a stage without input makes every node look not interactive, and the
    // message below would blame the node. If no node has the name, Node raises its own error
    // there.
    if (!point && !Stage::Instance()->TakesInput())
        Fail(name + " is not interactive before the next frame, when what was just shown starts");
    if (!point)
        Fail(name + (IsInteractive(Node(name)) ? " is covered" : " is not interactive"));
    return *point;
}

bool Phone::IsReady(const QString& name) const
{
    // A screen, or a node that is only looked at, is ready once it is shown and interactive; what a tap is meant for,
    // once a tap would reach it.
    const bool isNode = name.contains('/');
    const QList<QQuickItem*> items = ItemsNamed(name, isNode ? ShownNodes() : VisibleScreens());
    // One match that is ready is enough.
    return std::ranges::any_of(items, [&](QQuickItem* item) {
        return isNode && TakesPresses(item) ? PressPoint(item).has_value() : IsInteractive(item);
    });
}
