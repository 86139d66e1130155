/*
 * Runs the account operations against the account service and stores what they bring. Each builds
 * a request, awaits the reply and checks it. An account that passes goes through Store, and only
 * then is SignupCompleted raised for a new account or CatchedLoginData for a restored one. The
 * social variants first await the id from SocialLogin.
 */
#include "net/account/account_manager.h"

#include "core/util/platform_detector.h"
#include "net/account/login_api.h"
#include "net/account/social_login.h"
#include "net/connection/server_config.h"
#include "net/network_manager.h"

namespace korvel {
namespace {

constexpr Seconds kSignInTimeOut = SocialLogin::kPromptTimeOut;

LoginApi Api() {
    return LoginApi(*NetworkManager::Instance());
}

std::string PlatformTargetName() {
    return platform::EnumName(PlatformUtility::Get());
}

// The flag is false for a new account and true for a restored one. Saving comes last, and its
// FileError passes on to the caller, so no event is raised for an account that was not kept.
void Store(const Account& account, bool hasPlayedBefore) {
    Prefs().SetInt("TutorialsCompleted", hasPlayedBefore);
    Prefs().SetInt("ShowTutorials", hasPlayedBefore);
    Prefs().SetInt("isNewUser", 1);
    AccountManager::SaveSignupData(account);
}

// A reply that has an id but also carries the overflow mark still counts as a refusal.
bool WasCreated(const Account& reply) {
    if (AccountManager::ValidateAccount(reply) && !reply.isAccountsCountOverflow) return true;
    LogAccountWarning("Some error happened when creating account");
    return false;
}

}  // namespace

// Not a coroutine itself: it hands on the task of LoginApi without awaiting it, and the attributes
// tell Clang that this is intended.
[[clang::coro_wrapper, clang::coro_disable_lifetimebound]] Task<AccountRespondData>
AccountManager::GetAssociatedAccountsToDeviceId() {
    Log::Info("[AccountSystem] ----------NetworkManager== RegisterNewUser");
    return Api().RequestAccountByDevicesId({Platform().device.id});
}

Task<Account> AccountManager::GetAccountBySocialId(SocialType socialType) {
    // A sign-in that fails or times out throws here, before any request is sent.
    const std::string socialId = co_await SocialLogin::GetSocialId(kSignInTimeOut);
    co_return co_await Api().RequestAccountBySocialId({socialId}, socialType);
}

Task<bool> AccountManager::LinkSocialIdToAccount(SocialType socialType) {
    const std::string socialId = co_await SocialLogin::GetSocialId(kSignInTimeOut);
    co_return (co_await Api().LinkAccountToSocialId({socialId}, socialType)).success;
}

Task<bool> AccountManager::DeleteAcount() {
    // Only reports the server's answer; the account stored on the device is not touched here.
    co_return (co_await Api().DeleteAcount({})).success;
}

Task<Account> AccountManager::SignUpAndCatchAccountData() {
    if (!_unkept) {
        const Account reply =
            co_await Api().CreateNewAccountRequest({.DeviceId = Platform().device.id,
                                                    .Platform = IsAndroid() ? "Android" : "IPhonePlayer",
                                                    .ClientVersion = ServerConfig::ClientVersion()});
        // The refused reply is returned as it came, so that the caller can read
        // isAccountsCountOverflow.
        if (!WasCreated(reply)) co_return reply;
        _unkept = reply;
    }
    const Account account = *_unkept;
    Store(account, false);
    // Cleared only once Store has returned: if that throws, the account is still here for the next
    // attempt. The event gets the local copy, because _unkept is empty by then.
    _unkept.reset();
    SignupCompleted(account);
    co_return account;
}

Task<bool> AccountManager::SignUpWithSocialIdAndCatchAccountData(SocialType socialType) {
    const std::string socialId = co_await SocialLogin::GetSocialId(kSignInTimeOut);
    const Account reply =
        co_await Api().CreateNewAccountBySocialIdRequest({.DeviceId = Platform().device.id,
                                                          .SocialId = socialId,
                                                          .SocialType = socialType,
                                                          .ClientVersion = ServerConfig::ClientVersion()});
    if (!WasCreated(reply)) co_return false;
    MarkSocialLinked();
    Store(reply, false);
    SignupCompleted(reply);
    co_return true;
}

Task<bool> AccountManager::CatchLoginDataUsingSocial(SocialType socialType) {
    const std::string socialId = co_await SocialLogin::GetSocialId(kSignInTimeOut);
    // The request's id stays at its default of -1, as the social id is what names the account.
    const Account reply = co_await Api().RequestAccountRecoveryBySocialId(
        {.device_id = Platform().device.id, .social_id = socialId, .platform = PlatformTargetName()}, socialType);
    if (!ValidateAccount(reply)) {
        LogAccountWarning(fmt::format("No account found for {} id",
                                      socialType == SocialType::GooglePlayId ? "GooglePlayId" : "AppleStoreId"));
        co_return false;
    }
    Restore(reply);
    co_return true;
}

Task<bool> AccountManager::LoginByUserId(int id, std::string deviceId) {
    const Account reply = co_await Api().RequestAccountRecoveryByDeviceId(
        {.id = id, .device_id = deviceId, .platform = PlatformTargetName()});
    // Without an id in the reply nothing is stored and no event is raised, so an account already
    // on the device stays.
    if (!ValidateAccount(reply)) {
        LogAccountWarning("failed to login");
        co_return false;
    }
    Restore(reply);
    co_return true;
}

// Stores before raising the event, so that listeners find the account already saved.
void AccountManager::Restore(const Account& account) {
    Store(account, true);
    CatchedLoginData(account);
}

}  // namespace korvel
