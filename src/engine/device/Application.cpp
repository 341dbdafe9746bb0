/*
 * Turns link events and state changes of the QGuiApplication into signals. That object must exist
 * before this one is constructed.
 */
#include "engine/device/Application.h"

#include <QFileOpenEvent>
#include <QGuiApplication>

Application::Application(QString launchUrl, std::optional<bool> isDevelopmentBuild)
    : _launchUrl(std::move(launchUrl))
    , _isDevelopmentBuild(isDevelopmentBuild.value_or(DEVELOPMENT_BUILD))
{
    qGuiApp->installEventFilter(this);
    connect(qGuiApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState state) {
        const bool paused = state != Qt::ApplicationActive;
        // Inactive, hidden and suspended all count as paused, so going from inactive to hidden
        // emits nothing.
        if (std::exchange(_paused, paused) != paused)
            emit pausedChanged(paused);
    });
}

QString Application::Version()
{
    return APP_VERSION;
}

bool Application::eventFilter(QObject*, QEvent* event)
{
    // How Qt hands a link to an app that is already running.
    if (event->type() == QEvent::FileOpen)
        emit deepLinkActivated(static_cast<QFileOpenEvent*>(event)->url().toString(QUrl::FullyEncoded));
    // Lets the event travel on to its receiver.
    return false;
}
