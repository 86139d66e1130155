// The table at which the player sits: its rules and seats as its room says, the host's moves, and the ways out.
#include <fmt/format.h>

#include "core/data/player_profile_manager.h"
#include "core/localization/localize.h"
#include "core/shell/custom_scene_manager.h"
#include "core/shell/waiting_panel.h"
#include "core/sound/base_sound_manager.h"
#include "core/statics.h"
#include "core/util/extension.h"
#include "core/util/text_utility.h"
#include "engine/application.h"
#include "engine/text_format.h"
#include "net/network_manager.h"
#include "platform/text.h"
#include "social/buddies/buddy_list_api.h"
#include "social/friend_tables/friend_game.h"
#include "social/profile/profile_manager.h"

namespace korvel {
namespace {

constexpr std::array kSeats = {PlayerType::Player1, PlayerType::Player2, PlayerType::Player3, PlayerType::Player4};
constexpr int kSpeedIcons = 3;
// The wait between a press of swap or kick and its request; the overlay is up meanwhile.
constexpr Seconds kSeatActionDelay = 1.5s;

int LocalPlayerId() {
    return PlayerProfileManager::playerProfile->playerId;
}

// A user's name carries the player's id as digits. A name that does not parse gives an empty
// optional, which equals no id, so such a user is not taken for the local player.
bool IsLocalPlayer(const realtime::User& user) {
    return platform::ParseInt(user.name) == LocalPlayerId();
}

// Without an icon name the row keeps the icon it has, as the target score does.
void SetRule(Ref<Node> row, std::string_view key, FormatArgs args, std::string icon = {}) {
    Text(row).SetLocalized(LocalizeTableName::friend_game, key, std::move(args));
    if (!icon.empty()) row->Set("icon", std::move(icon));
}

}  // namespace

void FriendGame::ForgetInvitedFriends() {
    if (const auto buddies = BuddyListAPI::Instance()) buddies->ReNewInvtedBuddyToFriendGamesStatus();
}

void FriendGame::CloseInvitationList() {
    if (_inviteDialog->IsActive()) CustomSceneManager::CloseDialog(_inviteDialog);
}

// Clearing _table also stops work that is still waiting: the delayed request of SwapOrKick, and
// the code after the reads in HandleRoomUpdate and HandleUserLeft, test it before they go on.
void FriendGame::ForgetTable() {
    ++_tableReads;
    _table.reset();
    _seatsShown = {};
    _tablePanel->SetActive(false);
}

void FriendGame::LoadTable(const FriendMatchDTO& table, bool joining) {
    const auto& config = *FriendsGameConfig::CONFIG;
    const bool isHost = table.IsHost(LocalPlayerId());
    // Set before the call of UpdateSeats below, which writes into _table and needs it to hold a
    // value.
    _table = table;
    // A guest begins with removal as the reason, so an exit that nothing else explains is
    // announced by OnTableLeft as a removal by the host. HandleUserLeft replaces the reason when
    // the match has started or the table has lost its host. A host begins with None and gets no
    // such dialog.
    _leavingReason = isHost ? LeavingReason::None : LeavingReason::RemovedByAdmin;
    Text(_tablePanel->Find("tableId")).SetText("#" + std::to_string(table.TableID));
    Text(_tablePanel->Find("fee")).SetText(GroupDigits(table.Entrance));
    Text(_tablePanel->Find("prize")).SetText(GroupDigits(table.Prize));
    Text ticket = _tablePanel->Find("ticket");
    ticket->SetActive(table.TicketEntrance > 0);
    ticket.SetText(std::to_string(table.TicketEntrance));
    Text(_tablePanel->Find("minLevel"))
        .SetLocalized(LocalizeTableName::friend_game, "min_level_value", {table.MinLevel});
    SetRule(_tablePanel->Find("targetScore"), "target_score_value", {table.TargetScore});
    const bool joker = table.GameMode == GameCoreMode::Joker, korvel = table.ShuffleMode == ShuffleMode::Korvel;
    _tablePanel->Find("gameMode")->SetActive(config.IsGameModeActive);
    // The flag is the text's argument, so one key serves both modes. The row is filled even when
    // the config hides it.
    SetRule(_tablePanel->Find("gameMode"), "game_mode_value", {joker}, joker ? "joker" : "cards");
    _tablePanel->Find("shuffleMode")->SetActive(config.IsShuffleModeActive);
    SetRule(_tablePanel->Find("shuffleMode"), "shuffle_mode_value", {korvel}, korvel ? "shuffle" : "random");
    // A table of a mode that the list does not know shows no speed at all.
    const auto speedIcon = friend_rules::SpeedIconIndex(table.SpeedMode.get(), kSpeedIcons);
    Ref<Node> speed = _tablePanel->Find("speedMode");
    speed->SetActive(config.IsSpeedModeActive && speedIcon.has_value());
    if (speedIcon) {
        Text(speed).SetText(table.SpeedMode->GetLocalizeName());
        // The index counts from 0 and the icon names from 1, so index 0 gives "speed_1".
        speed->Set("icon", fmt::format("speed_{}", *speedIcon + 1));
    }
    _tablePanel->Find("silentMode")->SetActive(config.IsSilentModeActive);
    SetRule(_tablePanel->Find("silentMode"), "silent_value", {table.IsSilent}, table.IsSilent ? "silent" : "speak");
    SetRule(_tablePanel->Find("privateMode"), "private_value", {table.IsPrivateMatch},
            table.IsPrivateMatch ? "private" : "public");

    _tablePanel->Find("start")->SetActive(isHost);
    _tablePanel->Find("remove")->SetActive(isHost);
    _tablePanel->Find("leave")->SetActive(!isHost);
    // The handlers here read _table and _seatsShown at the moment of the press. The parameter
    // table is a reference that may be gone by then, so a handler must not capture it by
    // reference.
    Button(_tablePanel->Find("start")).OnClick(*this, [this] {
        BaseSoundManager::PlaySimpleClickSound();
        const auto network = NetworkManager::Instance();
        if (!network || !_table) return;
        WaitingPanel::DisplayWaitingDialog(true);
        network->SendFriendMatchRequest({{"command", "startGame"}, {"roomId", _table->TableID}});
        // Reported as the start is asked for, whatever the server answers.
        Platform().analytics->SendResource(
            {platform::ResourceFlow::Sink, "coin", _table->Entrance, "continuity", "startFriendGame"});
    });
    Button(_tablePanel->Find("remove")).OnClick(*this, [this] { DeleteOrLeave(); });
    Button(_tablePanel->Find("leave")).OnClick(*this, [this] { DeleteOrLeave(); });
    for (const PlayerType seat : kSeats) {
        Ref<Node> panel = _tablePanel->Find(platform::EnumName(seat));
        Button(panel->Find("swap")).OnClick(*this, [this, seat] { SwapOrKick(seat, false); });
        Button(panel->Find("kick")).OnClick(*this, [this, seat] { SwapOrKick(seat, true); });
        Button(panel->Find("openProfile")).OnClick(*this, [this, seat] {
            const auto& shown = _seatsShown.at(static_cast<int>(seat));
            // The own profile would take the player away from the table.
            if (!shown || !shown->IsRealPlayer() || shown->ID == LocalPlayerId()) return;
            ProfileManager::ShowProfile(PublicProfileLocation::FriendGames_Lobby, {.id = shown->ID,
                                                                                   .name = shown->Name,
                                                                                   .level = shown->Level,
                                                                                   .avatar = shown->AvatarCode,
                                                                                   .vip = shown->IsVip});
        });
        Button(panel->Find("invite")).OnClick(*this, [this] {
            BaseSoundManager::PlaySimpleClickSound();
            CustomSceneManager::OpenDialog(_inviteDialog);
        });
    }
    UpdateSeats(table, joining);
    SelectTab(isHost ? Tab::Create : Tab::Join);
}

// Refreshes a table that LoadTable has already set, so _table must hold a value. Just the players
// and the capacity are taken over, and the rules drawn by LoadTable stay. The seats are drawn
// first, because the button states further down are read from _seatsShown, which DrawSeat fills.
void FriendGame::UpdateSeats(const FriendMatchDTO& table, bool joining) {
    _table->Players = table.Players;
    _table->TableCapacity = table.TableCapacity;
    // A table just entered shows all four seats, one that it does not list as empty; later, such a seat keeps what
    // it shows.
    for (const PlayerType seat : kSeats) {
        // If a later update lists only Player1 and Player3, the other two seats are skipped and
        // keep their entries in _seatsShown.
        if (!joining && !table.Players.contains(seat)) continue;
        const PlayerDTO& player = table.PlayerAt(seat);
        DrawSeat(seat, player.IsRealPlayer() ? player : PlayerDTO::BOT, !joining && player.IsRealPlayer());
    }
    // For a match that has started the overlay stays up, as it does in HandleUserLeft.
    if (!table.IsMatchStarted) WaitingPanel::DisplayWaitingDialog(false);
    const bool isHost = table.IsHost(LocalPlayerId());
    const bool swapAllowed = friend_rules::IsSwapAllowed(table, LocalPlayerId());
    for (const PlayerType seat : kSeats) {
        Ref<Node> panel = _tablePanel->Find(platform::EnumName(seat));
        const auto& shown = _seatsShown.at(static_cast<int>(seat));
        const bool isReal = shown && shown->IsRealPlayer();
        const bool isMine = shown && shown->ID == LocalPlayerId();
        // Player1 is left out because the host sits there, which HandleUserLeft also relies on. At
        // the other seats the host sees the button beside a real player, and swapAllowed decides
        // separately whether it can be pressed.
        panel->Find("swap")->SetActive(
            isHost && !isMine && isReal &&
            (seat == PlayerType::Player2 || seat == PlayerType::Player4 || seat == PlayerType::Player3));
        panel->Find("swap")->SetInteractable(swapAllowed);
        panel->Find("kick")->SetActive(isHost && isReal && !isMine);
        // Friends are invited from the friends list, which may be switched off.
        panel->Find("invite")->SetActive(isHost && !isReal && Statics->IsFriendListActive);
    }
    BaseSoundManager::PlayJoinedPlayerSound();
}

void FriendGame::DrawSeat(PlayerType seat, const PlayerDTO& player, bool canShake) {
    auto& shown = _seatsShown.at(static_cast<int>(seat));
    Ref<Node> panel = _tablePanel->Find(platform::EnumName(seat));
    // This has to come before shown is overwritten on the next line, or there would be no earlier
    // player left to compare with the new one.
    const bool shakes = canShake && friend_rules::ShouldShake(shown, player);
    shown = player;
    const bool isReal = player.IsRealPlayer();
    const bool isMine = isReal && player.ID == LocalPlayerId();
    Text(panel->Find("name")).SetText(isReal ? ShownName(player.Name) : kNoName);
    Text(panel->Find("id")).SetText(isReal ? "#" + std::to_string(player.ID) : "#-----");
    Text level = panel->Find("level");
    isReal ? level.SetLocalized(LocalizeTableName::friend_game, "level_value", {player.Level}) : level.SetText("--");
    Image(panel->Find("avatar")).SetSprite(Statics->GetAvatar(isReal ? player.AvatarCode : 0));
    // An empty seat shows no one's face, or it would pass for a player's.
    panel->Set("empty", !isReal);
    panel->Find("vipBadge")->SetActive(isReal && player.IsVip);
    panel->Set("local", isMine);
    if (shakes) {
        // A change during a shake first ends the running one. Four passes of 0.06 s last about
        // 0.24 s and end on a tilt, so the callback sets the seat straight.
        panel->KillTweens();
        panel->SetRotation(-3);
        panel->RotateTo(3, 0.06s).SetLoops(4, Tween::Loop::Yoyo).OnComplete(*panel, [panel] { panel->SetRotation(0); });
    }
}

// The server answers with the seats, which redraw the table and take the overlay away. The seat is read when the
// request goes, since its player may have left meanwhile.
void FriendGame::SwapOrKick(PlayerType seat, bool isKick) {
    const auto& shown = _seatsShown.at(static_cast<int>(seat));
    // A press on an empty seat ends here, before the overlay is raised and the wait begins.
    if (!_table || !shown || !shown->IsRealPlayer()) return;
    BaseSoundManager::PlaySimpleClickSound();
    WaitingPanel::DisplayWaitingDialog(true);
    RunAfter(kSeatActionDelay, [this, seat, isKick] {
        const auto network = NetworkManager::Instance();
        // The overlay is up by now, so giving up without a request must take it down, or the
        // screen would stay covered.
        if (!network || !_table) return WaitingPanel::DisplayWaitingDialog(false);
        const auto& now = _seatsShown.at(static_cast<int>(seat));
        if (isKick) {
            // A kick names the player by id, and -1 goes out if the seat has emptied during the
            // wait. A swap names the seat by its number instead.
            const int kicked = now && now->IsRealPlayer() ? now->ID : -1;
            network->SendFriendMatchRequest(
                {{"command", "kickUser"}, {"kickedUserId", kicked}, {"roomId", _table->TableID}});
        } else {
            network->SendFriendMatchRequest({{"command", "changePlayerTeam"},
                                             {"roomId", _table->TableID},
                                             {"player_position", static_cast<int>(seat)}});
        }
    });
}

// Serves the host's remove button and the guest's leave button alike. It puts the question that
// fits the role and sends no request itself.
void FriendGame::DeleteOrLeave() {
    BaseSoundManager::PlaySimpleClickSound();
    if (!_table) return;
    const bool isHost = _table->IsHost(LocalPlayerId());
    OpenAlreadyJoinDialog(isHost ? "confirm_table_deletion" : "confirm_exit_from_table", {}, {});
    ForgetInvitedFriends();
}

Task<> FriendGame::HandleRoomUpdate(realtime::RoomPtr room) {
    const auto table = co_await ReadTable(room);
    // The player may have left, or been removed, while it was read.
    if (!table || !_table || !Statics->FriendRoom || Statics->FriendRoom->id != room->id) co_return;
    // Once the match has started the seats keep what they show, but the newer room is still stored
    // below, so FriendRoom stays current.
    if (!table->IsMatchStarted) UpdateSeats(*table, false);
    Statics->FriendRoom = room;
}

// The local player's own exit ends in OnTableLeft. For another user the table is read again, and a
// guest who finds the host gone asks to leave. The dialog about it waits until the guest's own
// exit arrives here, with the reason already set.
Task<> FriendGame::HandleUserLeft(realtime::RoomPtr room, realtime::UserPtr user) {
    if (IsLocalPlayer(*user)) {
        // A started match takes its players to its own table; their exit from this room is nothing to tell.
        if (Extension::GetRoomVariable<bool>(room, "gameStarted", false)) _leavingReason = LeavingReason::None;
        OnTableLeft();
        co_return;
    }
    // A friend who accepted and has gone again, by a kick or of their own accord, may be invited once more.
    const auto buddies = BuddyListAPI::Instance();
    if (const auto left = platform::ParseInt(user->name); buddies && left)
        buddies->UpdateFriendGameInviteState(*left, false);
    const auto table = co_await ReadTable(room);
    if (!table || !_table) co_return;
    if (!table->IsMatchStarted) WaitingPanel::DisplayWaitingDialog(false);
    // A host keeps the table when a guest goes, and once the match has started another user's exit
    // calls for nothing more here.
    if (table->IsMatchStarted || table->IsHost(LocalPlayerId())) co_return;
    // The seat may still list a host who has just left, hence the comparison with the leaver's
    // name. With player 812 in this seat, the exit of "940" ends the method, while the exit of
    // "812", or a seat without a real player, leads on to the leave request.
    const PlayerDTO& host = table->PlayerAt(PlayerType::Player1);
    // An ordinary guest left, and the seats follow from the room's variables. A table without its host is gone.
    if (host.IsRealPlayer() && std::to_string(host.ID) != user->name) co_return;
    _leavingReason = LeavingReason::TableRemoved;
    if (const auto network = NetworkManager::Instance()) network->LeaveFriendRoomRequest();
}

void FriendGame::OnTableLeft() {
    _leaveAnswerWait.Stop();
    // Taken and reset in one step, so that this exit's reason cannot be told again for a later
    // one. The host test below has to run before ForgetTable, which empties _table.
    const LeavingReason reason = std::exchange(_leavingReason, LeavingReason::None);
    // A host comes back to the rules of a new table.
    if (_table && _table->IsHost(LocalPlayerId())) OnLoadDefaultTab->tab = Tab::Create;
    Statics->FriendRoom = nullptr;
    ForgetTable();
    CloseInvitationList();
    WaitingPanel::DisplayWaitingDialog(false);
    // With None neither dialog opens, as for a host or for a match that has started.
    if (reason == LeavingReason::TableRemoved) OpenAlarmDialog("admin_exit", "table_removed_by_admin");
    if (reason == LeavingReason::RemovedByAdmin) OpenAlarmDialog("leave_table", "removed_from_table_by_admin");
    ShowDefaultPanel();
}

}  // namespace korvel
