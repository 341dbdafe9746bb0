// Measures the game against its targets, off screen with the software renderer, and prints a table.
// With arguments it is one of its own probes: benchmark PROBE DATA ASSETS [PIN].

#include "Gauges.h"
#include "Probes.h"
#include "Showings.h"
#include "driver/OffScreen.h"
#include "engine/Format.h"
#include "engine/storage/Resources.h"

#include <QGuiApplication>
#include <QProcess>
#include <QTcpServer>

#include <list>

namespace {

using Numbers = std::vector<double>;

// An odd number of runs lets Median pick a true middle, here the eleventh smallest of 21.
constexpr int StartRuns = 21;
// Ten minutes, counted afresh for each wait for output, so it bounds a child's silence and not its
// whole run.
constexpr int PatienceMs = 600'000;

// A program from the benchmark's own folder, running for as long as this object lives. Its answers
// are lines on standard output, which the caller must read in the order in which the child prints
// them.
class Child {
public:
    Child(const QString& program, const QStringList& arguments)
    {
        _process.setStandardErrorFile(QProcess::nullDevice());
        _process.start(QGuiApplication::applicationDirPath() + '/' + program, arguments);
    }

    ~Child()
    {
        // Killing is the normal end for a child that does not stop by itself, such as the local
        // server. The wait makes sure that the process is gone before what it uses is cleaned up.
        _process.kill();
        _process.waitForFinished();
    }

    QString ReadLine()
    {
        while (!_process.canReadLine()) {
            // Half a line keeps the loop waiting. A child that exits without completing one makes
            // the wait fail at once, so a crash does not cost the full patience.
            if (!_process.waitForReadyRead(PatienceMs))
                throw std::runtime_error("No answer from " + _process.arguments().value(0, "a child").toStdString());
        }
        // Print in the probes leaves a space after the last number. Without trimming, ReadNumbers
        // would split off an empty word there and read it as an extra 0.
        return _process.readLine().trimmed();
    }

