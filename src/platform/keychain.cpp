#include "platform/keychain.h"

#include <QCoreApplication>

#include <qt6keychain/keychain.h>

namespace korvel::platform {
namespace {

// A job cannot be recalled and deletes itself when done; dropping the handle only stops listening.
template <class Job>
Job* NewJob(const std::string& key) {
    auto* job = new Job("Korvel", qApp);
    job->setKey(QString::fromStdString(key));
    return job;
}

Pending Start(QKeychain::Job* job, std::function<void(bool)> done) {
    auto listener = std::make_shared<QObject>();
    QObject::connect(job, &QKeychain::Job::finished, listener.get(), [=] { done(job->error() == QKeychain::NoError); });
    job->start();
    return Pending(std::move(listener));
}

class SessionKeychain : public Keychain {
public:
    Pending Read(const std::string& key, std::function<void(std::optional<std::string>)> done) override {
        auto* job = NewJob<QKeychain::ReadPasswordJob>(key);
        return Start(job,
                     [=](bool found) { done(found ? std::optional(job->textData().toStdString()) : std::nullopt); });
    }

    Pending Write(const std::string& key, const std::string& secret, std::function<void(bool)> done) override {
        auto* job = NewJob<QKeychain::WritePasswordJob>(key);
        job->setTextData(QString::fromStdString(secret));
        return Start(job, std::move(done));
    }

    void Delete(const std::string& key) override { NewJob<QKeychain::DeletePasswordJob>(key)->start(); }
};

}  // namespace

std::unique_ptr<Keychain> DesktopKeychain() {
    // Without a bus, the first job would try to launch one and block meanwhile.
    if (qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS")) return nullptr;
    return std::make_unique<SessionKeychain>();
}

}  // namespace korvel::platform
