// korvel-bench GROUP measures one group of figures; korvel-bench ROLE FOLDER is a client that it starts for them.

#include <QGuiApplication>
#include <cstdio>
#include <map>

#include <fmt/core.h>

#include "bench/figures.h"
#include "platform/log.h"
#include "platform/web_view.h"

int main(int argc, char** argv) try {
    using namespace korvel::bench;
    const std::map<std::string, void (*)()> groups{
        {"start", MeasureStart},     {"window", MeasureStartInWindow}, {"idle", MeasureIdle},    {"play", MeasurePlay},
        {"matches", MeasureMatches}, {"lists", MeasureLists},          {"social", MeasureSocial}};
    const std::map<std::string, void (*)(const std::string&)> roles{{"enrol", Enrol},
                                                                    {"start-up", StartUp},
                                                                    {"idle", Idle},
                                                                    {"idle-quiet", IdleQuiet},
                                                                    {"idle-chat", IdleWithChat},
                                                                    {"play", Play},
                                                                    {"friend-play", PlayAtFriendTable}};

    // No display unless one is asked for, no sound card, and nothing of the user's touched.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("ALSOFT_DRIVERS", "null");
    qunsetenv("DBUS_SESSION_BUS_ADDRESS");
    // A client as the program `korvel` makes it. The measurer leaves the environment as it found it, for the clients
    // that it starts, which may be another build's.
    const bool isClient = argc == 3 && roles.contains(argv[1]);
    if (isClient) korvel::platform::PrepareWebViews();
    const QGuiApplication application(argc, argv);
    qputenv("QML_DISK_CACHE_PATH", (QCoreApplication::applicationDirPath() + "/qml-cache").toUtf8());

    korvel::Log::SetSink([](korvel::Log::Level level, std::string_view message) {
        if (level == korvel::Log::Level::Error) fmt::print(stderr, "{}\n", message);
    });

    if (argc == 2 && groups.contains(argv[1])) {
        groups.at(argv[1])();
    } else if (isClient) {
        roles.at(argv[1])(argv[2]);
    } else {
        fmt::print(stderr, "usage: korvel-bench start|window|idle|play|matches|lists|social\n");
        return 2;
    }
    return 0;
} catch (const std::exception& error) {
    fmt::print(stderr, "korvel-bench: {}\n", error.what());
    return 1;
}
