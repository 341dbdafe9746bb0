#include "Probes.h"

#include "Gauges.h"
#include "Showings.h"
#include "driver/Phone.h"
#include "engine/nodes/SpriteRenderer.h"
#include "engine/nodes/TextNode.h"
#include "engine/scene/Stage.h"
#include "game/content/DataManager.h"
#include "game/round/MainController.h"
#include "game/screens/UIManager.h"
#include "game/screens/questions/CountdownPanel.h"
#include "services/analytics/AnalyticsManager.h"

#include <QGuiApplication>
#include <QTest>

#include <iostream>

namespace {

constexpr double FrameBudgetMs = 16.7;

void Print(const std::vector<double>& numbers)
{
    for (const double number : numbers)
        std::printf("%f ", number);
    std::cout << std::endl;
}

QQuickWindow* Window()
{
    return &Stage::Instance()->Window();
}

void RunFor(int milliseconds)
{
    QEventLoop loop;
    QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
    loop.exec();
}

// Plays by taps, drawing and timing every frame. The driver's own search for a node is not counted.
class TimedPlayer {
public:
    TimedPlayer(const EngineOptions& options, double frameDuration)
        : _phone(options)
        , _frameDuration(frameDuration)
    {
    }

    void Wait(double seconds)
    {
        for (double time = 0; time < seconds; time += _frameDuration)
            Frame([] {});
    }

    void Hold(const QString& name, double seconds)
    {
        std::optional<QPoint> point;
        while (!_phone.Shows(name) || !(point = _phone.PressPoint(_phone.Node(name))))
            Frame([] {});
        Frame([&] { QTest::mousePress(Window(), Qt::LeftButton, {}, *point); });
        Wait(seconds);
        Frame([&] { QTest::mouseRelease(Window(), Qt::LeftButton, {}, *point); });
    }

    void Tap(const QString& name, int times = 1)
    {
        for (int i = 0; i < times; ++i)
            Hold(name, 0.05);
    }

    // From the location screen back to the home screen.
    void PlayRound(double questionSeconds)
    {
        Tap("selectLocations/OnNext");
        for (size_t seat = 0; seat < Game().players.size(); ++seat) {
            Tap("role/OnNext");
            Tap("location/OnNext");
        }
        Tap("questionsTime/OnTap");
        Wait(questionSeconds);
        Tap("questionsTime/OnSpyWin");
        Tap("win/OnNewGame");
        Wait(0.5);
        if (_phone.Shows("review"))
            Tap("review/OnNotNow");
        // What the driver remembers is not the game's memory.
        _phone.recorded.log.clear();
        _phone.Look();
    }

    std::vector<double> frameTimes;

private:
    void Frame(const std::function<void()>& input)
    {
        const double start = NowMs();
        input();
        OffScreen::Step(_frameDuration);
        OffScreen::Draw();
        frameTimes.push_back(NowMs() - start);
        // Frames follow each other at once here; at a real pace the workers would have had this time.
        SpriteRenderer::Instance()->FinishAll();
    }

    Phone _phone;
    double _frameDuration;
};

struct GraphListener final : IGameEventListener {
    void OnGameEvent(const GameEvent& event) override
    {
        if (event.EventName == Events::FinishPreparingContent)
            finished = NowMs();
    }

    double finished = 0;
};

void EnterRoom(Phone& phone, const QString& pin)
{
    phone.Press("home/OnPlay");
    phone.Press("mode/OnMultiPlayer");
    for (int players = 3; players < 10; ++players)
        phone.Press("settings/OnAddPlayer");
    for (const char* next : {"settings/OnNext", "selectLocations/OnNext", "multiplayerRules/OnNext"})
        phone.Press(next);

    if (pin.isEmpty()) {
        phone.Press("multiplayerCreateOrJoinLobby/OnClickMatchCreate");
        phone.Await("multiplayerLobby");
        std::cout << phone.Text("multiplayerLobby/roomPinCode").toStdString() << std::endl;
        phone.Press("multiplayerLobby/OnNext");
    } else {
        phone.Press("multiplayerCreateOrJoinLobby/roomPinCode");
        phone.Type(pin);
        phone.Press("multiplayerCreateOrJoinLobby/OnClickMatchJoin");
    }
}

} // namespace

void ProbeStart(const EngineOptions& options)
{
    const App app(options);
    QObject::connect(Window(), &QQuickWindow::frameSwapped, [] {
        if (IsShown(UIManager::Instance()->home->property("view").value<QQuickItem*>())) {
            Print({NowMs()});
            QGuiApplication::exit();
        }
    });
    FrameLoop::Instance()->RunInRealTime();
    Window()->show();
    QGuiApplication::exec();
}

