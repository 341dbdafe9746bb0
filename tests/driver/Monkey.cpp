/*
 * Plays the game with random simulated input and throws as soon as a check fails. Play repeats a
 * gesture, a check and a wait, while Reach steers towards given buttons by pressing the first
 * listed one it finds. Random choices come from one generator, seeded in the constructor. What is
 * done goes into a short history, which Fail adds to its message.
 */
#include "driver/Monkey.h"

#include "engine/nodes/Button.h"
#include "engine/scene/Stage.h"

#include <QTest>

namespace {

constexpr int RememberedSteps = 25;
// Enough for the cards of ten players, and for a request to time out.
constexpr int LongestRoute = 500;

bool IsPopup(const Named& screen)
{
    // The walk up the base classes also finds types derived from a popup. Only the start of the
    // name is compared, since Qt appends a suffix to the class names of QML types.
    for (const QMetaObject* type = screen.item->metaObject(); type; type = type->superClass()) {
        if (QByteArray(type->className()).startsWith("PopupView"))
            return true;
    }
    return screen.name == "DebugPopup";
}

// The members of a list share one name, so that a long list draws no more taps than a single button.
QMap<QString, QList<QQuickItem*>> ControlsByName()
{
    QMap<QString, QList<QQuickItem*>> controls;
    for (const auto& [screen, view] : VisibleScreens()) {
        for (QQuickItem* button : FindDescendants<Button>(view)) {
            if (button->isVisible())
                controls[screen + '/' + button->objectName()].append(button);
        }
    }
    return controls;
}

QString Describe(QPoint point)
{
    return QString("%1,%2").arg(point.x()).arg(point.y());
}

} // namespace

Monkey::Monkey(Phone& phone, quint32 seed)
    : _phone(phone)
    , _window(&Stage::Instance()->Window())
    , _random(seed)
{
}

void Monkey::Play(int steps)
{
    for (; steps > 0; --steps) {
        Gesture();
        Check();
        Wait();
    }
}

void Monkey::GoHome()
{
    // Earlier names win when several can be pressed, so "close" is tried before "OnBack", and
    // "OnNext" comes last.
    Reach({"home/OnPlay", "Menu/OnPlay"},
          {"close", "Dismiss", "OnNotNow", "OnLater", "OnNegativeFeedback", "OnClosePromotion", "OnNewGame",
           "OnLocalWin", "OnBack", "Skip", "OnNext"});
}

void Monkey::Reach(const QStringList& goals, const QStringList& buttons)
{
    Note("heading for " + goals.first());
    for (int turn = 0; turn < LongestRoute; ++turn) {
        // Each turn first lets 3 x 0.2 s pass, so the limit of 500 turns amounts to 300 s of game
        // time.
        RunFrames(3, 0.2);
        if (FirstPressable(goals))
            return;
        // When it takes long, the first choice may be a button that does nothing.
        const qsizetype skipped = turn < LongestRoute / 10 ? 0 : _random.bounded(buttons.size() + 1);
        // From turn 50 on, a random number of names is dropped from the front. When all are
        // dropped, the turn only waits.
        if (const std::optional<QPoint> point = FirstPressable(buttons.mid(skipped)))
            Tap(*point);
    }
    Fail(goals.first() + " cannot be reached");
}

void Monkey::Gesture()
{
    const int kind = _random.bounded(100);
    // Five targets in six are controls. The target is drawn before the kind is looked at, so a
    // control counts as chosen even when keys or a resize follow.
    const QPoint point = _random.bounded(6) ? AnyControl() : AnyPoint();
    // Of 100 gestures about 55 are taps, 15 double taps, 10 holds, 10 drags, 8 typing and 2
    // resizes.
    if (kind < 55) {
        Tap(point);
    } else if (kind < 70) {
        Tap(point);
        // With 0 frames drawn, the second tap lands before the game has taken a step.
        RunFrames(_random.bounded(4), 0.05);
        Tap(_random.bounded(2) ? point : AnyControl());
    } else if (kind < 80) {
        Hold(point);
    } else if (kind < 90) {
        Drag(point, AnyPoint());
    } else if (kind < 98) {
        Type();
    } else {
        // The upper bound is exclusive: the width ends at 899 and the height at 999.
        const int width = _random.bounded(_window->minimumWidth(), 900);
        _window->resize(width, _random.bounded(_window->minimumHeight(), 1000));
        Note("resize to " + Describe({width, _window->height()}));
    }
}

void Monkey::Wait()
{
    // One wait in a hundred draws up to 399 frames of 1 s; the others have at most 4 frames.
    const int kind = _random.bounded(100);
    // The longest outlasts a countdown.
    const int frames = kind == 0 ? _random.bounded(400) : _random.bounded(5);
    const double seconds = kind < 10 ? 1 : kind < 70 ? 0.25 : kind < 85 ? 0.05 : FrameLoop::FrameDuration;
    Note(QString("wait %1 x %2 s").arg(frames).arg(seconds));
    RunFrames(frames, seconds);
}

void Monkey::Tap(QPoint point)
{
    Note("tap " + Describe(point));
    QTest::mouseClick(_window, Qt::LeftButton, {}, point);
}

