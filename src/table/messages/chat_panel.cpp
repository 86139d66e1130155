/*
 * Spawns the dialog at the first opening and reuses it afterwards: Build runs once, Present at
 * each opening or refresh.
 */
#include "table/messages/chat_panel.h"

#include "core/data/player_profile_manager.h"
#include "core/shell/custom_scene_manager.h"
#include "core/shell/toast_helper.h"
#include "core/sound/base_sound_manager.h"

namespace korvel {

void ChatPanel::Open() {
    if (!_dialog) {
        _dialog = node().Spawn(_qmlFile);
        Button(Part("close")).OnClick(*this, [this] {
            BaseSoundManager::PlaySimpleBackSound();
            Close();
        });
        Build();
    }
    // Filled before it is shown, so old content does not appear. A dialog already open is only
    // refreshed.
    Present();
    if (!IsOpen()) CustomSceneManager::OpenDialog(_dialog);
}

void ChatPanel::Close() {
    if (IsOpen()) CustomSceneManager::CloseDialog(_dialog);
}

void ChatPanel::Refresh() {
    if (_dialog) Present();
}

void ChatPanel::ShowNotEnoughCoins() {
    ToastHelper::ShowLocalizedToast("toast_not_enough_coins_for_purchase_string_value");
}

bool ChatPanel::CheckCoins(int price) {
    // Having exactly the price is enough. Nothing is deducted here.
    const bool isEnough = PlayerProfileManager::playerProfile->coin >= price;
    if (!isEnough) ShowNotEnoughCoins();
    return isEnough;
}

}  // namespace korvel
