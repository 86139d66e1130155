/*
 * Reads the command line and either prints the help or plays the game in a window until it ends.
 * Play makes the application, the two transports, the folder lock and the client in that order,
 * and main turns an exception from any of it into one line on stderr and an exit code.
 */
#include <QGuiApplication>
#include <cstdio>

#include "app/client.h"
#include "app/desktop.h"
#include "engine/audio.h"
#include "net/connection/settings.h"
#include "platform/application.h"
#include "platform/command_line.h"
#include "platform/files.h"
#include "platform/folder_lock.h"
#include "platform/log.h"
#include "platform/socket_io_codec.h"
#include "platform/web_socket_transport.h"
#include "platform/web_view.h"

namespace {

using namespace korvel;

// Locals are destroyed in reverse order, so the client goes first, while the transports it refers
// to, the lock and the application are still there.
void Play(const platform::CommandLine& options, int argc, char** argv) {
    Log::SetVerbose(options.Has("verbose"));
    const auto settingsFile = options.Value("settings");
    const std::string settings = settingsFile ? ReadSettingsFile(*settingsFile) : "";

    platform::PrepareWebViews();
    const auto application = platform::GuardedApplication(argc, argv);
    QGuiApplication::setApplicationName("Korvel");
    platform::WebSocketTransport transport;
    platform::WebSocketTransport chatTransport(
        {.isText = true, .resource = std::string(platform::socket_io::kResource)});
    const std::string dataFolder = options.Value("data-dir").value_or(platform::DefaultDataFolder());
    // Taken before the log file is opened and the client is made in the same folder.
    const platform::FolderLock lock(dataFolder);
    Log::KeepFile(platform::JoinPath(dataFolder, "korvel.log"));
    Client client({DesktopEngine(dataFolder, {.title = "Korvel"}), transport, settings, &chatTransport});
    // The client's constructor loads the settings, so this one is read only after it, and before
    // the window runs.
    transport.AllowPlainToRemoteHosts(*plainWebSocketsToRemoteHosts);
    chatTransport.AllowPlainToRemoteHosts(*plainWebSocketsToRemoteHosts);
    Audio().SetOutput(OpenSpeakers());
    client.GetEngine().RunInWindow();
}

}  // namespace

int main(int argc, char** argv) try {
    const platform::CommandLine options(
        {
            {"data-dir", "DIR", "keep this player's account and files in DIR"},
            {"settings", "FILE", "lay the connection settings in FILE over the shipped ones"},
            {"verbose", "", "keep the log on"},
        },
        argc, argv);
    if (options.Has("help")) {
        fmt::print("{}", options.Help("korvel", "The four-handed card game of bidding and tricks."));
    } else {
        // The count of 1 shows the application only the program's name; the game's own options
        // have been read above.
        Play(options, 1, argv);
    }
    return 0;
} catch (const std::exception& error) {
    fmt::print(stderr, "korvel: {}\n", error.what());
    return 2;
}
