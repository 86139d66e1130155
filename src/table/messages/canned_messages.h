// The catalogue of canned messages, with the pack of those that the player has sent lately.
#pragma once

#include <optional>
#include <vector>

#include "core/data/catalogue.h"
#include "table/messages/table_message.h"

namespace korvel {

class CannedMessages {
public:
    static constexpr int kRecentPackId = 100;

    CannedMessages();

    // The recent pack has its newest message first.
    std::vector<MessageItem> Pack(int packageId) const;

    // Also finds a recent message that the catalogue has lost since.
    std::optional<MessageItem> Find(int id) const;

    // Keeps the message in the recent pack, also for later tables.
    void Remember(MessageItem sent);
    // Later tables start without recent messages.
    static void ForgetRecent();

    // What a table of bots answers, about every second time. Messages sent lately are twice as likely.
    std::optional<TableMessage> PickBotReply(int sentId) const;

private:
    std::vector<MessageItem> All() const;

    MessageItemData _catalogue;
    MessageItemData _recentMessages;  // Oldest first.
};

}  // namespace korvel
