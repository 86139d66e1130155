/*
 * Answers the client's requests to list, create, recover, look up, link and delete accounts.
 * ServeAccounts registers a table of functions that return a reply, and one wrapper sends it;
 * deletion is registered apart because it replies by itself. Google and Apple share their code, as
 * the identity is passed as a pointer to the Account member to compare or set. Sign-up and
 * recovery both end in HandOver, which issues the password.
 */
#include "standin/account_service.h"

#include "platform/log.h"
#include "standin/server.h"
#include "standin/sessions.h"

namespace korvel::standin {
namespace {

// Which of an account's outside identities is meant: its device, or one of the two sign-ins.
using Identity = std::string Account::*;

constexpr int kAppleSocialType = 1;
constexpr int kWelcomeVipSeconds = 7 * 24 * 60 * 60;

// An empty id stands for no account; Describe sends real ids as decimal text.
DataObject NoAccount() {
    return {{"id", ""}};
}
DataObject Outcome(bool success) {
    return {{"success", success}};
}

// Matches come in ascending id order, as All walks a map. Without the test for an empty id, it
// would match every account that lacks this identity, since an unlinked member is an empty string.
std::vector<Account*> AccountsOf(Server& server, Identity identity, const std::string& id) {
    auto accounts = server.GetAccounts().All();
    std::erase_if(accounts, [&](const Account* account) { return id.empty() || account->*identity != id; });
    return accounts;
}

// Takes the lowest id when several accounts share the identity, as accounts on one device may.
Account* AccountOf(Server& server, Identity identity, const std::string& id) {
    const auto accounts = AccountsOf(server, identity, id);
    return accounts.empty() ? nullptr : accounts.front();
}

DataObject Describe(const Server& server, const Account& account) {
    return {{"id", std::to_string(account.id)},
            {"shouldChangeName", account.shouldChangeName},
            {"avatarCode", account.avatarCode},
            {"level", account.level},
            {"name", account.name},
            {"isVip", server.IsVip(account)},
            {"googleIdentifier", account.googleId},
            {"appleIdentifier", account.appleId}};
}

// The password is issued before saving, so that its hash is in the file when the client gets it. A
// null account becomes a refusal, so callers can pass a failed search straight in.
DataObject HandOver(Server& server, Account* account) {
    if (!account) return NoAccount();
    const std::string password = server.GetAccounts().IssuePassword(*account);
    server.GetAccounts().Save();
    return Describe(server, *account).Put("password", password);
}

DataObject ListDeviceAccounts(Server& server, const Request& request) {
    DataArray accounts;
    for (const Account* account : AccountsOf(server, &Account::deviceId, request.params.GetString("id"))) {
        accounts.push_back(Describe(server, *account));
    }
    return {{"accounts", std::move(accounts)}};
}

DataObject SignUp(Server& server, const Request& request) {
    const std::string& deviceId = request.params.GetString("DeviceId");
    const std::string& socialId = request.params.GetString("SocialId");
    const Identity social =
        request.params.GetInt("SocialType") == kAppleSocialType ? &Account::appleId : &Account::googleId;
    // An empty social id finds no holder, so a sign-up without one passes, while an id already
    // linked is refused.
    if (deviceId.empty() || AccountOf(server, social, socialId)) return NoAccount();
    // Counts the accounts already there: with a limit of 3, the third sign-up finds 2 and passes,
    // the fourth finds 3 and is told of the overflow.
    if (std::ssize(AccountsOf(server, &Account::deviceId, deviceId)) >= server.GetScript().maxAccountsPerDevice) {
        return NoAccount().Put("isAccountsCountOverflow", true);
    }
    Account& account = server.GetAccounts().Create();
    account.deviceId = deviceId;
    account.*social = socialId;
    // Friend tables are for VIPs to create, and a newcomer should be able to try one.
    account.startOfSubscription = static_cast<int>(server.UnixTime());
    account.endOfSubscription = account.startOfSubscription + kWelcomeVipSeconds;
    return HandOver(server, &account);
}

DataObject RecoverByDevice(Server& server, const Request& request) {
    Account* account = server.GetAccounts().Find(request.params.GetInt("id"));
    const std::string& deviceId = request.params.GetString("device_id");
    // Id and device must both fit, because one device can hold several accounts. An empty device
    // id is refused, or it would match an account that has no device.
    return HandOver(server, account && !deviceId.empty() && account->deviceId == deviceId ? account : nullptr);
}

template <Identity kSocial>
DataObject RecoverBySocial(Server& server, const Request& request) {
    return HandOver(server, AccountOf(server, kSocial, request.params.GetString("social_id")));
}

template <Identity kSocial>
DataObject LookUp(Server& server, const Request& request) {
    const Account* account = AccountOf(server, kSocial, request.params.GetString("id"));
    return account ? Describe(server, *account) : NoAccount();
}

template <Identity kSocial>
DataObject Link(Server& server, const Request& request) {
    const std::string& socialId = request.params.GetString("id");
    Account* account = server.GetAccounts().Find(request.player);
    if (!account || socialId.empty()) return Outcome(false);
    // The client has shown whose sign-in this was, and the player chose to move it.
    if (Account* holder = AccountOf(server, kSocial, socialId)) (holder->*kSocial).clear();
    // An earlier holder has lost the identity by now, which keeps it on one account. If this
    // account was the holder, it was cleared and is set again here.
    account->*kSocial = socialId;
    server.GetAccounts().Save();
    return Outcome(true);
}

void Delete(Server& server, const Request& request) {
    // Answered first: the answer needs the login that the deletion ends.
    request.Reply(Outcome(request.player != 0));
    if (request.player == 0) return;
    server.GetSessions().EndLogin(request.player);
    server.GetAccounts().Remove(request.player);
    server.GetAccounts().Save();
}

}  // namespace

void ServeAccounts(Server& server) {
    constexpr std::pair<const char*, DataObject (*)(Server&, const Request&)> kAnswers[] = {
        {"RequestAccount", ListDeviceAccounts},
        {"SignUp", SignUp},
        {"SignUpWithSocialID", SignUp},
        {"AccountRecoveryService.ByDeviceId", RecoverByDevice},
        {"AccountRecoveryService.ByGooglePlay", RecoverBySocial<&Account::googleId>},
        {"AccountRecoveryService.ByAppleStore", RecoverBySocial<&Account::appleId>},
        {"SocialAccount.GetAccountByGoogleId", LookUp<&Account::googleId>},
        {"SocialAccount.GetAccountByAppleId", LookUp<&Account::appleId>},
        {"SocialAccount.LinkAccountByGoogleId", Link<&Account::googleId>},
        {"SocialAccount.LinkAccountByAppleId", Link<&Account::appleId>},
    };
    for (const auto& [command, answer] : kAnswers) {
        // Most of these have no time-out on the client, so even a failure is answered: an empty record is a refusal.
        const auto alwaysAnswer = [&server, answer](const Request& request) {
            DataObject reply;
            try {
                // If this throws, the reply stays empty.
                reply = answer(server, request);
            } catch (const std::exception& error) {
                Log::Warning("Stand-in: {} is refused: {}", request.command, error.what());
            }
            request.Reply(std::move(reply));
        };
        // The handler is called after kAnswers is gone, so it holds the function pointer by value;
        // the server is held by reference and must outlive it.
        server.On(command, alwaysAnswer, Server::Zones::Both);
    }
    server.On("SocialAccount.DeleteAccount", std::bind_front(Delete, std::ref(server)), Server::Zones::Both);
}

}  // namespace korvel::standin
