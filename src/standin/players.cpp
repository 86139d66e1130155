/*
 * Answers the requests by which a player changes name, picks an avatar or redeems another player's
 * referral code, and pays out what referrals have earned. ServePlayers ties the request names to
 * handlers that look up the sender's account, check the input, change the account in place and
 * save. A referral is paid in two halves: the invited player gets coins at once, while the
 * inviter's share waits in the inviter's account until PayInviteReward collects it.
 */
#include "standin/players.h"

#include <QChar>
#include <algorithm>

#include "platform/text.h"
#include "standin/login.h"
#include "standin/server.h"

namespace korvel::standin {
namespace {

constexpr std::size_t kLongestName = 20;

DataObject Status(const char* status) {
    return {{"status", status}};
}

// A name may not pass for another in a different order, nor hide characters. Joiners stay only where writing needs
// them: between two letters of the Persian script, and the joiner between two emoji. Anywhere else one draws nothing
// and would let a name pass for another.
bool IsUsableName(const std::string& name) {
    const std::u32string text = platform::ToCodePoints(name);
    if (text.empty() || text.size() > kLongestName) return false;
    // Both tests check the upper bound themselves, so asking about i + 1 at the last character
    // gives false instead of a read past the end.
    const auto isPersian = [&](std::size_t i) {
        return i < text.size() && QChar::script(text[i]) == QChar::Script_Arabic && !platform::IsInvisible(text[i]);
    };
    const auto isEmoji = [&](std::size_t i) {
        return i < text.size() && QChar::category(text[i]) == QChar::Symbol_Other;
    };
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char32_t letter = text[i];
        if (letter == U' ' || !platform::IsInvisible(letter)) continue;
        // U+200C passes between two Persian letters but fails between two Latin ones. A second
        // joiner right after the first fails too, as its neighbour is then no letter or emoji.
        const bool between = i > 0 && ((isPersian(i - 1) && isPersian(i + 1)) ||
                                       (letter == U'\u200D' && isEmoji(i - 1) && isEmoji(i + 1)));
        if ((letter != U'\u200C' && letter != U'\u200D') || !between) return false;
    }
    return std::ranges::any_of(text, [](char32_t letter) { return !platform::IsInvisible(letter); });
}

bool MayWear(Server& server, const Account& account, int code) {
    if (std::ranges::count(account.avatars, code) > 0) return true;
    return std::ranges::any_of(server.GetCatalogue().loginData.GetArray("avatarsData"), [code](const auto& avatar) {
        return avatar.AsObject().GetInt("enumId") == code && avatar.AsObject().GetInt("price") == 0;
    });
}

// Only the first name is free. The reply cannot refuse, so it tells what holds now.
void ChangeNameAndAvatar(Server& server, Account& account, const DataObject& params) {
    const std::string name = platform::Trim(params.GetString("name"));
    // The exchange stands left of && so that the flag is cleared whatever the name is; on the
    // right, an unusable name would leave it set.
    if (std::exchange(account.shouldChangeName, false) && IsUsableName(name)) account.name = name;
    if (const int code = params.GetInt("avatarCode"); MayWear(server, account, code)) account.avatarCode = code;
    server.GetAccounts().Save();
    server.Send(account.id, "nameAndAvatarChanged", {{"name", account.name}, {"avatarCode", account.avatarCode}});
}

DataObject ChangeNameAgain(Server& server, Account& account, const DataObject& params) {
    const std::string name = platform::Trim(params.GetString("name"));
    // The price grows with the count: at 100 coins a step and a count of 2 this change costs 200,
    // and the next one 300.
    const int price = account.changeNameCount * server.GetCatalogue().loginData.GetInt("AmountOfPlayerChangeName");
    if (!IsUsableName(name)) return Status("error");
    if (account.coin < price) return Status("notEnoughCoin");

    account.name = name;
    account.coin -= price;
    ++account.changeNameCount;
    server.GetAccounts().Save();
    return Status("done").Merge({{"name", name}, {"coin", account.coin}, {"changeNameCount", account.changeNameCount}});
}

// Rebuilds the code of one account after another and compares: id 27 gives 27 % 26 = 1, so B27,
// and b27 matches too. Returns null when none fits.
Account* OwnerOfCode(Server& server, const std::string& code) {
    for (Account* account : server.GetAccounts().All()) {
        const char letter = static_cast<char>('A' + InvitePrefixOf(*account));
        if (platform::EqualsIgnoreCase(code, letter + std::to_string(account->id))) return account;
    }
    return nullptr;
}

DataObject InviteFriend(Server& server, Account& invited, const DataObject& params) {
    // The scan includes the invited account itself, which shares its own device id, so this one
    // test refuses both a second redemption by the same account and one by another account on that
    // device.
    const auto usedThisDevice = [&](const Account* other) {
        return other->isInvited && other->deviceId == invited.deviceId;
    };
    if (std::ranges::any_of(server.GetAccounts().All(), usedThisDevice)) return Status("invitedBefore");
    Account* inviter = OwnerOfCode(server, params.GetString("invitingId"));
    if (!inviter || inviter == &invited) return Status("wrong");

    const DataObject& settings = server.GetCatalogue().loginData;
    const int reward = settings.GetInt("inviteReward");
    invited.isInvited = true;
    invited.coin += reward;
    inviter->inviteReward += settings.GetInt("invitingReward");
    inviter->inviteRewardVip += settings.GetInt("invitingRewardVip");
    server.GetAccounts().Save();
    server.Send(invited.id, "updatePlayer", WalletOf(server, invited));
    return Status("success").Put("addedCoin", reward);
}

}  // namespace

int InvitePrefixOf(const Account& account) {
    return account.id % 26;
}

DataObject PayInviteReward(Server& server, Account& account) {
    // Taking and zeroing in one step means that a second call pays nothing and reports zeros.
    const int coins = std::exchange(account.inviteReward, 0);
    const int vipTime = std::exchange(account.inviteRewardVip, 0);
    account.coin += coins;
    if (vipTime > 0) {
        // A lapsed subscription restarts from now, while a running one is extended from its end.
        // With the time at 1000 and 500 to pay, the first ends at 1500, and one that ran until
        // 1200 ends at 1700.
        if (!server.IsVip(account)) {
            account.startOfSubscription = account.endOfSubscription = static_cast<int>(server.UnixTime());
        }
        account.endOfSubscription += vipTime;
    }
    if (coins > 0 || vipTime > 0) server.GetAccounts().Save();
    return {{"inviteReward", coins}, {"inviteRewardVip", vipTime}};
}

void ServePlayers(Server& server) {
    // The return type must be spelled out: without it the lambda would return a copy, and the
    // handlers' changes would be lost with it.
    const auto sender = [&server](const Request& request) -> Account& {
        return server.GetAccounts().At(request.player);
    };
    server.On("changeNameAndAvatar", [&server, sender](const Request& request) {
        ChangeNameAndAvatar(server, sender(request), request.params);
    });
    server.On("changeNameAgain", [&server, sender](const Request& request) {
        request.Reply(ChangeNameAgain(server, sender(request), request.params));
    });
    server.On("inviteFriend", [&server, sender](const Request& request) {
        request.Reply(InviteFriend(server, sender(request), request.params));
    });
}

}  // namespace korvel::standin
