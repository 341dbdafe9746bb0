/*
 * Starts GoogleMock, sets Qt up before the application object is constructed, then runs the tests.
 */
#include "driver/OffScreen.h"

#include <QGuiApplication>

#include <gmock/gmock.h>

int main(int argc, char* argv[])
{
    testing::InitGoogleMock(&argc, argv);
    OffScreen::ConfigureQt();
    const QGuiApplication qt(argc, argv);
    return RUN_ALL_TESTS();
}
