/*
 * Serves two requests, one that fits a card back and one that buys an item. Both look the item up
 * in the tables of the login data, so whether it exists and what it costs comes from the catalogue
 * and not from the request. A purchase changes the account first; the handler then saves it and
 * merges the item's keys and the new wallet into the reply. A refused purchase leaves the account
 * as it was and saves nothing.
 */
#include "standin/match/purchases.h"

#include <algorithm>
#include <optional>

#include "standin/server.h"

namespace korvel::standin {
namespace {

// These numbers arrive as "itemType" in the request, so they cannot be renumbered without the
// client. Any other number is refused.
enum ItemType { kAvatar = 0, kCardPack = 1, kMessagePack = 2, kEmojiPack = 3, kGift = 4 };

// The row of a catalogue table that has all these values.
const DataObject* FindItem(Server& server, std::string_view table, const DataObject& wanted) {
    for (const realtime::Value& value : server.GetCatalogue().loginData.GetArray(table)) {
        const DataObject& row = value.AsObject();
        // Compares only the keys in `wanted`, and as integers; the row may have more keys than
        // these.
        const auto agrees = [&](const realtime::Entry& entry) { return row.GetInt(entry.key) == entry.value.AsInt(); };
        if (std::ranges::all_of(wanted, agrees)) return &row;
    }
    return nullptr;
}

// A null item is a refusal, so the result of FindItem can be passed straight in. Having exactly
// the price is enough: 50 coins pay for an item of 50 and leave 0.
bool Pay(Account& account, const DataObject* item) {
    if (!item || account.coin < item->GetInt("price")) return false;
    account.coin -= item->GetInt("price");
    return true;
}

// Gives the keys of the reply that name the item, or nothing when it cannot be had.
std::optional<DataObject> Buy(Server& server, Account& account, const DataObject& order) {
    const int id = order.GetInt("itemId");
    switch (order.GetInt("itemType")) {
        case kAvatar: {
            // Bought or not, it is worn.
            const DataObject bought{{"playerAvatar", id}};
            const DataObject* avatar = FindItem(server, "avatarsData", {{"enumId", id}});
            if (!avatar) return {};
            // A free avatar is worn without being added to the owned ones; the price of 0 lets it
            // pass here every time.
            if (avatar->GetInt("price") == 0 || std::ranges::count(account.avatars, id) > 0) {
                account.avatarCode = id;
                return DataObject(bought).Put("alreadyHas", true);
            }
            // Pay both checks and charges, so it must be the last condition before the avatar is
            // handed over.
            if (!Pay(account, avatar)) return {};
            account.avatars.push_back(id);
            account.avatarCode = id;
            return bought;
        }
        case kMessagePack:
            // Ownership is tested before the catalogue here, so an owned pack is never charged
            // twice.
            if (std::ranges::count(account.messagePacks, id) > 0) {
                return DataObject{{"playerMessagePack", id}, {"alreadyHas", true}};
            }
            if (!Pay(account, FindItem(server, "messagePacksData", {{"id", id}}))) return {};
            account.messagePacks.push_back(id);
            return DataObject{{"playerMessagePack", id}};
        case kEmojiPack: {
            const DataObject* pack = FindItem(server, "emojiesPacksData", {{"id", id}});
            if (!Pay(account, pack)) return {};
            // Renting again adds to the time that is left.
            double& end = account.emojiPackEnds[id];
            // An end that has passed counts from now instead. With a time of 500, renting at 1000
            // gives 1500, renting again at 1200 gives 2000, and renting at 3000 gives 3500.
            end = std::max(end, static_cast<double>(server.UnixTime())) + pack->GetInt("time");
            return DataObject{{"playerEmojiPack", id}, {"endOfTime", end}};
        }
        case kGift: {
            const int packId = order.GetInt("packId");
            // One row must match both the gift and its pack; the price is read from that row.
            if (!Pay(account, FindItem(server, "giftData", {{"giftId", id}, {"giftPackId", packId}}))) return {};
            return DataObject{{"giftId", id}, {"packId", packId}};
        }
        case kCardPack: {
            // A back owned already, or free, is fitted all the same.
            const DataObject* pack = FindItem(server, "cardPacksData", {{"enumId", id}});
            if (!pack) return {};
            if (std::ranges::count(account.cardPacks, id) > 0 || pack->GetInt("price") == 0) {
                account.cardPackCode = id;
                return DataObject{{"playerCardPack", id}, {"alreadyHas", true}};
            }
            if (!Pay(account, pack)) return {};
            account.cardPacks.push_back(id);
            account.cardPackCode = id;
            return DataObject{{"playerCardPack", id}};
        }
        default:
            return {};
    }
}

}  // namespace

void ServePurchases(Server& server) {
    server.On("changeCardPack", [&server](const Request& request) {
        Account& account = server.GetAccounts().At(request.player);
        const int id = request.params.GetInt("cardPackCode");
        const DataObject* pack = FindItem(server, "cardPacksData", {{"enumId", id}});
        const bool mayFit = pack && (pack->GetInt("price") == 0 || std::ranges::count(account.cardPacks, id) > 0);
        if (!mayFit) return request.Reply(DataObject{});
        account.cardPackCode = id;
        // Saved before the reply goes out, so the client is not told of a card back that has yet
        // to be stored.
        server.GetAccounts().Save();
        request.Reply(DataObject{{"cardPackCode", id}});
    });
    server.On("purchaseItem", [&server](const Request& request) {
        Account& account = server.GetAccounts().At(request.player);
        DataObject reply{{"itemType", request.params.GetInt("itemType")}};
        const std::optional<DataObject> bought = Buy(server, account, request.params);
        // The client knows no other refusal, so this one also serves for an item that does not exist.
        if (!bought) return request.Reply(reply.Put("notEnoughCoin", true));

        // Also reached for an item owned already, since that may have changed which avatar or card
        // back is in use.
        server.GetAccounts().Save();
        request.Reply(reply.Merge(*bought).Merge(
            {{"playerCoin", account.coin}, {"playerXp", account.xp}, {"playerLevel", account.level}}));
    });
}

}  // namespace korvel::standin
