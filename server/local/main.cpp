/*
 * Reads the command line into options, starts the server and then leaves the work to Qt's event
 * loop. The exit code is 2 for arguments that make no sense and 1 when the address or port cannot
 * be had.
 */
#include "local/LocalServer.h"

#include <QCommandLineParser>
#include <QCoreApplication>

#include <iostream>

int main(int argc, char* argv[])
{
    const QCoreApplication qt(argc, argv);

    server::Options options;
    const QCommandLineOption listenOption("listen", "The address to listen on; 0.0.0.0 lets other computers in.",
                                          "ADDRESS", "127.0.0.1");
    const QCommandLineOption portOption("port", "The port; 0 takes a free one.", "N", "7350");
    const QCommandLineOption keyOption("key", "The server key that games must present.", "KEY", options.key);
    QCommandLineParser arguments;
    arguments.setApplicationDescription("A game server for one network. It keeps everything in memory.");
    arguments.addOptions({listenOption, portOption, keyOption});
    arguments.addHelpOption();
    arguments.process(qt);

    const QHostAddress address(arguments.value(listenOption));
    bool isPort = false;
    const quint16 port = arguments.value(portOption).toUShort(&isPort);
    // The address must be numeric: a host name such as "localhost" is not looked up and gives a
    // null address. A port of 70000 does not fit 16 bits and fails the conversion.
    if (address.isNull() || !isPort || !arguments.positionalArguments().isEmpty()) {
        std::cerr << arguments.helpText().toStdString();
        return 2;
    }

    options.key = arguments.value(keyOption);
    server::LocalServer localServer(options);
    if (!localServer.Listen(address, port)) {
        std::cerr << "Cannot listen on " << address.toString().toStdString() << ':' << port << ": "
                  << localServer.ErrorText().toStdString() << '\n';
        return 1;
    }
    // Port() is asked because a requested port of 0 is replaced by a real one in Listen.
    std::cout << "Listening on " << address.toString().toStdString() << ':' << localServer.Port() << std::endl;
    return QCoreApplication::exec();
}