void Monkey::Drag(QPoint from, QPoint to)
{
    Note("drag " + Describe(from) + " to " + Describe(to));
    const int moves = _random.bounded(2, 7);
    QTest::mousePress(_window, Qt::LeftButton, {}, from);
    for (int move = 1; move <= moves; ++move) {
        // The last move lands on the end point: from 0 to 100 in 4 moves it passes 25, 50, 75 and
        // 100. The frame after each move lets the game follow the path.
        QTest::mouseMove(_window, from + (to - from) * move / moves, 16);
        RunFrames(1, FrameLoop::FrameDuration);
    }
    QTest::mouseRelease(_window, Qt::LeftButton, {}, to);
}

void Monkey::Hold(QPoint point)
{
    Note("hold " + Describe(point));
    QTest::mousePress(_window, Qt::LeftButton, {}, point);
    // One to five frames, so the press lasts 0.3 to 1.5 s of game time.
    RunFrames(_random.bounded(1, 6), 0.3);
    QTest::mouseRelease(_window, Qt::LeftButton, {}, point);
}

void Monkey::Type()
{
    // Tab is listed twice and so comes up twice as often as each of the others.
    constexpr std::array keys{Qt::Key_Tab,    Qt::Key_Tab,  Qt::Key_Backtab,   Qt::Key_Return, Qt::Key_Space,
                              Qt::Key_Escape, Qt::Key_Back, Qt::Key_Backspace, Qt::Key_Right};
    // Besides plain letters and digits there are a space, a quote, a brace and letters outside
    // ASCII, one of them from a right-to-left script.
    const QString letters = "K7m2Qx \"{ßЖم";
    for (int count = _random.bounded(1, 8); count > 0; --count) {
        if (_random.bounded(2)) {
            const Qt::Key key = keys[_random.bounded(static_cast<int>(keys.size()))];
            Note("key " + QKeySequence(key).toString());
            QTest::keyClick(_window, key);
        } else {
            _phone.Type(letters[_random.bounded(letters.size())]);
        }
    }
}

// Qt's test events take 0,0 for "the middle".
QPoint Monkey::AnyPoint()
{
    const int x = _random.bounded(1, _window->width());
    return {x, _random.bounded(1, _window->height())};
}

// It favours what it has tried least, and also aims at controls that are covered or on their way in or out.
QPoint Monkey::AnyControl()
{
    const auto controls = ControlsByName();
    if (controls.isEmpty())
        return AnyPoint();
    QStringList names = controls.keys();
    std::ranges::shuffle(names, _random);
    // One time in three the least tried names come first. The sort is stable, so names tried
    // equally often keep their shuffled order, and a name never tried counts as 0.
    if (_random.bounded(3) == 0)
        std::ranges::stable_sort(names, {}, [this](const QString& name) { return _timesChosen.value(name); });

    const QList<QQuickItem*> members = controls[names.first()];
    QQuickItem* control = members[_random.bounded(members.size())];
    ++_timesChosen[names.first()];
    Note("aim at " + names.first());
    // A control without a point to press is aimed at by its centre, which may lie outside the
    // window; the check below then takes a random point instead.
    const QPoint point =
        _phone.PressPoint(control).value_or(control->mapToScene(control->boundingRect().center()).toPoint());
    return QRect(1, 1, _window->width() - 1, _window->height() - 1).contains(point) ? point : AnyPoint();
}

std::optional<QPoint> Monkey::FirstPressable(const QStringList& names)
{
    const QList<Named> nodes = ShownNodes();
    // The names form the outer loop, so their order decides, not the order of the nodes on screen.
    for (const QString& name : names) {
        for (const Named& node : nodes) {
            // A name fits in full or without its screen: both "settings/OnBack" and "OnBack" find
            // the same node.
            if (node.name != name && node.name.section('/', 1) != name)
                continue;
            if (const std::optional<QPoint> point = _phone.PressPoint(node.item)) {
                Note("found " + node.name);
                return point;
            }
        }
    }
    return std::nullopt;
}

void Monkey::RunFrames(int count, double seconds)
{
    for (; count > 0; --count) {
        // Checking after each frame catches a fault that shows only briefly within a longer wait.
        OffScreen::Step(seconds);
        Check();
    }
}

// Fails on two full screens at once, on a Qt warning or on an unhandled error. The recorded errors
// are emptied on the way, so each is judged once.
void Monkey::Check()
{
    QStringList fullScreens;
    for (const Named& screen : VisibleScreens()) {
        screensSeen.insert(screen.name);
        if (!IsPopup(screen))
            fullScreens.append(screen.name);
    }
    // Popups are not counted, and having no full screen passes.
    if (fullScreens.size() > 1)
        Fail("Two full screens at once");
    if (!_phone.recorded.qtWarnings.isEmpty())
        Fail(_phone.recorded.qtWarnings.first());
    // Errors that the game logs on purpose, such as a failed login, are part of playing.
    if (const QStringList unhandled = std::exchange(_phone.recorded.errors, {}).filter("Unhandled");
        !unhandled.isEmpty())
        Fail(unhandled.first());
}

void Monkey::Note(const QString& step)
{
    _lastSteps.append(step);
    // The oldest step goes first, which leaves the latest 25 for the message.
    if (_lastSteps.size() > RememberedSteps)
        _lastSteps.removeFirst();
}

void Monkey::Fail(const QString& why) const
{
    // The exception also ends the run, and names the screens shown at that moment.
    throw std::runtime_error(
        (why + "; on screen: " + _phone.Screens().join(", ") + "; after: " + _lastSteps.join("; ")).toStdString());
}
