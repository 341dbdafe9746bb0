// The local server and the phones of an online test, each a process of its own.
#pragma once

#include "engine/Json.h"

#include <QProcess>
#include <QTemporaryDir>

// A program of this build that is spoken to in lines. It is killed when this object goes.
class Child {
public:
    Child(const QString& program, const QStringList& arguments);
    ~Child();

    void WriteLine(const QString& line);
    QString ReadLine();
    // All that it has written to standard error.
    const QString& Log();

private:
    QProcess _process;
    QString _log;
};

class ServerProcess : Child {
public:
    ServerProcess()
        : Child("local-server", {"--port", "0"})
        , address(ReadLine().section(' ', -1))
    {
    }

    const QString address;
};

// Commands are sent without waiting, so several phones can be busy at once. A failed one raises at the next Sync.
class PhoneProcess {
public:
    PhoneProcess(const ServerProcess& server, const QString& locale, int seed);

    void Send(const QString& command);
    void Await(const QString& name) { Send("await " + name); }
    void Press(const QString& name, int times = 1);
    // Waits for the commands sent so far, and gives the last one's answer.
    Json Sync();

    // The text of every node that is shown, by name.
    QMap<QString, QString> Look();
    // Lets only the network run until the condition holds. Raises when it never does.
    void Until(const std::function<bool()>& condition);
    const QString& Log() { return _driver.Log(); }

private:
    QTemporaryDir _data;
    Child _driver;
    QStringList _unanswered;
};
