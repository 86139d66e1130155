// The protected store for passwords.
#pragma once

#include <memory>
#include <string>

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

// The desktop's secret service, or an owner-only file in the data folder where none answers.
std::unique_ptr<Credentials> DesktopCredentials(const std::string& dataFolder);

}  // namespace korvel::platform
