// A stand-in for a Nakama server, with just the calls that the game makes: HTTP and the realtime socket on one port.
#pragma once

#include "local/Accounts.h"
#include "local/Doorway.h"
#include "local/Relay.h"

#include <QAbstractHttpServer>

namespace server {

class LocalServer : private QAbstractHttpServer {
public:
    explicit LocalServer(const Options& options = {});

    // Port 0 takes a free one.
    bool Listen(const QHostAddress& address = QHostAddress::LocalHost, quint16 port = 0);
    quint16 Port() const { return _doorway.serverPort(); }
    QString ErrorText() const { return _doorway.errorString(); }

private:
    bool handleRequest(const QHttpServerRequest& request, QTcpSocket* connection) override;
    void missingHandler(const QHttpServerRequest&, QTcpSocket*) override { }

    QJsonObject Answer(const QHttpServerRequest& request);
    QJsonObject CallProcedure(const QString& procedure, const QByteArray& body) const;
    void CheckKey(const QHttpServerRequest& request) const;
    User Caller(const QHttpServerRequest& request) const;
    void AcceptSockets();

    Options _options;
    Accounts _accounts;
    Relay _relay;
    Doorway _doorway;
};

} // namespace server
