// The requests of the account service. They work in the coordinator zone and in the game zone, and judge no reply.
#pragma once

#include "core/util/request_object.h"
#include "net/account/account.h"

namespace korvel {

class LoginApi {
public:
    // The tasks need `netManager`, but not this object.
    explicit LoginApi(INetworkManager& netManager) : _netManager(netManager) {}

    // Look-ups fail with TimeoutError.
    Task<AccountRespondData> RequestAccountByDevicesId(const AccountRequestData& request) const;
    Task<Account> RequestAccountBySocialId(const AccountRequestData& request, SocialType socialType) const;
    Task<Account> RequestAccountRecoveryBySocialId(const AccountRecoveryRequestData& request,
                                                   SocialType socialType) const;

    // These wait for as long as it takes: the server may have acted, and only its reply says how.
    Task<Account> CreateNewAccountRequest(const SignupRequestData& request) const;
    Task<Account> CreateNewAccountBySocialIdRequest(const SignupWithSocialIdRequestData& request) const;
    Task<Account> RequestAccountRecoveryByDeviceId(const AccountRecoveryRequestData& request) const;
    Task<BooleanRespond> LinkAccountToSocialId(const AccountRequestData& request, SocialType socialType) const;
    Task<BooleanRespond> DeleteAcount(const DeleteAccountRequestData& request) const;

private:
    template <class Reply, class Request>
    Task<Reply> Send(const char* command, const Request& request, std::optional<Seconds> timeOut = {}) const {
        return RequestObject<Reply, Request>(_netManager, timeOut).Request(request, command);
    }

    INetworkManager& _netManager;
};

}  // namespace korvel
