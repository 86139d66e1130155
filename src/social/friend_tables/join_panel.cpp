// The join tab: a table found by its number, and the request to sit at it.
#include <charconv>

#include "core/data/player_profile_manager.h"
#include "core/shell/toast_helper.h"
#include "core/shell/waiting_panel.h"
#include "core/sound/base_sound_manager.h"
#include "core/statics.h"
#include "core/util/extension.h"
#include "engine/text_format.h"
#include "net/network_manager.h"
#include "platform/text.h"
#include "social/friend_tables/friend_game.h"

namespace korvel {

// Forgetting the found table keeps JoinSearched from asking for one that the panel no longer
// shows: it does nothing until LoadSearchedMatch stores another.
void FriendGame::ResetJoinPanel() {
    _joinPanel->Find("search")->SetActive(true);
    _joinPanel->Find("result")->SetActive(false);
    Text(_joinPanel->Find("tableNumber")).SetText("");
    _searched.reset();
}

void FriendGame::SearchRoomInfo() {
    BaseSoundManager::PlaySimpleClickSound();
    Input field = _joinPanel->Find("tableNumber");
    const std::string typed = platform::Trim(field.GetText());
    if (typed.empty()) return ToastHelper::ShowLocalizedToast("toast_enter_table_code_string_value");
    int number = 0;
    // The whole trimmed text must be one number that fits an int. For "12a" the parse stops at the
    // "a", so end falls short of the text's end; "99999999999" gives an out-of-range error. Both
    // clear the field and count as a table that does not exist.
    const auto [end, error] = std::from_chars(typed.data(), typed.data() + typed.size(), number);
    if (error != std::errc{} || end != typed.data() + typed.size()) {
        field.SetText("");
        return ToastHelper::ShowLocalizedToast("toast_table_does_not_exist_string_value");
    }
    // The network is checked before the overlay goes up, since this method has no later step that
    // would take the overlay down again.
    const auto network = NetworkManager::Instance();
    if (!network) return;
    WaitingPanel::DisplayWaitingDialog(true);
    network->SendFriendMatchRequest({{"command", "getRoomInfo"}, {"roomId", number}});
}

// JoinSearched later checks and sends the values kept in _searched, not the texts drawn here.
void FriendGame::LoadSearchedMatch(const FriendMatchDTO& table) {
    _searched = table;
    Text(_joinPanel->Find("tableNumber")).SetText("");
    _joinPanel->Find("search")->SetActive(false);
    _joinPanel->Find("result")->SetActive(true);
    Text(_joinPanel->Find("result/tableId")).SetText("#" + std::to_string(table.TableID));
    Text(_joinPanel->Find("result/fee")).SetText(GroupDigits(table.Entrance));
    Text(_joinPanel->Find("result/seats")).SetText(std::to_string(table.TableCapacity) + "/4");
    Text(_joinPanel->Find("result/score")).SetText(std::to_string(table.TargetScore));
}

// The server checks again; these spare a request that it would refuse.
void FriendGame::JoinSearched() {
    BaseSoundManager::PlaySimpleClickSound();
    if (!_searched) return;
    const PlayerProfile& profile = *PlayerProfileManager::playerProfile;
    // Each limit may be met exactly: with a fee of 500, a player with 500 coins goes on and one
    // with 499 gets the coin dialog. The first shortfall ends the method, so no second dialog
    // opens on top.
    if (profile.coin < _searched->Entrance) return _topMenu->OpenNotEnoughCoinDialog();
    if (profile.ticket < _searched->TicketEntrance) return _topMenu->OpenNotEnoughTicketDialog();
    if (profile.level < _searched->MinLevel) {
        return OpenAlarmDialog("experience", "you_lack_minimum_level_for_table", {_searched->MinLevel});
    }
    const int tableId = _searched->TableID;
    // A player who already has a friend room is shown that room's number, and no join request goes
    // out.
    if (Statics->FriendRoom) {
        return OpenAlreadyJoinDialog("currently_joined_table_number", {Statics->FriendRoom->id}, {});
    }
    const auto network = NetworkManager::Instance();
    if (!network) return;
    WaitingPanel::DisplayWaitingDialog(true);
    network->SendFriendMatchRequest({{"command", "joinRoom"}, {"roomId", tableId}});
}

}  // namespace korvel
