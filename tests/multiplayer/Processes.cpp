/*
 * Starts the programs of an online test and speaks to them over their standard input and output,
 * one line for a command and one for its answer. Child owns the process and raises when it stays
 * silent for too long. PhoneProcess remembers the commands it has sent, so that Sync reads one
 * answer for each, in the order of sending.
 */
#include "multiplayer/Processes.h"

#include <QCoreApplication>
#include <QDeadlineTimer>

namespace {

constexpr int PatienceMilliseconds = 120'000;

} // namespace

Child::Child(const QString& program, const QStringList& arguments)
{
    _process.start(QCoreApplication::applicationDirPath() + '/' + program, arguments);
    if (!_process.waitForStarted(PatienceMilliseconds))
        throw std::runtime_error("Cannot start " + program.toStdString());
}

Child::~Child()
{
    _process.kill();
    // Waits for the end, so that the process is gone before its QProcess object is.
    _process.waitForFinished();
}

void Child::WriteLine(const QString& line)
{
    _process.write(line.toUtf8() + '\n');
    _process.waitForBytesWritten(PatienceMilliseconds);
}

QString Child::ReadLine()
{
    while (!_process.canReadLine()) {
        // The limit starts afresh whenever output arrives, so it bounds the silence and not the
        // whole wait.
        if (!_process.waitForReadyRead(PatienceMilliseconds))
            throw std::runtime_error("No answer. The log ends with: " + Log().right(2000).toStdString());
    }
    return QString::fromUtf8(_process.readLine()).trimmed();
}

const QString& Child::Log()
{
    // Each read takes only what is new, so the text is collected here and grows with each call.
    return _log += QString::fromUtf8(_process.readAllStandardError());
}

PhoneProcess::PhoneProcess(const ServerProcess& server, const QString& locale, int seed)
    : _driver("phone-driver",
              {"--data", _data.path(), "--server", server.address, "--locale", locale, "--seed", QString::number(seed),
               "--size", "320x568"})
{
}

void PhoneProcess::Send(const QString& command)
{
    _driver.WriteLine(command);
    _unanswered += command;
}

void PhoneProcess::Press(const QString& name, int times)
{
    Await(name);
    // The wait comes once, before the first tap; with 0 times it only waits.
    while (times-- > 0)
        Send("tap " + name);
}

Json PhoneProcess::Sync()
{
    Json answer;
    // The list is emptied before the first answer is read, so a command that fails is not waited
    // for again. With nothing sent, the result is a null value.
    for (const QString& command : std::exchange(_unanswered, {})) {
        answer = ParseJson(_driver.ReadLine());
        if (answer["ok"] != true)
            throw std::runtime_error(command.toStdString() + ": " + answer.dump()
                                     + "\nThe log ends with: " + _driver.Log().right(3000).toStdString());
    }
    return answer;
}

QMap<QString, QString> PhoneProcess::Look()
{
    Send("look");
    const Json answer = Sync();
    QMap<QString, QString> texts;
    for (const Json& node : answer["nodes"])
        texts[node["name"].get<QString>()] = node["text"].get<QString>();
    return texts;
}

void PhoneProcess::Until(const std::function<bool()>& condition)
{
    for (const QDeadlineTimer deadline(PatienceMilliseconds); !condition(); Look()) {
        if (deadline.hasExpired())
            throw std::runtime_error("It never came to that. The log ends with: " + Log().right(2000).toStdString());
    }
}
