// The list in the message dialog, on a scroll view. Every pack reuses its rows.
#pragma once

#include <optional>
#include <vector>

#include "engine/widgets.h"
#include "table/messages/canned_messages.h"

namespace korvel {

class MessageListManager_Pooling final : public Component {
public:
    // Another pack than the last starts at its top.
    void SetAllMessagesBasedOnMessagePack(int msgPackId, const CannedMessages& messageItemData);
    bool IsEmpty() const { return _shown.empty(); }

    Event<MessageItem> Clicked;

private:
    ScrollView _scrollRect = Ref(&node());
    std::vector<Button> _pool;
    std::vector<MessageItem> _shown;
    std::optional<int> _packId;
};

}  // namespace korvel
