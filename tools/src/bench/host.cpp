#include "bench/host.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QProcess>
#include <QTimer>
#include <algorithm>
#include <stdexcept>

#include <fmt/core.h>

#include "bench/gauges.h"
#include "platform/files.h"

namespace korvel::bench {

Host::Host(Clock clock, int matchCount, int level) {
    // Enrolment runs on the shared clock whichever clock is asked for, since that client advances
    // it itself.
    Serve(_sharedTime);
    standin::Accounts& accounts = _server->GetAccounts();
    _player = std::stoi(RunClient("enrol"));
    standin::Account& account = accounts.At(_player);
    account.matchCount = matchCount;
    account.level = level;
    account.shouldChangeName = false;
    account.isRated = true;  // The question about the game comes after a few matches, and only until it is answered.
    // Saved before the server may be replaced below, since the next one is given the same data
    // folder.
    accounts.Save();
    if (clock == Clock::Real) Serve(_realTime);
}

void Host::Befriend(standin::PlayerId other) {
    standin::Accounts& accounts = _server->GetAccounts();
    accounts.At(_player).buddies.push_back(other);
    accounts.At(other).buddies.push_back(_player);
    accounts.Save();
}

void Host::Serve(platform::Transport& transport) {
    // The old port is read before emplace destroys the old server, so a second call keeps it; the
    // first passes 0.
    _server.emplace(transport, standin::Options{.port = _server ? _server->Port() : 0,
                                                .httpPort = _web.Port(),
                                                .dataFolder = Folder() + "/server",
                                                .passwordRounds = 1});
    platform::WriteFile(Folder() + "/settings.json", fmt::format(R"({{
        "domainToCheckInternetConnection": "{}/ping",
        "localServerResolvers": [{{"type": "BuildTimeAddressProvider", "IP": "127.0.0.1", "Port": {}}}]
    }})",
                                                                 _server->WebAddress(), _server->Port()));
}

Host::ClientRun Host::Run(const char* role, const QProcessEnvironment& environment) {
    QProcess client;
    QEventLoop serving;
    QObject::connect(&client, &QProcess::finished, &serving, &QEventLoop::quit);
    // Errors pass straight through; standard output is kept, as it carries the result.
    client.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    client.setProcessEnvironment(environment);
    client.start(qEnvironmentVariable("KORVEL_BENCH_CLIENT", QCoreApplication::applicationFilePath()),
                 {role, _folder.path()});
    const bool started = client.waitForStarted();
    // The peak only grows, so the last reading before the process ends misses at most what its exit added.
    double peak = 0;
    QTimer gauge;
    QObject::connect(&gauge, &QTimer::timeout, [&] {
        // Without a reading the peak stays as it was.
        peak = std::max(peak, PeakResidentMegabytes(static_cast<int>(client.processId())).value_or(peak));
    });
    gauge.start(5ms);
    if (started) serving.exec();
    if (!started || client.exitStatus() != QProcess::NormalExit || client.exitCode() != 0) {
        throw std::runtime_error(fmt::format("the client failed at \"{}\"", role));
    }
    return {client.readAllStandardOutput().toStdString(), peak};
}

}  // namespace korvel::bench
