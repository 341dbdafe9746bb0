// The running app as the platform sees it: its version, how it was launched, and being paused, linked to and ended.
#pragma once

#include "engine/Singleton.h"

#include <QObject>

class Application : public QObject, public Singleton<Application> {
    Q_OBJECT

public:
    // `isDevelopmentBuild` overrules the build's own switch.
    Application(QString launchUrl, std::optional<bool> isDevelopmentBuild);

    static QString Version();
    bool IsDevelopmentBuild() const { return _isDevelopmentBuild; }
    // Empty unless a link started the app.
    const QString& LaunchUrl() const { return _launchUrl; }

signals:
    void deepLinkActivated(const QString& url);
    void pausedChanged(bool paused);
    void quitting();

private:
    bool eventFilter(QObject*, QEvent* event) override;

    QString _launchUrl;
    bool _isDevelopmentBuild;
    bool _paused = false;
};
