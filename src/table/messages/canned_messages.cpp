/*
 * Merges the catalogue with the recently sent messages and serves packs, lookups and bot replies
 * from the merged list. Sending a message updates the recent list in memory and saves it, and the
 * next table's constructor loads it again.
 */
#include "table/messages/canned_messages.h"

#include <algorithm>

#include "core/data/static_data_manager.h"
#include "core/statics.h"
#include "engine/application.h"
#include "engine/random.h"

namespace korvel {
namespace {

// Counts the sends; without it the stored list is not read.
constexpr std::string_view kRecentCountKey = "RecentMessagesNum";

// A message's `type`: who would say it to the player.
enum Speaker { kPartner, kOpponent, kAnyone };

template <class T>
T AnyOf(const std::vector<T>& choices) {
    // The upper end is exclusive, so the index stays in range. The list must not be empty; callers
    // check that first.
    return choices[Random::Range(0, static_cast<int>(choices.size()))];
}

// Seats as the player sees them from Player1. An unknown type gives no seats, which later means no
// reply.
std::vector<PlayerType> SeatsOf(int speaker) {
    using enum PlayerType;
    switch (speaker) {
        case kPartner:
            return {Player3};
        case kOpponent:
            return {Player2, Player4};
        case kAnyone:
            return {Player2, Player3, Player4};
        default:
            return {};
    }
}

}  // namespace

CannedMessages::CannedMessages()
    : _catalogue(StaticDataManager::LoadOrEmpty<MessageItemData>(StaticDataFileName::MessageItem)) {
    if (Prefs().GetInt(kRecentCountKey) <= 0) return;
    _recentMessages = StaticDataManager::LoadOrEmpty<MessageItemData>(StaticDataFileName::RecentMessageItem);
    // Stored messages are put under the recent pack's id, or Pack(kRecentPackId) would not find
    // them.
    for (MessageItem& item : _recentMessages.messageItems) item.packageId = kRecentPackId;
}

std::vector<MessageItem> CannedMessages::All() const {
    std::vector<MessageItem> all = _catalogue.messageItems;
    // Stored as A, B, C, they are added as C, B, A.
    all.insert(all.end(), _recentMessages.messageItems.rbegin(), _recentMessages.messageItems.rend());
    return all;
}

std::optional<MessageItem> CannedMessages::Find(int id) const {
    const std::vector<MessageItem> all = All();
    // The catalogue comes first in the list, so its entry wins over a recent copy with the same
    // id.
    const auto item = std::ranges::find(all, id, &MessageItem::id);
    return item == all.end() ? std::nullopt : std::optional(*item);
}

std::vector<MessageItem> CannedMessages::Pack(int packageId) const {
    std::vector<MessageItem> pack = All();
    std::erase_if(pack, [=](const MessageItem& item) { return item.packageId != packageId; });
    return pack;
}

void CannedMessages::Remember(MessageItem sent) {
    Prefs().SetInt(kRecentCountKey, Prefs().GetInt(kRecentCountKey) + 1);

    std::vector<MessageItem>& recent = _recentMessages.messageItems;
    sent.packageId = kRecentPackId;
    // A message sent again moves to the end and pushes no other out. With a limit of 5 and five
    // others held, the oldest goes before the new one is added.
    std::erase(recent, sent);
    while (!recent.empty() && std::ssize(recent) >= Statics->recentInGameMessageCount) recent.erase(recent.begin());
    recent.push_back(std::move(sent));
    StaticDataManager::SaveRecentMessageItemData(_recentMessages);
}

void CannedMessages::ForgetRecent() {
    Prefs().DeleteKey(kRecentCountKey);
}

std::optional<TableMessage> CannedMessages::PickBotReply(int sentId) const {
    const std::optional<MessageItem> sent = Find(sentId);
    if (!sent) return {};

    std::vector<MessageItem> candidates = All();
    // An opponent's message leaves those of opponents and of anyone; one of anyone's leaves only
    // its own kind.
    std::erase_if(candidates, [sentId, type = sent->type](const MessageItem& item) {
        return item.id == sentId || (item.type != type && item.type != kAnyone);
    });
    if (candidates.empty()) return {};

    const MessageItem reply = AnyOf(candidates);
    const std::vector<PlayerType> seats = SeatsOf(reply.type);
    // The draw gives 0 or 1, so half of the replies are dropped.
    if (Random::Range(0, 2) != 0 || seats.empty()) return {};
    return TableMessage{.id = reply.id, .sender = AnyOf(seats)};
}

}  // namespace korvel
