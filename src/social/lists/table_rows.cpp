/*
 * Fills the pooled rows of the two table lists and carries out a click on a row's button. Bind
 * writes a record into the row's nodes, with the rules and seats drawn by code that both row types
 * share, and ends by tying the button to that record. A click passes a chain of checks, then
 * raises the waiting overlay and sends the request. When the player still sits at a friend table,
 * the click instead opens a dialog, and the action is run again once Statics->FriendRoom is empty.
 */
#include "social/lists/table_rows.h"

#include <array>

#include <fmt/format.h>

#include "core/analytics/analytics_manager.h"
#include "core/data/player_profile_manager.h"
#include "core/localization/localize.h"
#include "core/shell/toast_helper.h"
#include "core/shell/waiting_panel.h"
#include "core/sound/base_sound_manager.h"
#include "core/statics.h"
#include "core/util/text_utility.h"
#include "engine/text_format.h"
#include "lobby/top_bar/top_menu_controller.h"
#include "net/network_manager.h"
#include "platform/text.h"
#include "social/friend_tables/friend_game.h"
#include "social/friend_tables/friend_table_rules.h"

namespace korvel {
namespace {

constexpr std::array kSeats = {PlayerType::Player1, PlayerType::Player2, PlayerType::Player3, PlayerType::Player4};
constexpr int kSpeedIcons = 3;
// Leaving the friend room hides the overlay, which the watch request that follows still needs.
constexpr Seconds kOverlayAgainAfter = 0.5s;

// Text and icon go on the same node; both strings and the arguments are taken by value so that
// they can be moved on.
void SetRule(Ref<Node> rule, std::string_view key, FormatArgs args, std::string icon) {
    Text(rule).SetLocalized(LocalizeTableName::friend_game, key, std::move(args));
    rule->Set("icon", std::move(icon));
}

// The player is at a friend table and must leave it first; the dialog's leave button starts `wait`.
bool AskToLeaveFirst(std::function<void()> wait) {
    const auto screen = FriendGame::Instance();
    // True tells the caller to stop, because the action now depends on the dialog. False lets it
    // go on at once, which also happens when there is no FriendGame screen to show the dialog.
    if (!screen || !Statics->FriendRoom) return false;
    screen->OpenAlreadyJoinDialog("currently_joined_table_number", {Statics->FriendRoom->id}, std::move(wait));
    return true;
}

}  // namespace

template <class TData>
void TableRowBase<TData>::BindRules(const FriendMatchDTO& table) {
    const auto& config = *FriendsGameConfig::CONFIG;
    SetRule(this->Find("targetScore"), "target_score_value", {table.TargetScore}, "score");
    const bool joker = table.GameMode == GameCoreMode::Joker, korvel = table.ShuffleMode == ShuffleMode::Korvel;
    this->Find("gameMode")->SetActive(config.IsGameModeActive);
    SetRule(this->Find("gameMode"), "game_mode_value", {joker}, joker ? "joker" : "cards");
    this->Find("shuffleMode")->SetActive(config.IsShuffleModeActive);
    SetRule(this->Find("shuffleMode"), "shuffle_mode_value", {korvel}, korvel ? "shuffle" : "random");
}

// Rows are reused for other records, so name, avatar and the empty mark are written for each seat
// on every bind, whichever branch is taken. A seat without a real player gets avatar 0 and, by
// `emptyIsBot`, either the bot's name or kNoName.
template <class TData>
void TableRowBase<TData>::BindSeats(const FriendMatchDTO& table, bool emptyIsBot) {
    for (const PlayerType seat : kSeats) {
        Ref<Node> panel = this->Find(platform::EnumName(seat));
        const PlayerDTO& player = table.PlayerAt(seat);
        const bool isReal = player.IsRealPlayer();
        Text name = panel->Find("name");
        if (isReal) {
            name.SetText(ShownName(player.Name));
        } else if (emptyIsBot) {
            name.SetLocalized(LocalizeTableName::global, "bot_player_name_title_string");
        } else {
            name.SetText(kNoName);
        }
        Image(panel->Find("avatar")).SetSprite(Statics->GetAvatar(isReal ? player.AvatarCode : 0));
        panel->Set("empty", !isReal);
    }
}

template <class TData>
void TableRowBase<TData>::BindAction(const TData& table) {
    // The handler keeps its own copy of the record, since the list may move or erase the one that
    // `table` refers to before the click comes.
    _join.OnClick(*this, [this, table] { RunAction(table); });
}

// Takes the record by value, as the coroutine outlives the call that started it. It looks once a
// frame whether the friend room has gone, then runs the action with its checks anew.
template <class TData>
Task<> TableRowBase<TData>::JoinWithDelay(TData table) {
    while (Statics->FriendRoom) co_await EndOfFrame();
    // RunAction stands first so that it runs for both record types; only a watch request that was
    // really sent goes on to raise the overlay again.
    if (!RunAction(table) || !std::is_same_v<TData, SpectatorRoomDTO>) co_return;
    co_await Wait(kOverlayAgainAfter);
    WaitingPanel::DisplayWaitingDialog(true);
}

// The template's members are defined in this source file, so a row for another record type needs
// its own instantiation here, or its uses elsewhere will not link.
template class TableRowBase<FriendMatchDTO>;
template class TableRowBase<SpectatorRoomDTO>;

void TableRow::Bind(const FriendMatchDTO& table) {
    currentMatchDTO = table;
    const int localId = PlayerProfileManager::playerProfile->playerId;
    const bool locked = table.IsVipRequiredToJoin && !PlayerProfileManager::playerProfile->CheckPlayerIsVip();
    Find("vipLock")->SetActive(locked);
    _join->SetInteractable(!locked);
    if (locked) {
        _join.SetText("");
    } else {
        // A TableCapacity of 3 reads "join" and one of 4 reads "full", so the number counts seats
        // taken, not seats left.
        _join.SetLocalized(LocalizeTableName::friend_game, table.TableCapacity < 4 ? "join" : "full");
    }
    Text(Find("tableId")).SetText(fmt::format("#{}", table.TableID));
    Text(Find("fee")).SetText(GroupDigits(table.Entrance));
    Text(Find("prize")).SetText(GroupDigits(table.Prize));
    Text ticket = Find("ticket");
    ticket->SetActive(table.TicketEntrance > 0);
    ticket.SetText(std::to_string(table.TicketEntrance));
    Text(Find("minLevel")).SetLocalized(LocalizeTableName::friend_game, "min_level_value", {table.MinLevel});
    BindRules(table);

    const auto& config = *FriendsGameConfig::CONFIG;
    // A table of a mode that the list does not know shows no speed at all.
    const auto speedIcon = friend_rules::RowSpeedIconIndex(table.SpeedMode.get(), kSpeedIcons);
    Ref<Node> speed = Find("speedMode");
    speed->SetActive(config.IsSpeedModeActive && speedIcon.has_value());
    // SpeedMode is dereferenced only when an index was found. The index counts from zero and the
    // icon names from one, so index 0 shows "speed_1".
    if (speedIcon) {
        Text(speed).SetText(table.SpeedMode->GetLocalizeName());
        speed->Set("icon", fmt::format("speed_{}", *speedIcon + 1));
    }
    Find("silentMode")->SetActive(config.IsSilentModeActive);
    SetRule(Find("silentMode"), "silent_value", {table.IsSilent}, table.IsSilent ? "silent" : "speak");

    BindSeats(table, false);
    const bool isSeated = std::ranges::any_of(
        table.Players, [&](const auto& seat) { return seat.second.IsRealPlayer() && seat.second.ID == localId; });
    // Set on every bind in both directions, because a reused row may have hidden its button for an
    // earlier table where the player was seated.
    _join->SetActive(!isSeated);
    BindAction(table);
}

// Returns true only when the request was sent. The first failed check ends the click with its own
// dialog, so a player short of both coins and tickets hears of the coins alone. Having exactly the
// required amount passes: 500 coins meet a fee of 500.
bool TableRow::OnClickJoinFriendMatch(const FriendMatchDTO& table) {
    BaseSoundManager::PlaySimpleClickSound();
    if (AskToLeaveFirst([this, table] { _joinWithDelay = Run(JoinWithDelay(table)); })) return false;
    const PlayerProfile& profile = *PlayerProfileManager::playerProfile;
    const auto topMenu = TopMenuController::OfScene(node());
    if (profile.coin < table.Entrance) {
        if (topMenu) topMenu->OpenNotEnoughCoinDialog();
        return false;
    }
    if (profile.ticket < table.TicketEntrance) {
        if (topMenu) topMenu->OpenNotEnoughTicketDialog();
        return false;
    }
    if (profile.level < table.MinLevel) {
        if (const auto screen = FriendGame::Instance()) {
            screen->OpenAlarmDialog("experience", "you_lack_minimum_level_for_table", {table.MinLevel});
        }
        return false;
    }
    const auto network = NetworkManager::Instance();
    if (!network) return false;
    // Raised only after the last check, so that a refused click leaves no overlay over the screen.
    WaitingPanel::DisplayWaitingDialog(true);
    network->SendFriendMatchRequest({{"command", "joinRoom"}, {"roomId", table.TableID}});
    return true;
}

void SpectatorRow::Bind(const SpectatorRoomDTO& table) {
    currentMatchDTO = table;
    _join->SetInteractable(!table.RoomIsFull);
    _join.SetLocalized(LocalizeTableName::friend_game, table.RoomIsFull ? "full" : "watch");
    Text(Find("tableId")).SetText("#" + table.GameID);
    Text(Find("prize")).SetText(GroupDigits(table.Prize));
    BindRules(table);
    Text watchers = Find("watchers");
    watchers.SetText(std::to_string(table.SpectatorCount));
    watchers->Set("icon", table.SpectatorCount > 0 ? "eye" : "eye_off");
    watchers->Set("kind", table.SpectatorCount > 0 ? "gold" : "night");
    // Unlike in the friend-table row, a seat without a real player is shown here as a bot.
    BindSeats(table, true);
    BindAction(table);
}

bool SpectatorRow::OnClickJoinToWatch(const SpectatorRoomDTO& table) {
    if (table.RoomIsFull) {
        ToastHelper::ShowLocalizedToast("toast_table_spectator_capacity_full_string_value", true);
        return false;
    }
    BaseSoundManager::PlaySimpleClickSound();
    if (AskToLeaveFirst([this, table] { _joinWithDelay = Run(JoinWithDelay(table)); })) return false;
    const auto network = NetworkManager::Instance();
    if (!network) return false;
    // Reached only when the request is about to go out, so a click that merely opened the leave
    // dialog is not counted.
    AnalyticsManager::SendGlobalEvents(GlobalEvents::click_watch_specific_table_btn);
    WaitingPanel::DisplayWaitingDialog(true);
    // The request goes by RoomID, which is also the list's key, and not by the GameID that the row
    // displays.
    network->JoinSpectatorRoom(table.RoomID);
    return true;
}

}  // namespace korvel
