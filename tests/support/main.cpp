// The entry point of every test program: no display, no sound device, nothing of the user's touched.

#include <QGuiApplication>

#include <gmock/gmock.h>

#include "platform/application.h"
#include "platform/web_view.h"

int main(int argc, char** argv) {
    // The web engine needs a display: its tests run under xvfb-run, and say so.
    if (!qEnvironmentVariableIsSet("KORVEL_TEST_DISPLAY")) qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_QUICK_BACKEND", "software");
    qputenv("ALSOFT_DRIVERS", "null");
    qunsetenv("DBUS_SESSION_BUS_ADDRESS");
    testing::InitGoogleMock(&argc, argv);
    korvel::platform::PrepareWebViews();
    const auto application = korvel::platform::GuardedApplication(argc, argv);
    qputenv("QML_DISK_CACHE_PATH", (QCoreApplication::applicationDirPath() + "/qml-cache").toUtf8());
    return RUN_ALL_TESTS();
}
