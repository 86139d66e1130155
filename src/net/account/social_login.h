// The player's identity at the phone's sign-in service. The id alone recovers an account, so it is never logged.
#pragma once

#include <stdexcept>
#include <string>

#include "engine/component.h"
#include "engine/task.h"

namespace korvel {

// The sign-in ended, but without a usable id.
struct SignInError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

namespace SocialLogin {

enum class Prompt { Allowed, Never };

// A service that is badly set up answers with a short or made-up id, which many players would share.
inline constexpr std::size_t kShortestId = 11;
// How long a screen that asks the player to sign in waits for the service.
inline constexpr Seconds kPromptTimeOut = 8s;

// Signs in when needed. Fails with TimeoutError or SignInError.
Task<std::string> GetSocialId(Seconds timeoutDuration, Prompt prompt = Prompt::Allowed);

}  // namespace SocialLogin

// Tells the server, once in a run, which social id belongs to the player. Belongs on a node that is kept.
class PlayerAuthentication final : public Component {
    static constexpr auto SAVE_USER_SOCIAL_ID_SOCIAL_ID = "PlayerAuthentication.SaveUserSocialID";

    void Start() override { Run(SaveUserSocialID()); }

    Task<> SaveUserSocialID();
};

}  // namespace korvel
