/*
 * Answers questions about the device from Qt, the network interfaces and the stored preferences. A
 * culture given to the constructor overrides the system's in both culture methods, and through
 * InterfaceCulture in SystemLanguage too.
 */
#include "engine/desktop/DesktopDevice.h"

#include "engine/storage/Preferences.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QNetworkInterface>
#include <QUuid>

namespace {

constexpr auto DeviceIdKey = "DeviceId";

} // namespace

DesktopDevice::DesktopDevice(QString culture)
    : _culture(std::move(culture))
{
}

QString DesktopDevice::UniqueIdentifier() const
{
    // A missing or malformed id parses as a null QUuid and is replaced; a valid one is kept.
    Preferences* preferences = Preferences::Instance();
    // Not from the game's randomness: two phones with one seed are still two phones.
    if (QUuid(preferences->GetString(DeviceIdKey)).isNull())
        preferences->SetString(DeviceIdKey, QUuid::createUuid().toString(QUuid::WithoutBraces));
    return preferences->GetString(DeviceIdKey);
}

QString DesktopDevice::Model() const
{
    return "Desktop " + QSysInfo::currentCpuArchitecture();
}

QString DesktopDevice::OperatingSystem() const
{
    return QSysInfo::prettyProductName();
}

QString DesktopDevice::InterfaceCulture() const
{
    // value(0) gives an empty string if the system lists no languages.
    return _culture.isEmpty() ? QLocale::system().uiLanguages().value(0) : _culture;
}

QString DesktopDevice::Culture() const
{
    // Qt writes "de_AT" where Device promises "de-AT".
    return _culture.isEmpty() ? QLocale::system().name().replace('_', '-') : _culture;
}

bool DesktopDevice::IsInternetReachable() const
{
    // One running interface other than loopback is enough. No connection is tried.
    return std::ranges::any_of(QNetworkInterface::allInterfaces(), [](const QNetworkInterface& interface) {
        return interface.flags().testFlag(QNetworkInterface::IsRunning)
            && !interface.flags().testFlag(QNetworkInterface::IsLoopBack);
    });
}

void DesktopDevice::KeepScreenAwake()
{
    // The flag is set before the bus is looked for, so later calls return at once even if there
    // was no bus the first time.
    if (std::exchange(_keepsScreenAwake, true) || qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS"))
        return;
    // The desktop lifts this by itself when the process ends.
    auto inhibit = QDBusMessage::createMethodCall("org.freedesktop.ScreenSaver", "/org/freedesktop/ScreenSaver",
                                                  "org.freedesktop.ScreenSaver", "Inhibit");
    inhibit << QCoreApplication::applicationName() << QString("A game is on");
    // Sent without waiting for the reply, so the cookie that could lift the inhibition earlier is
    // not kept.
    QDBusConnection::sessionBus().send(inhibit);
}
