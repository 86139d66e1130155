// The protected store for passwords.
#pragma once

#include <memory>
#include <string>

#include "platform/device.h"
#include "platform/keychain.h"

namespace korvel::platform {

class Credentials {
public:
    virtual ~Credentials() = default;
    // Empty when there is no such entry.
    virtual std::string Read(const std::string& name) = 0;
    // Throws when the secret could not be kept.
    virtual void Write(const std::string& name, const std::string& secret) = 0;
    virtual void Delete(const std::string& name) = 0;
};

// Keeps each device's secrets in the keychain; without one, or while it does not answer, in an owner-only file in the
// data folder. Only this call ever waits, briefly, and only when the keychain holds something.
std::unique_ptr<Credentials> DesktopCredentials(const Device& device, std::unique_ptr<Keychain> keychain);

}  // namespace korvel::platform