void ProbeRound(const EngineOptions& options)
{
    TimedPlayer player(options, FrameLoop::FrameDuration);
    player.Tap("home/OnPlay");
    player.Tap("mode/OnSinglePlayer");
    player.Tap("settings/OnAddPlayer", 7);
    player.Tap("settings/OnNext");
    for (int pack = 0; pack < 8; ++pack) {
        player.Hold("selectLocations/packItems/" + QString::number(pack), 1.1);
        player.Tap("selectLocations/packLocationItems/11");
        player.Tap("selectLocations/OnBack");
    }
    // A short question time, whose easy frames would otherwise drown the rest.
    player.PlayRound(5);

    std::vector<double>& times = player.frameTimes;
    std::ranges::sort(times);
    const auto count = static_cast<double>(times.size());
    const auto inBudget = static_cast<double>(std::ranges::upper_bound(times, FrameBudgetMs) - times.begin());
    Print({MemoryMiB("VmHWM"), count, 100 * inBudget / count, times[times.size() * 99 / 100]});
}

void ProbeManyRounds(const EngineOptions& options)
{
    TimedPlayer player(options, 0.25);
    std::vector<double> memory;
    for (int round = 1; round <= 200; ++round) {
        for (const char* next : {"home/OnPlay", "mode/OnSinglePlayer", "settings/OnNext"})
            player.Tap(next);
        player.PlayRound(1);
        player.frameTimes.clear();
        if (round == 10 || round == 200)
            memory.push_back(MemoryMiB("VmRSS"));
    }
    Print(memory);
}

void ProbeContent(const EngineOptions& options)
{
    const App app(options);
    GraphListener graph;
    EventBus::StartListening(&graph);
    double started = 0;
    QObject::connect(Log::Instance(), &Log::written, [&](const Log::Line& line) {
        if (line.text.endsWith("local_config_ready"))
            started = NowMs();
    });
    FrameLoop::Instance()->Step();
    Print({graph.finished - started});
}

void ProbeIdle(const EngineOptions& options)
{
    constexpr int Milliseconds = 5000;
    Phone phone(options);
    phone.Press("home/OnPlay");
    phone.Press("mode/OnSinglePlayer");
    FrameLoop::Instance()->RunInRealTime();
    RunFor(2000);

    const std::clock_t before = std::clock();
    RunFor(Milliseconds);
    Print({100.0 * static_cast<double>(std::clock() - before) / CLOCKS_PER_SEC / (Milliseconds / 1000.0)});
}

void ProbeRoom(const EngineOptions& options, const QString& pin)
{
    constexpr size_t Changes = 12;
    constexpr int CardTimeMs = 4000;
    // The host leaves once it has made its changes; a guest that has heard nothing for this long has had them all.
    constexpr int SilenceMs = 3000;
    const bool isHost = pin.isEmpty();
    Phone phone(options);
    EnterRoom(phone, pin);
    phone.Press("role/OnNext");
    phone.Press("location/OnNext");
    phone.Await("questionsTime");
    FrameLoop::Instance()->RunInRealTime();

    const CountdownPanel* panel = UIManager::Of(&UIManager::questionsTime)->findChild<CountdownPanel*>();
    const TextNode* timerLabel = panel->timerLabel;
    Showings shown;
    QTimer silence;
    silence.setSingleShot(true);
    const auto note = [&](const QString& text) {
        shown.push_back({text, NowMs()});
        if (!isHost)
            silence.start(SilenceMs);
        else if (shown.size() == Changes)
            QGuiApplication::exit();
    };
    // The host notes a change as it makes it, a guest with the frame that draws it. An empty label shows nothing.
    std::optional<QString> undrawn;
    const QObject listener;
    QObject::connect(timerLabel, &TextNode::textChanged, &listener, [&] {
        if (const QString text = timerLabel->Text(); text.isEmpty())
            undrawn.reset();
        else if (isHost)
            note(text);
        else
            undrawn = text;
    });

    if (isHost) {
        // Time for every guest to put its card away.
        RunFor(CardTimeMs);
        // The start is the host's change to the whole time, which it sends to the guests, though its own label goes
        // straight to the next second on its next frame. The event comes just after the start has been sent.
        QObject::connect(AnalyticsManager::Instance(), &AnalyticsManager::eventLogged, &listener,
                         [&](const QString& event) {
                             if (event == "start_timer")
                                 note(panel->progressBar->currentTimeText.value_or(QString()));
                         });
        phone.Tap("questionsTime/OnTap");
    } else {
        QObject::connect(Window(), &QQuickWindow::frameSwapped, &listener, [&] {
            if (undrawn)
                note(*std::exchange(undrawn, std::nullopt));
        });
        QObject::connect(&silence, &QTimer::timeout, [] { QGuiApplication::exit(); });
        // A guest that hears nothing at all shows nothing, rather than waiting for ever.
        silence.start(CardTimeMs + SilenceMs);
    }
    QGuiApplication::exec();
    std::cout << ToLine(shown).toStdString() << std::endl;
    RunFor(200);
}
