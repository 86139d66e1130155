// The desktop's stand-in for the phone's sign-in service: a dialog that takes an identity on trust.
#pragma once

#include <functional>
#include <memory>

#include "engine/node.h"
#include "platform/social_sign_in.h"

namespace korvel {

// It forgets its user when the run ends, so that each start can try another identity or another outcome.
class StandInSignIn final : public platform::SocialSignIn {
public:
    using Callback = std::function<void(platform::SignInResult)>;

    platform::SocialUser LocalUser() const override { return _user; }
    // As on a phone, the dialog stays when the caller gives up, and a late sign-in serves the next attempt.
    platform::Pending Authenticate(Callback done) override;
    platform::Pending AuthenticateSilently(Callback done) override;

private:
    void OpenDialog();
    void Finish(platform::SignInResult result);

    platform::SocialUser _user;
    Ref<Node> _dialog;
    std::weak_ptr<Callback> _caller;
};

}  // namespace korvel
