// The least that a Qt Quick program costs: a window with one text. Prints when it drew its first frame, and its memory.

#include "Gauges.h"

#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickWindow>

int main(int argc, char* argv[])
{
    const QGuiApplication qt(argc, argv);
    QQmlEngine engine;
    QQmlComponent scene(&engine);
    scene.setData("import QtQuick\nWindow { width: 390; height: 844; visible: true; Text { text: 'Floor' } }", {});
    const std::unique_ptr<QQuickWindow> window(qobject_cast<QQuickWindow*>(scene.create()));

    QObject::connect(window.get(), &QQuickWindow::frameSwapped, [] {
        const double drawn = NowMs();
        std::printf("%f %f\n", drawn, MemoryMiB("VmHWM"));
        QGuiApplication::exit();
    });
    return QGuiApplication::exec();
}
