// The requests of the account service. They work in the coordinator zone and in the game zone, and judge no reply.
#pragma once

#include "core/util/request_object.h"
#include "net/account/account.h"

namespace korvel {

class LoginApi {
public:
    // The tasks need `netManager`, but not this object, nor the requests, which are written out at once.
    explicit LoginApi(INetworkManager& netManager) : _netManager(netManager) {}

    // All fail with TimeoutError. Look-ups do so within seconds.
    [[clang::coro_wrapper, clang::coro_disable_lifetimebound]] Task<AccountRespondData> RequestAccountByDevicesId(
        const AccountRequestData& request) const;
    [[clang::coro_wrapper, clang::coro_disable_lifetimebound]] Task<Account> RequestAccountBySocialId(
        const AccountRequestData& request, SocialType socialType) const;
    [[clang::coro_wrapper, clang::coro_disable_lifetimebound]] Task<Account> RequestAccountRecoveryBySocialId(
        const AccountRecoveryRequestData& request, SocialType socialType) const;

    // These wait far longer: the server may have acted, and only its reply says how.
    [[clang::coro_wrapper, clang::coro_disable_lifetimebound]] Task<Account> CreateNewAccountRequest(
        const SignupRequestData& request) const;
    [[clang::coro_wrapper, clang::coro_disable_lifetimebound]] Task<Account> CreateNewAccountBySocialIdRequest(
        const SignupWithSocialIdRequestData& request) const;
    [[clang::coro_wrapper, clang::coro_disable_lifetimebound]] Task<Account> RequestAccountRecoveryByDeviceId(
        const AccountRecoveryRequestData& request) const;
    [[clang::coro_wrapper, clang::coro_disable_lifetimebound]] Task<BooleanRespond> LinkAccountToSocialId(
        const AccountRequestData& request, SocialType socialType) const;
    [[clang::coro_wrapper, clang::coro_disable_lifetimebound]] Task<BooleanRespond> DeleteAcount(
        const DeleteAccountRequestData& request) const;

private:
    static constexpr Seconds kChangeTimeOut = 30s;

    template <class Reply, class Request>
    [[clang::coro_wrapper, clang::coro_disable_lifetimebound]] Task<Reply> Send(
        const char* command, const Request& request, Seconds timeOut = kChangeTimeOut) const {
        return RequestObject<Reply, Request>(_netManager, timeOut).Request(request, command);
    }

    INetworkManager& _netManager;
};

}  // namespace korvel
