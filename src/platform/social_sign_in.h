// The phone's own player identity.
#pragma once

#include <functional>
#include <string>

#include "platform/pending.h"

namespace korvel::platform {

enum class SignInResult { Succeeded, Failed, Cancelled };

enum class SocialState { Online, OnlineAndAway, OnlineAndBusy, Offline, Playing };

struct SocialUser {
    std::string id{};
    bool authenticated = false;
    SocialState state = SocialState::Offline;
};

class SocialSignIn {
public:
    virtual ~SocialSignIn() = default;
    virtual SocialUser LocalUser() const = 0;
    // After a success LocalUser() is authenticated. The service may never answer: the caller keeps the time.
    virtual Pending Authenticate(std::function<void(SignInResult)> done) = 0;
    // For a sign-in that the player did not ask for. A phone's service knows its user and needs no screen either way.
    virtual Pending AuthenticateSilently(std::function<void(SignInResult)> done) {
        return Authenticate(std::move(done));
    }
};

}  // namespace korvel::platform
