// The panel of emoji. They are free for a VIP; everyone else sees an offer to rent them for a while.
#pragma once

#include <optional>
#include <vector>

#include "core/data/catalogue.h"
#include "core/data/player_data_manager.h"
#include "table/messages/chat_panel.h"

namespace korvel {

class EmojiPanel final : public ChatPanel {
public:
    EmojiPanel();

    void OnPurchased(const realtime::DataObject& reply) override;
    void OnRefused() override { _isWaiting = false; }

private:
    void Build() override;
    void Present() override;

    void OnBtnEmoji_Click(int emojiIndex);
    void ShowRentOffer();
    void OnBtnPurchaseEmoji_Click();
    Seconds RentLeft();
    Task<> SetEmojiRemainingTime();

    std::optional<EmojiPackItem> _offer;
    std::vector<Button> _emojiButtons;
    PlayerEmojiPacks _purchasedEmoji =
        PlayerDataManager::LoadFromBinaryFile<PlayerEmojiPacks>(PlayerDataFileName::EmojiPacks);
    // Decided when the table opens: a rent that runs out during the match lasts to its end.
    bool _isUsable = false;
    bool _isWaiting = false;
    TaskHandle _countdown;
};

}  // namespace korvel
