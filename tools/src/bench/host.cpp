#include "bench/host.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QProcess>
#include <stdexcept>

#include <fmt/core.h>

#include "platform/files.h"

namespace korvel::bench {

Host::Host(Clock clock, int matchCount, int level) {
    Serve(_sharedTime);
    standin::Accounts& accounts = _server->GetAccounts();
    _player = std::stoi(RunClient("enrol"));
    standin::Account& account = accounts.At(_player);
    account.matchCount = matchCount;
    account.level = level;
    account.shouldChangeName = false;
    account.isRated = true;  // The question about the game comes after a few matches, and only until it is answered.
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

std::string Host::RunClient(const char* role) {
    QProcess client;
    QEventLoop serving;
    QObject::connect(&client, &QProcess::finished, &serving, &QEventLoop::quit);
    client.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    client.start(QCoreApplication::applicationFilePath(), {role, _folder.path()});
    const bool started = client.waitForStarted();
    if (started) serving.exec();
    if (!started || client.exitStatus() != QProcess::NormalExit || client.exitCode() != 0) {
        throw std::runtime_error(fmt::format("the client failed at \"{}\"", role));
    }
    return client.readAllStandardOutput().toStdString();
}

}  // namespace korvel::bench
