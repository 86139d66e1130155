/*
 * Gets the player's id from the phone's sign-in service and reports it to the server. GetSocialId
 * returns a usable id at once if the player is already signed in; otherwise it signs in and polls
 * until an answer or the deadline. SaveUserSocialID does this without a prompt, then waits for the
 * game zone before it sends the id.
 */
#include "net/account/social_login.h"

#include <optional>

#include "core/util/platform_detector.h"
#include "core/util/request_object.h"
#include "net/network_manager.h"
#include "platform/log.h"
#include "platform/text.h"

namespace korvel {
namespace {

using platform::SocialState;

// Both tests must pass. "1234567890" has 10 characters, one below the limit, and "UnknownUser42"
// is long enough but contains "unknown" once it is in lower case.
bool IsUsable(const std::string& id) {
    return id.size() >= SocialLogin::kShortestId && platform::ToLower(id).find("unknown") == std::string::npos;
}

// Stricter than the test after a sign-in: a user in the Playing state does not pass here, so
// GetSocialId asks the service again.
bool IsSignedInAndOnline(const platform::SocialUser& user) {
    return user.authenticated && user.state != SocialState::Offline && user.state != SocialState::Playing;
}

void LogLocalUser(std::string_view moment) {
    const platform::SocialUser user = Platform().socialSignIn->LocalUser();
    Log::Info("---------- [{} Authentication] ----------", moment);
    Log::Info("Social.localUser.state: {}", static_cast<int>(user.state));
    Log::Info("Social.localUser.authenticated: {}", user.authenticated);
}

bool IsInGameZone() {
    // The client may not exist yet while the game connects, so the pointer is tested before its
    // methods are called.
    const auto* client = NetworkManager::Client();
    return NetworkManager::Instance() && client && client->IsConnected() &&
           client->CurrentZone() == NetworkManager::GameZoneName();
}

}  // namespace

Task<std::string> SocialLogin::GetSocialId(Seconds timeoutDuration, Prompt prompt) {
    platform::SocialSignIn& service = *Platform().socialSignIn;
    if (const auto user = service.LocalUser(); IsUsable(user.id) && IsSignedInAndOnline(user)) co_return user.id;

    LogLocalUser("Before");
    // Stays empty until the service answers through the callback, which sets apart "no answer yet"
    // from an answer of failure.
    std::optional<platform::SignInResult> result;
    const auto keep = [&result](platform::SignInResult answer) { result = answer; };
    const auto call = prompt == Prompt::Allowed ? service.Authenticate(keep) : service.AuthenticateSilently(keep);
    const Seconds deadline = Time::Now() + timeoutDuration;
    co_await WaitUntil([&] { return result || Time::Now() >= deadline; });
    // Tests the answer and not the clock, so an answer that is there when the wait ends counts
    // even if the deadline has just passed.
    if (!result) throw TimeoutError("Social platform login attempt timed out.");

    LogLocalUser("After");
    const platform::SocialUser user = service.LocalUser();
    // Either sign is enough here: a user who is not marked as authenticated still counts if the
    // state is other than Offline.
    const bool isPresent = user.authenticated || user.state != SocialState::Offline;
    if (result == platform::SignInResult::Succeeded && IsUsable(user.id) && isPresent) co_return user.id;
    throw SignInError(
        "Social platform failed to return a valid unique ID. Ensure third-party dependencies are configured "
        "correctly.");
}

Task<> PlayerAuthentication::SaveUserSocialID() {
    std::string socialId;
    try {
        // With Prompt::Never the silent sign-in is used, so starting the game does not bring up a
        // sign-in screen.
        socialId = co_await SocialLogin::GetSocialId(30s, SocialLogin::Prompt::Never);
    } catch (const std::runtime_error&) {
        co_return;  // Nobody has to be signed in to play.
    }
    // The id can be there before the connection is. This wait has no deadline and lasts until the
    // game zone is reached.
    co_await WaitUntil(IsInGameZone);
    NetworkManager::Instance()->SendRequest(SAVE_USER_SOCIAL_ID_SOCIAL_ID,
                                            {{"platform", platform::EnumName(PlatformUtility::Get())},
                                             {"deviceId", Platform().device.id},
                                             {"socialId", socialId}});
    Log::Info("✅ [PlayerAuthentication] User social id is saved successfully.");
}

}  // namespace korvel
