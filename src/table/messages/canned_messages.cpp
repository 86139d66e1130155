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
    return choices[Random::Range(0, static_cast<int>(choices.size()))];
}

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
    _recent = StaticDataManager::LoadOrEmpty<MessageItemData>(StaticDataFileName::RecentMessageItem);
    for (MessageItem& item : _recent.messageItems) item.packageId = kRecentPackId;
}

std::vector<MessageItem> CannedMessages::Pack(int packageId) const {
    std::vector<MessageItem> pack(_recent.messageItems.rbegin(), _recent.messageItems.rend());
    pack.insert(pack.end(), _catalogue.messageItems.begin(), _catalogue.messageItems.end());
    std::erase_if(pack, [=](const MessageItem& item) { return item.packageId != packageId; });
    return pack;
}

void CannedMessages::Remember(MessageItem sent) {
    Prefs().SetInt(kRecentCountKey, Prefs().GetInt(kRecentCountKey) + 1);

    std::vector<MessageItem>& recent = _recent.messageItems;
    sent.packageId = kRecentPackId;
    std::erase(recent, sent);
    while (!recent.empty() && std::ssize(recent) >= Statics->recentInGameMessageCount) recent.erase(recent.begin());
    recent.push_back(std::move(sent));
    StaticDataManager::SaveRecentMessageItemData(_recent);
}

void CannedMessages::ForgetRecent() {
    Prefs().DeleteKey(kRecentCountKey);
}

std::optional<TableMessage> CannedMessages::PickBotReply(int sentId) const {
    std::vector<MessageItem> candidates = _catalogue.messageItems;
    candidates.insert(candidates.end(), _recent.messageItems.begin(), _recent.messageItems.end());
    const auto sent = std::ranges::find(candidates, sentId, &MessageItem::id);
    if (sent == candidates.end()) return {};

    std::erase_if(candidates, [sentId, type = sent->type](const MessageItem& item) {
        return item.id == sentId || (item.type != type && item.type != kAnyone);
    });
    if (candidates.empty()) return {};

    const MessageItem reply = AnyOf(candidates);
    const std::vector<PlayerType> seats = SeatsOf(reply.type);
    if (Random::Range(0, 2) != 0 || seats.empty()) return {};
    return TableMessage{.id = reply.id, .sender = AnyOf(seats)};
}

}  // namespace korvel
