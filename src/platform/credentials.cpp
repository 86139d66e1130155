#include "platform/credentials.h"

#include <QEventLoop>
#include <QTimer>
#include <map>

#include "platform/state_file.h"

namespace korvel::platform {
namespace {

constexpr std::chrono::milliseconds kStartUpWait{1500};

// The file lists every entry: with its secret until the keychain has confirmed taking it, and with null from then on.
// So a password is never lost between the two, and the game reads from memory without waiting.
class StoredCredentials : public Credentials {
public:
    StoredCredentials(const Device& device, std::unique_ptr<Keychain> keychain)
        : _path(JoinPath(device.dataFolder, "credentials.json")),
          _scope(device.id + "/"),
          _keychain(std::move(keychain)),
          _file(ReadStateFile(_path, LocalFile::Credentials)) {
        for (const auto& [name, secret] : _file.items()) {
            if (secret.is_string()) {
                Keep(name, secret.get<std::string>());
            } else if (_keychain) {
                Fetch(name);
            }
        }
        if (_fetching == 0) return;
        QTimer::singleShot(kStartUpWait, &_startUp, &QEventLoop::quit);
        _startUp.exec();
    }

    std::string Read(const std::string& name) override {
        if (_secrets.contains(name)) return _secrets.at(name);
        if (_file.contains(name)) Log::Warning("The keychain has not given out the entry '{}'", name);
        return {};
    }

    void Write(const std::string& name, const std::string& secret) override {
        if (_secrets.contains(name) && _secrets.at(name) == secret) return;
        _file[name] = secret;
        WriteStateFile(_path, _file, LocalFile::Credentials);
        Keep(name, secret);
    }

    void Delete(const std::string& name) override {
        _calls.erase(name);
        _secrets.erase(name);
        if (_file.erase(name) == 0) return;
        if (_keychain) _keychain->Delete(_scope + name);
        WriteStateFile(_path, _file, LocalFile::Credentials);
    }

private:
    // An answer that comes after the wait, once the user has unlocked the keychain, still counts.
    void Fetch(const std::string& name) {
        ++_fetching;
        _calls[name] = _keychain->Read(_scope + name, [this, name](std::optional<std::string> secret) {
            if (secret) _secrets[name] = *secret;
            if (--_fetching == 0) _startUp.quit();
        });
    }

    void Keep(const std::string& name, const std::string& secret) {
        _secrets[name] = secret;
        if (!_keychain) return;
        _calls[name] = _keychain->Write(_scope + name, secret, [this, name](bool taken) {
            if (taken) StrikeFromFile(name);
        });
    }

    // Quiet when it fails: the keychain holds the secret, and the file still holds it too.
    void StrikeFromFile(const std::string& name) {
        _file[name] = nullptr;
        try {
            WriteStateFile(_path, _file);
        } catch (const FileError& error) {
            Log::Error("{}", error.what());
        }
    }

    std::string _path;
    std::string _scope;
    std::unique_ptr<Keychain> _keychain;
    nlohmann::json _file;
    std::map<std::string, std::string> _secrets;
    std::map<std::string, Pending> _calls;  // one for each entry, so that a newer call silences an older one
    int _fetching = 0;
    QEventLoop _startUp;
};

}  // namespace

std::unique_ptr<Credentials> DesktopCredentials(const Device& device, std::unique_ptr<Keychain> keychain) {
    return std::make_unique<StoredCredentials>(device, std::move(keychain));
}

}  // namespace korvel::platform
