/*
 * Gives each account request its server command, reply type and time limit, and hands it to Send.
 * Requests that depend on the social platform take their command from CommandsFor. Those that pass
 * no limit get the 30 seconds that Send has as its default. Replies are returned as they come, so
 * callers must check them.
 */
#include "net/account/login_api.h"

#include <fmt/core.h>

namespace korvel {
namespace {

constexpr Seconds kDeviceListTimeOut = 10s;
// Holds for each request alone: a look-up followed by a recovery can take up to 10 seconds.
constexpr Seconds kSocialLookUpTimeOut = 5s;

// The members point to string literals, so the struct can be copied and returned freely and owns
// nothing.
struct SocialCommands {
    const char *lookUp, *recover, *link;
};

SocialCommands CommandsFor(SocialType socialType) {
    switch (socialType) {
        case SocialType::GooglePlayId:
            return {"SocialAccount.GetAccountByGoogleId", "AccountRecoveryService.ByGooglePlay",
                    "SocialAccount.LinkAccountByGoogleId"};
        case SocialType::AppleStoreId:
            return {"SocialAccount.GetAccountByAppleId", "AccountRecoveryService.ByAppleStore",
                    "SocialAccount.LinkAccountByAppleId"};
    }
    // Reached when the value matches neither case. The methods below are plain functions that
    // return a task, so this exception comes out of the call itself and not out of the later
    // co_await.
    throw std::out_of_range(fmt::format("socialType is out of range: {}", static_cast<int>(socialType)));
}

}  // namespace

Task<AccountRespondData> LoginApi::RequestAccountByDevicesId(const AccountRequestData& request) const {
    return Send<AccountRespondData>("RequestAccount", request, kDeviceListTimeOut);
}

Task<Account> LoginApi::RequestAccountBySocialId(const AccountRequestData& request, SocialType socialType) const {
    return Send<Account>(CommandsFor(socialType).lookUp, request, kSocialLookUpTimeOut);
}

Task<Account> LoginApi::RequestAccountRecoveryBySocialId(const AccountRecoveryRequestData& request,
                                                         SocialType socialType) const {
    return Send<Account>(CommandsFor(socialType).recover, request, kSocialLookUpTimeOut);
}

Task<Account> LoginApi::CreateNewAccountRequest(const SignupRequestData& request) const {
    return Send<Account>("SignUp", request);
}

// One command serves both platforms, so no social type is needed to choose it.
Task<Account> LoginApi::CreateNewAccountBySocialIdRequest(const SignupWithSocialIdRequestData& request) const {
    return Send<Account>("SignUpWithSocialID", request);
}

// Keeps the default limit of 30 seconds, whereas recovery by social id gives up after 5.
Task<Account> LoginApi::RequestAccountRecoveryByDeviceId(const AccountRecoveryRequestData& request) const {
    return Send<Account>("AccountRecoveryService.ByDeviceId", request);
}

Task<BooleanRespond> LoginApi::LinkAccountToSocialId(const AccountRequestData& request, SocialType socialType) const {
    return Send<BooleanRespond>(CommandsFor(socialType).link, request);
}

Task<BooleanRespond> LoginApi::DeleteAcount(const DeleteAccountRequestData& request) const {
    return Send<BooleanRespond>("SocialAccount.DeleteAccount", request);
}

}  // namespace korvel
