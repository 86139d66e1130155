// The server's side of a measurement: a stand-in on real sockets, with one player, whose client runs in processes of
// its own.
#pragma once

#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <optional>
#include <string>

#include "bench/shared_clock.h"
#include "standin/http_listener.h"

namespace korvel::bench {

class Host {
public:
    enum class Clock { Real, Shared };

    // A player who has played matches before is spared the first-time hints.
    explicit Host(Clock clock, int matchCount = 3, int level = 1);

    // Makes the player and `other` friends.
    void Befriend(standin::PlayerId other);

    struct ClientRun {
        std::string printed;
        double peakMegabytes = 0;  // the most that the client's process had resident, read from outside it
    };

    // Serves until the client has played its role, and gives what it printed. Throws when it fails. The client is this
    // program, or the one that KORVEL_BENCH_CLIENT names: another build's, to compare with.
    ClientRun Run(const char* role, const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment());
    std::string RunClient(const char* role) { return Run(role).printed; }

private:
    std::string Folder() const { return _folder.path().toStdString(); }
    void Serve(platform::Transport& transport);

    QTemporaryDir _folder;
    standin::PlayerId _player = 0;
    platform::WebSocketTransport _realTime;
    SharedClockTransport _sharedTime{Folder()};
    std::optional<standin::Server> _server;
    standin::HttpListener _web{0, [this](std::string_view method, std::string_view path, std::string_view body) {
                                   return _server->Http(path, method, body);
                               }};
};

}  // namespace korvel::bench
