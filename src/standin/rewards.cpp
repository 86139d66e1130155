/*
 * Pays coins and subscription time into a player's account, for a first rating or for a gift code.
 * ServeRewards ties each command to a function that changes the sender's account in place, saves
 * once its changes are made and returns the object to send back.
 */
#include "standin/rewards.h"

#include <algorithm>

#include "platform/text.h"
#include "standin/server.h"

namespace korvel::standin {
namespace {

constexpr int kDaySeconds = 24 * 60 * 60;

// Only the first rating pays; a later claim learns the wallet as it is.
DataObject PayRating(Server& server, Account& account) {
    if (!std::exchange(account.isRated, true)) {
        account.coin += server.GetCatalogue().loginData.GetInt("rateUsReward");
        server.GetAccounts().Save();
    }
    return {{"rewardCoin", account.coin}};
}

// The result points into `codes`, so the array must outlive it. The first match wins.
const DataObject* FindCode(const DataArray& codes, const std::string& typed) {
    for (const auto& element : codes) {
        if (platform::EqualsIgnoreCase(element.AsObject().GetString("code"), typed)) return &element.AsObject();
    }
    return nullptr;
}

DataObject Redeem(Server& server, Account& account, const DataObject& params) {
    const std::string typed = platform::Trim(params.GetString("giftCode"));
    const auto file = DataObject::FromJson(ReadDataFile("gift_codes.json"));
    const DataObject* code = FindCode(file.GetArray("codes"), typed);
    // A level equal to minLevel is enough. An unknown code, too low a level and a used code all
    // get the same answer.
    if (!code || account.level < code->GetInt("minLevel")) return {{"isInvalidCode", true}};
    // The file's spelling in capitals is kept, not the typed one, so "abc" and "Abc" count as one
    // use.
    const std::string name = platform::ToUpper(code->GetString("code"));
    if (std::ranges::find(account.giftCodes, name) != account.giftCodes.end()) return {{"isInvalidCode", true}};

    account.giftCodes.push_back(name);
    const int coins = code->GetInt("coins");
    account.coin += coins;
    if (const int days = code->GetInt("vipDays"); days > 0) {
        // A lapsed subscription restarts now, while a running one keeps its start and grows from
        // its end: with one day left, a 3-day code makes it four.
        if (!server.IsVip(account)) {
            account.startOfSubscription = account.endOfSubscription = static_cast<int>(server.UnixTime());
        }
        account.endOfSubscription += days * kDaySeconds;
    }
    server.GetAccounts().Save();
    // Here gold is what this code paid, whereas PayRating returns the whole balance.
    return {{"gold", coins},
            {"startOfSubscription", account.startOfSubscription},
            {"endOfSubscription", account.endOfSubscription}};
}

}  // namespace

void ServeRewards(Server& server) {
    const auto sender = [&server](const Request& request) -> Account& {
        return server.GetAccounts().At(request.player);
    };
    server.On("PlayerRateUsReward",
              [&server, sender](const Request& request) { request.Reply(PayRating(server, sender(request))); });
    server.On("giftCode", [&server, sender](const Request& request) {
        server.Send(request.player, "giftCodeReward", Redeem(server, sender(request), request.params));
    });
}

}  // namespace korvel::standin
