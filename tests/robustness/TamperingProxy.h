// Stands between a phone and the game server, and hands the body of every reply and every text frame from the server
// to a function that may change it.
#pragma once

#include <QTcpServer>

class TamperingProxy : public QTcpServer {
public:
    using Tamper = std::function<QByteArray(const QByteArray&)>;

    TamperingProxy(quint16 targetPort, Tamper tamper);

private:
    struct Line {
        QByteArray unread;
        bool isWebSocket = false;
    };

    void Accept();
    // These take one whole message off the line; empty while there is none.
    QByteArray TakeReply(Line& line) const;
    QByteArray TakeFrame(Line& line) const;

    quint16 _targetPort;
    Tamper _tamper;
};
