// Owns the engine's services for one run of the app. Each is reached through its own Instance.
#pragma once

#include <QDateTime>
#include <QSize>
#include <QStringList>

#include <memory>
#include <optional>

// The defaults are those of the shipped game; tests set the rest.
struct EngineOptions {
    QSize windowSize{390, 844};
    // Empty for the platform's standard folder.
    QString dataFolder;
    // Folders whose files take the place of built-in assets.
    QStringList assetFolders;
    // Takes the place of the device's language.
    QString culture;
    QString launchUrl;
    std::optional<quint32> seed;
    // With a start date, the date follows the frames rather than the computer's clock.
    std::optional<QDateTime> startDate;
    std::optional<bool> isDevelopmentBuild;
    bool echoLog = true;
};

class Engine {
public:
    // Chooses how Qt draws. Call it before the QGuiApplication is made.
    static void ConfigureQt();

    explicit Engine(const EngineOptions& options);
    ~Engine();

private:
    struct Services;

    std::unique_ptr<Services> _services;
};
