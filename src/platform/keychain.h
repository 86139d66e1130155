// The desktop's secret service. It answers in the order asked, and late while it waits to be unlocked.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/pending.h"

namespace korvel::platform {

class Keychain {
public:
    virtual ~Keychain() = default;
    virtual Pending Read(const std::string& key, std::function<void(std::optional<std::string>)> done) = 0;
    virtual Pending Write(const std::string& key, const std::string& secret, std::function<void(bool)> done) = 0;
    virtual void Delete(const std::string& key) = 0;
};

// None outside a desktop session.
std::unique_ptr<Keychain> DesktopKeychain();

}  // namespace korvel::platform