    Numbers ReadNumbers()
    {
        Numbers numbers;
        for (const QString& word : ReadLine().split(' '))
            numbers.push_back(word.toDouble());
        return numbers;
    }

private:
    QProcess _process;
};

// The order of the bases matters: the temporary folder must exist before path() is passed to the
// child, and it is removed only after ~Child has ended the process that writes to it. Each probe
// thus starts with an empty data folder.
class Probe : QTemporaryDir, public Child {
public:
    explicit Probe(const QString& name, const AssetOverrides& assets = {}, const QString& pin = {})
        : Child("benchmark", {name, path(), assets.Folder(), pin})
    {
    }
};

// Takes a copy, so the caller's numbers keep their order. The list must not be empty; with an even
// count the upper of the two middle values is taken, as index 6 of 12.
double Median(Numbers numbers)
{
    std::ranges::sort(numbers);
    return numbers[numbers.size() / 2];
}

// Row clears this on the first missed target and nothing sets it again; main turns it into the
// exit status.
bool allMet = true;

void Row(const QString& measure, const QString& measured, const QString& target, bool isMet)
{
    std::printf("| %s | %s | %s | %s |\n", qPrintable(measure), qPrintable(measured), qPrintable(target),
                isMet ? "yes" : "**no**");
    std::fflush(stdout);
    allMet = allMet && isMet;
}

// Gives the floor's memory. The three kinds of start take turns, so that all meet the same load.
double MeasureStart()
{
    // The system completes connections to a listening port, but nothing here reads or answers
    // them. A request therefore hangs, where a closed port would refuse it at once.
    QTcpServer silentServer;
    silentServer.listen(QHostAddress::LocalHost);
    const AssetOverrides usual, unanswered;
    unanswered.Patch("ToolsSettings.json",
                     {{"AndroidProductionConfigURL", Format("http://127.0.0.1:{0}/", silentServer.serverPort())}});

    Numbers floorTimes, floorMemory, usualTimes, unansweredTimes;
    // The clock is read before the process is launched, so loading the program counts too.
    // Subtracting works across processes because NowMs is the same clock in both.
    const auto timeStart = [](const AssetOverrides& assets) {
        const double start = NowMs();
        return Probe("start", assets).ReadNumbers()[0] - start;
    };
    for (int run = 0; run < StartRuns; ++run) {
        const double start = NowMs();
        const Numbers floor = Child("benchmark-floor", {}).ReadNumbers();
        floorTimes.push_back(floor[0] - start);
        floorMemory.push_back(floor[1]);
        usualTimes.push_back(timeStart(usual));
        unansweredTimes.push_back(timeStart(unanswered));
    }

    const double floor = Median(floorTimes), game = Median(usualTimes), waiting = Median(unansweredTimes);
    Row("start to the first frame of the home screen",
        Format("{0:.0f} ms, {1:.2f} x the floor of {2:.0f} ms", game, game / floor, floor), "at most 3 x",
        game <= 3 * floor);
    // This is held against the game's usual start, not the floor: with a usual median of 500 ms,
    // up to 525 ms passes.
    Row("the same, with a content server that never answers", Format("{0:.0f} ms", waiting),
        "no slower (within 5%, for noise)", waiting <= 1.05 * game);
    return Median(floorMemory);
}

void MeasureRounds(double floorMemory)
{
    // The numbers come in the order in which ProbeRound prints them: peak memory, frame count,
    // percentage within budget, 99th percentile.
    const Numbers round = Probe("round").ReadNumbers();
    Row("peak memory over a 10-player round with every pack opened",
        Format("{0:.0f} MiB, {1:.2f} x the floor of {2:.0f} MiB", round[0], round[0] / floorMemory, floorMemory),
        "at most 3 x", round[0] <= 3 * floorMemory);
    Row("work per frame over that round, drawing included",
        Format("{0:.1f}% of {1:.0f} frames within 16.7 ms; 99th percentile {2:.1f} ms", round[2], round[1], round[3]),
        "99%", round[2] >= 99);

    const Numbers memory = Probe("many-rounds").ReadNumbers();
    // From 200 MiB to 208 MiB is +4% and passes. The target takes the absolute value, so shrinking
    // by more than 5% misses it as well.
    const double growth = 100 * (memory[1] / memory[0] - 1);
    Row("memory after 200 rounds, against after 10",
        Format("{0:.1f} MiB against {1:.1f} MiB, {2:+.1f}%", memory[1], memory[0], growth), "within 5%",
        std::abs(growth) <= 5);
}

// The time to prepare content with that many copies of every record, each copy linked within itself.
double ContentTime(int copies)
{
    // Keeps the copies' numeric ids apart as long as the original ids are below it: id 42 becomes
    // 300042 in copy 3. Links shift by the same amount, so they stay within their copy.
    constexpr int IdStride = 100'000;
    const Resources builtIn({});
    const AssetOverrides assets;
    for (const QString name : {"category", "item", "role", "question", "product"}) {
        const Json originals = *builtIn.Load<Json>("content/" + name);
        Json records = originals;
        // Copy 0 is the originals already in records, so 10 copies means nine passes. The inner
        // loop reads originals because records grows meanwhile.
        for (int copy = 1; copy < copies; ++copy) {
            for (Json record : originals) {
                for (auto& [key, value] : record.items()) {
                    if (key == "local_id" || key == "product_id")
                        value = value.get<std::string>() + std::to_string(copy);
                    else if (QStringList{"id", "category", "item", "product"}.contains(key.c_str()))
                        value = value.get<int>() + copy * IdStride;
                }
                records.push_back(std::move(record));
            }
        }
        assets.Write("content/" + name + ".json", ToText(records).toUtf8());
    }

    Numbers times;
    for (int run = 0; run < 5; ++run)
        times.push_back(Probe("content", assets).ReadNumbers()[0]);
    return Median(times);
}

void MeasureContent()
{
    // Ten times the records should cost about ten times as long if the work grows linearly, and a
    // hundred times if it grows with the square; the limit of 12 tells these apart.
    const double ten = ContentTime(10), hundred = ContentTime(100);
    Row("preparing content with 100 x the records, against 10 x",
        Format("{0:.0f} ms against {1:.0f} ms, {2:.1f} x", hundred, ten, hundred / ten), "at most 12 x",
        hundred <= 12 * ten);
}

void MeasureRoom()
{
    // Port 0 lets the system choose a free port. The server's first line ends in a colon and that
    // port, which the phones need in their settings before they start.
    Child server("local-server", {"--port", "0"});
    const AssetOverrides assets;
    assets.Patch("NakamaSettings.json", {{"port", server.ReadLine().section(':', -1).toInt()}});

    Probe host("room", assets);
    // Waiting for this line also ensures that the room exists before a guest tries to join it.
    const QString pin = host.ReadLine();
    // A list builds each Probe in place; a vector would need to move them when it grows, which a
    // Probe cannot do.
    std::list<Probe> guests;
    while (guests.size() < 9)
        guests.emplace_back("room", assets, pin);

    const Showings changes = FromLine(host.ReadLine());
    std::vector<Showings> drawn;
    for (Probe& guest : guests)
        drawn.push_back(FromLine(guest.ReadLine()));

    const QString measure = "host's change of the countdown to its display on the last of 9 guests";
    const QString target = "at most 3 frames";
    // Only a failed pairing becomes a missed row here. A phone that gives no answer throws from
    // ReadLine above, which ends the whole benchmark.
    try {
        const double delay = Median(DelaysToTheLastGuest(changes, drawn));
        const double frames = delay / (1000 * FrameLoop::FrameDuration);
        Row(measure, Format("{0:.1f} ms, {1:.1f} frames at the median", delay, frames), target, frames <= 3);
    } catch (const std::runtime_error& error) {
        Row(measure, Format("nothing measured: {0}", error.what()), target, false);
    }
}

void MeasureIdle()
{
    const double share = Probe("idle").ReadNumbers()[0];
    Row("CPU on a screen where nothing moves", Format("{0:.1f}% of a core", share), "under 3%", share < 3);
}

// The positions match the arguments that Probe passes. A missing or empty PIN reads as an empty
// string, which makes the room probe the host.
void RunProbe(const QStringList& arguments)
{
    EngineOptions options;
    options.dataFolder = arguments.value(2);
    options.assetFolders = {arguments.value(3)};
    options.culture = "en";

    const QHash<QString, std::function<void(const EngineOptions&)>> probes{
        {"start", ProbeStart},
        {"round", ProbeRound},
        {"many-rounds", ProbeManyRounds},
        {"content", ProbeContent},
        {"idle", ProbeIdle},
        {"room", [&](const EngineOptions& each) { ProbeRoom(each, arguments.value(4)); }},
    };
    // An unknown name yields an empty function, and calling that throws, so main reports it and
    // fails.
    probes.value(arguments.at(1))(options);
}

} // namespace

int main(int argc, char* argv[])
try {
    OffScreen::ConfigureQt();
    const QGuiApplication qt(argc, argv);
    if (argc > 1) {
        RunProbe(QGuiApplication::arguments());
        return EXIT_SUCCESS;
    }

    std::puts("| measure | measured | target | met |\n|---|---|---|---|");
    // The start comes first because it supplies the floor's memory that the rounds are compared
    // with.
    MeasureRounds(MeasureStart());
    MeasureContent();
    MeasureRoom();
    MeasureIdle();
    return allMet ? EXIT_SUCCESS : EXIT_FAILURE;
} catch (const std::exception& error) {
    std::fprintf(stderr, "%s\n", error.what());
    return EXIT_FAILURE;
}
