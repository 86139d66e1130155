// korvel-standin: the stand-in server on real sockets.

#include <QGuiApplication>
#include <QLocale>
#include <cstdio>
#include <limits>
#include <random>

#include <fmt/core.h>

#include "platform/assets.h"
#include "platform/command_line.h"
#include "platform/device.h"
#include "platform/files.h"
#include "platform/socket_io_codec.h"
#include "platform/web_socket_transport.h"
#include "standin/http_listener.h"
#include "standin/server.h"

namespace {

using namespace korvel;

int Run(int argc, char** argv) {
    const platform::CommandLine line(
        {{"port", "PORT", "the game port, 9960 unless given; HTTP takes the next one"},
         {"data-dir", "DIR", "where accounts are kept, beside the client's own files unless given"},
         {"seed", "N", "repeats the deals and the bots' choices"},
         {"chat", "node|game", "carry chat over the chat socket (node, on the game port + 2) or the game server"}},
        argc, argv);
    if (line.Has("help")) {
        fmt::print("{}", line.Help("korvel-standin", "A server to play Korvel against, on this machine only."));
        return 0;
    }

    standin::Options options;
    options.port = line.Int("port", 1, 65534).value_or(options.port);
    options.httpPort = options.port + 1;
    // Never none: a client keeps its account, and could not log in to a server that had forgotten it.
    options.dataFolder = line.Value("data-dir").value_or(platform::JoinPath(platform::DefaultDataFolder(), "standin"));
    const int seed = line.Int("seed", 0, std::numeric_limits<int>::max()).value_or(std::random_device()() / 2);
    options.seed = seed;
    const std::string chat = line.Value("chat").value_or("node");
    if (chat != "node" && chat != "game") throw platform::UsageError("--chat takes node or game");
    options.chatOverSocket = chat == "node";
    // Not an option: a command line is there for every user of the machine to read.
    if (qEnvironmentVariableIsSet("KORVEL_STANDIN_PASS")) options.pass = qgetenv("KORVEL_STANDIN_PASS").toStdString();

    // Drawing pictures takes a GUI application, but no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const QGuiApplication application(argc, argv);
    platform::MountAssets();

    platform::WebSocketTransport transport;
    platform::WebSocketTransport chatTransport(
        {.isText = true, .resource = std::string(platform::socket_io::kResource)});
    standin::Server server(transport, options, &chatTransport);
    // The region decides a new player's language, and every player of this server sits at this machine.
    if (QLocale::system().language() != QLocale::Persian) server.GetScript().region = "NonNative";
    const standin::HttpListener web(options.httpPort,
                                    [&](std::string_view method, std::string_view path, std::string_view body) {
                                        return server.Http(path, method, body);
                                    });
    fmt::print("korvel-standin: listening on 127.0.0.1:{} (HTTP on {}, chat on {}), seed {}\n", server.Port(),
               web.Port(), server.ChatPort(), seed);
    std::fflush(stdout);
    return QGuiApplication::exec();
}

}  // namespace

int main(int argc, char** argv) {
    try {
        return Run(argc, argv);
    } catch (const std::exception& error) {
        fmt::print(stderr, "korvel-standin: {}\n", error.what());
        return dynamic_cast<const platform::UsageError*>(&error) ? 2 : 1;
    }
}
