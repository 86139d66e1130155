#include "net/account/social_login.h"

#include <optional>

#include "core/util/platform_detector.h"
#include "core/util/request_object.h"
#include "net/network_manager.h"
#include "platform/log.h"
#include "platform/text.h"

namespace korvel {
namespace {

// A service that is badly set up answers with a short or made-up id, which many players would share.
bool IsUsable(const platform::SocialUser& user) {
    constexpr std::size_t kShortestId = 11;
    return user.authenticated && user.id.size() >= kShortestId &&
           platform::ToLower(user.id).find("unknown") == std::string::npos;
}

void LogLocalUser(std::string_view moment) {
    Log::Info("---------- [{} Authentication] ----------", moment);
    Log::Info("Social.localUser.authenticated: {}", Platform().socialSignIn->LocalUser().authenticated);
}

bool IsInGameZone() {
    const auto* client = NetworkManager::Client();
    return NetworkManager::Instance() && client && client->IsConnected() &&
           client->CurrentZone() == NetworkManager::GameZoneName();
}

}  // namespace

Task<std::string> SocialLogin::GetSocialId(Seconds timeoutDuration, Prompt prompt) {
    platform::SocialSignIn& service = *Platform().socialSignIn;
    if (IsUsable(service.LocalUser())) co_return service.LocalUser().id;

    LogLocalUser("Before");
    std::optional<platform::SignInResult> result;
    const auto keep = [&result](platform::SignInResult answer) { result = answer; };
    const auto call = prompt == Prompt::Allowed ? service.Authenticate(keep) : service.AuthenticateSilently(keep);
    const Seconds deadline = Time::Now() + timeoutDuration;
    co_await WaitUntil([&] { return result || Time::Now() >= deadline; });
    if (!result) throw TimeoutError("Social platform login attempt timed out.");

    LogLocalUser("After");
    if (result == platform::SignInResult::Succeeded && IsUsable(service.LocalUser())) co_return service.LocalUser().id;
    throw SignInError(
        "Social platform failed to return a valid unique ID. Ensure third-party dependencies are configured "
        "correctly.");
}

Task<> PlayerAuthentication::SaveUserSocialID() {
    std::string socialId;
    try {
        socialId = co_await SocialLogin::GetSocialId(30s, SocialLogin::Prompt::Never);
    } catch (const std::runtime_error&) {
        co_return;  // Nobody has to be signed in to play.
    }
    co_await WaitUntil(IsInGameZone);
    NetworkManager::Instance()->SendRequest("PlayerAuthentication.SaveUserSocialID",
                                            {{"platform", platform::EnumName(PlatformUtility::Get())},
                                             {"deviceId", Platform().device.id},
                                             {"socialId", socialId}});
    Log::Info("✅ [PlayerAuthentication] User social id is saved successfully.");
}

}  // namespace korvel
