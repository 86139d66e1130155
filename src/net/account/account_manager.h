// The account that this device signs in with: its store, and the operations that create, restore, link and delete it.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/component.h"
#include "engine/task.h"
#include "net/account/account.h"
#include "platform/log.h"

namespace korvel {

inline void LogAccountWarning(std::string_view text) {
    Log::Warning("[AccountSystem] {}", text);
}

class AccountManager final : public Controller<AccountManager> {
public:
    // The store needs no instance, so a silent login can read it in every scene. The production servers and the test
    // servers each have an account of their own; passwords lie in the credential storage only.
    static Account ReadAccountData(bool testAccount);
    static bool AccountDataExist(bool testUser) { return ValidateAccount(ReadAccountData(testUser)); }
    static bool ValidateAccount(const Account& account) { return !account.id.empty(); }
    // For the servers in use. Throws FileError when the device cannot keep it.
    static void SaveSignupData(const Account& data);
    // Every preference and both passwords.
    static void WipeStoredData();

    static bool AlreadyLinkedSocialId();
    static void MarkSocialLinked();

    // A refusal is a result. Errors are TimeoutError, SignInError and whatever the request itself throws.
    Task<AccountRespondData> GetAssociatedAccountsToDeviceId();
    Task<Account> GetAccountBySocialId(SocialType socialType);
    Task<bool> LinkSocialIdToAccount(SocialType socialType);
    Task<bool> DeleteAcount();

    // These store the account that they get, and then raise one of the two events; a device that cannot keep it
    // throws FileError. A new account that could not be kept is kept here, and the next sign-up stores it rather than
    // asking for another, which the server would count against the device.
    Task<Account> SignUpAndCatchAccountData();
    Task<bool> SignUpWithSocialIdAndCatchAccountData(SocialType socialType);
    Task<bool> CatchLoginDataUsingSocial(SocialType socialType);
    Task<bool> LoginByUserId(int id, std::string deviceId);

    // The scene's NetworkManager hears both, and goes on to the game zone.
    Event<const Account&> SignupCompleted;
    Event<const Account&> CatchedLoginData;

private:
    void Restore(const Account& account);

    std::optional<Account> _unkept;
};

}  // namespace korvel
