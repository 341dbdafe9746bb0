// phone-driver: one Phone, driven by a command a line on standard input, answering each with a line of JSON.

#include "driver/Monkey.h"

#include <QCommandLineParser>
#include <QFile>
#include <QGuiApplication>
#include <QThread>

#include <iostream>

namespace {

// Text that is not a number, or is below zero, ends in an exception, which Answer turns into an
// error reply.
double ToSeconds(const QString& text)
{
    bool isNumber = false;
    const double seconds = text.toDouble(&isNumber);
    if (!isNumber || !(seconds >= 0))
        throw std::runtime_error("Not a number of seconds: " + text.toStdString());
    return seconds;
}

// Splits the line at single spaces: "swipe A B C" gives the command "swipe", the rest "A B C", the
// first "A" and the second "B C". So a last argument may contain spaces, but the first of two may
// not. An empty line throws as an unknown command.
Json Execute(Phone& phone, Monkey& monkey, const QString& line)
{
    const QString command = line.section(' ', 0, 0);
    const QString rest = line.section(' ', 1);
    const QString first = rest.section(' ', 0, 0);
    const QString second = rest.section(' ', 1);

    if (command == "look")
        return phone.Look();
    if (command == "tap")
        phone.Tap(rest);
    else if (command == "hold")
        phone.Hold(first, ToSeconds(second));
    else if (command == "swipe")
        phone.Swipe(first, second);
    else if (command == "type")
        phone.Type(rest);
    else if (command == "advance")
        OffScreen::Advance(ToSeconds(rest));
    else if (command == "await")
        phone.Await(rest);
    else if (command == "shot")
        phone.Shot(rest);
    else if (command == "monkey")
        monkey.Play(rest.toInt());
    else if (command == "reach")
        monkey.Reach({first}, second.split(' '));
    else if (command == "home")
        monkey.GoHome();
    else if (command != "quit")
        throw std::runtime_error("No such command: " + command.toStdString());
    // Reached by "quit" too, which does nothing here: the loop in main ends on it once it has been
    // answered.
    return Json::object();
}

// Keeps the driver alive through a failed command by putting the exception's text in the reply.
Json Answer(Phone& phone, Monkey& monkey, const QString& line)
{
    try {
        Json answer{{"ok", true}};
        // Merges the command's own members in beside "ok", so a command without a result is
        // answered with {"ok": true} alone.
        answer.update(Execute(phone, monkey, line));
        return answer;
    } catch (const std::exception& error) {
        return {{"ok", false}, {"error", error.what()}};
    }
}

// The next line of standard input, or "quit" at its end. The network and the frames go on meanwhile.
QString ReadCommand()
{
    std::string line;
    // getline blocks, so it runs on a thread of its own. The lambda writes to the local line,
    // which is read again only after that thread has ended.
    const std::unique_ptr<QThread> reader(QThread::create([&line] {
        if (!std::getline(std::cin, line))
            line = "quit";
    }));
    QEventLoop untilRead;
    // Connected before the thread starts, so its end cannot be missed. The signal comes from the
    // other thread and is queued, so it stops the loop even when reading ends before exec is
    // entered.
    QObject::connect(reader.get(), &QThread::finished, &untilRead, &QEventLoop::quit);
    reader->start();
    untilRead.exec();
    // The finished signal comes slightly before the thread is really over, and destroying a
    // QThread that still runs aborts the program.
    reader->wait();
    return QString::fromStdString(line).trimmed();
}

EngineOptions ReadOptions(const QCommandLineParser& arguments)
{
    EngineOptions options;
    options.dataFolder = arguments.value("data");
    options.assetFolders = arguments.values("assets");
    options.culture = arguments.value("locale");
    // Without the option the seed stays unset, and main then gives the monkey 0.
    if (arguments.isSet("seed"))
        options.seed = arguments.value("seed").toUInt();
    // "1080x1920" becomes a width of 1080 and a height of 1920. A part that is missing or not a
    // number becomes 0.
    if (const QString size = arguments.value("size"); !size.isEmpty())
        options.windowSize = {size.section('x', 0, 0).toInt(), size.section('x', 1).toInt()};
    if (!arguments.isSet("real-time"))
        options.startDate = QDateTime::currentDateTime();
    return options;
}

} // namespace

int main(int argc, char* argv[])
{
    // Comes before the application object, because Qt reads settings such as its platform while
    // that is being constructed.
    OffScreen::ConfigureQt();
    const QGuiApplication qt(argc, argv);

    QCommandLineParser arguments;
    arguments.addHelpOption();
    arguments.addOptions({
        {"data", "The persistent data folder.", "DIR"},
        {"assets", "Files that take the place of built-in assets.", "DIR"},
        {"server", "The address of the game server.", "HOST:PORT"},
        {"locale", "The device's language.", "CODE"},
        {"seed", "The seed of the game's randomness.", "N"},
        {"size", "The size of the window.", "WxH"},
        {"scene", "The scene that the app starts in.", "NAME"},
        {"real-time", "Let the clock run by itself."},
    });
    // Prints the help or an error and exits by itself on --help or an unknown option.
    arguments.process(qt);
    if (!arguments.isSet("data"))
        arguments.showHelp(EXIT_FAILURE);

    EngineOptions options = ReadOptions(arguments);
    const AssetOverrides overrides;
    // Copies a settings file into the overrides folder, then patches the copy. QFile::copy does
    // not overwrite, so once one folder has supplied the file, the copies from later folders fail
    // without effect.
    const auto changeSettings = [&](const QString& settings, const Json& changes) {
        // The other values stay those of the first --assets folder that has the file.
        for (const QString& folder : options.assetFolders)
            QFile::copy(folder + '/' + settings, overrides.Folder() + '/' + settings);
        overrides.Patch(settings, changes);
    };
    if (arguments.isSet("scene"))
        changeSettings("ToolsSettings.json", {{"StartScene", arguments.value("scene")}});
    // Splits at the last colon, so that a host may itself contain colons: "a:b:80" gives the host
    // "a:b" and the port 80.
    if (const QString server = arguments.value("server"); !server.isEmpty())
        changeSettings("NakamaSettings.json",
                       {{"host", server.section(':', 0, -2)}, {"port", server.section(':', -1).toInt()}});
    // Goes ahead of the user's own folders, and has to be in the options before the phone is built
    // from them.
    options.assetFolders.prepend(overrides.Folder());

    Phone phone(options);
    Monkey monkey(phone, options.seed.value_or(0));
    if (arguments.isSet("real-time"))
        FrameLoop::Instance()->RunInRealTime();

    // The condition is tested after the answer is printed, so "quit" and the end of the input are
    // answered as well.
    for (QString line; line != "quit";) {
        line = ReadCommand();
        // endl flushes, without which a program reading through a pipe could wait for an answer
        // that is still in the buffer.
        std::cout << ToText(Answer(phone, monkey, line)).toStdString() << std::endl;
    }
}
