#include "social/friend_tables/friend_game.h"

#include "core/analytics/analytics_manager.h"
#include "core/data/player_profile_manager.h"
#include "core/localization/localize.h"
#include "core/purchase/shop_tab.h"
#include "core/shell/custom_scene_manager.h"
#include "core/shell/waiting_panel.h"
#include "core/sound/base_sound_manager.h"
#include "core/statics.h"
#include "core/util/extension.h"
#include "engine/scenes.h"
#include "lobby/league_scene/league_manager.h"
#include "lobby/main_menu/menu_common.h"
#include "net/network_manager.h"
#include "social/buddies/invite_buddy_to_friend_game_list_view.h"
#include "social/friend_tables/friend_games_lobby_manager.h"

namespace korvel {
namespace {

constexpr auto kDialogs = LocalizeTableName::script_dialogs_messages;
// Longer than a server takes to tell of an exit.
constexpr Seconds kLeaveAnswerWait = 5s;

int LocalPlayerId() {
    return PlayerProfileManager::playerProfile->playerId;
}

}  // namespace

void FriendGame::Awake() {
    // A purchase may have made the player a VIP, who can create; so may a gift code, and the period may end.
    PlayerProfile::WalletChanged->Add(*this, [this](const WalletChange& change) {
        if (change.Asked()) CheckVip();
    });
    (*VipChanged).Add(*this, [this] { CheckVip(); });
    _topMenu->BackPressed.Add(*this, &FriendGame::OnBtnBack_Click);
    _topMenu->LeaveFriendRoomFirst.Add(*this, [this](const std::function<void()>& entry) {
        OpenAlreadyJoinDialog("currently_joined_table_number", {Statics->FriendRoom->id},
                              [this, entry] { _topMenu->AfterLeavingFriendRoom(entry); });
    });
    Button(Find("topMenu/back")).OnClick(*this, [this] { OnBtnBack_Click(); });
    _createTab.OnToggle(*this, [this](bool on) {
        if (on) SelectTab(Tab::Create);
    });
    _joinTab.OnToggle(*this, [this](bool on) {
        if (on) SelectTab(Tab::Join);
    });
    _spectatorTab->SetActive(Statics->spectatorGamePlayIsActive);
    _spectatorTab.OnToggle(*this, [this](bool on) {
        if (!on) return;
        AnalyticsManager::SendGlobalEvents(GlobalEvents::click_watch_table_tab);
        SelectTab(Tab::Spectator);
    });
    _inviteDialog->Attach<InviteBuddyToFriendGameListView>();
    for (const Ref<Node>& dialog : {_alarmDialog, _alreadyJoinDialog, _inviteDialog}) menu::BindClose(dialog);
    Button(_alarmDialog->Find("ok")).OnClick(*this, [this] { CustomSceneManager::CloseDialog(_alarmDialog); });
    Button(_alreadyJoinDialog->Find("stay")).OnClick(*this, [this] {
        BaseSoundManager::PlaySimpleBackSound();
        CustomSceneManager::CloseDialog(_alreadyJoinDialog);
    });
    FriendMatchSeated->Add(*this, [this] { OpenGamePlayScene(); });
    if (const auto network = NetworkManager::Instance()) {
        // A new login starts in no room and in no group.
        network->JoinedZone.Add(*this, [network] {
            network->JoinMainFriendGameRoom();
            FriendGamesLobbyManager::Instance()->SubscribeInFriendGamesLobbyGroup();
        });
        network->JoinMainFriendGameRoom();
    }
    FriendGamesLobbyManager::Instance()->SubscribeInFriendGamesLobbyGroup();
    InitializeCreatePanel();
    Button(_createPanel->Find("create")).OnClick(*this, [this] { OnCreateClick(); });
    Button(_joinPanel->Find("find")).OnClick(*this, [this] { SearchRoomInfo(); });
    Button(_joinPanel->Find("cancel")).OnClick(*this, [this] { ResetJoinPanel(); });
    Button(_joinPanel->Find("join")).OnClick(*this, [this] { JoinSearched(); });
}

// After the scene's network manager, which keeps the rooms in Statics, has subscribed in its Awake.
void FriendGame::Start() {
    RealtimeConnection::instance->RealtimeEvent.Add(*this, &FriendGame::OnRealtimeEvent);
    if (Statics->FriendRoom) {
        Run(CreatedRoomId(Statics->FriendRoom));
    } else {
        ShowDefaultPanel();
    }
}

// The table's room stays: closing the screen is no leaving.
void FriendGame::OnDestroy() {
    if (const auto network = NetworkManager::Instance()) network->LeaveMainFriendGameRoom();
}

void FriendGame::ShowDefaultPanel() {
    ResetJoinPanel();
    ForgetTable();
    const Tab tab = std::exchange(OnLoadDefaultTab->tab, Tab::Join);
    // Without watching there is no watch tab.
    SelectTab(tab == Tab::Spectator && !Statics->spectatorGamePlayIsActive ? Tab::Join : tab);
}

void FriendGame::SelectTab(Tab tab) {
    _createTab.SetOn(tab == Tab::Create);
    _joinTab.SetOn(tab == Tab::Join);
    _spectatorTab.SetOn(tab == Tab::Spectator);
    const bool atTable = _table.has_value();
    const bool isHost = atTable && _table->IsHost(LocalPlayerId());
    _tablePanel->SetActive(atTable && tab == (isHost ? Tab::Create : Tab::Join));
    _createPanel->SetActive(tab == Tab::Create && !(atTable && isHost));
    _joinPanel->SetActive(tab == Tab::Join && !(atTable && !isHost));
    _spectatorPanel->SetActive(tab == Tab::Spectator);
}

FriendMatchDTO::Fetch FriendGame::PlayerFetch() {
    return [] [[clang::coro_wrapper]] (std::string playerId) -> Task<PlayerDTO> {
        const auto network = NetworkManager::Instance();
        if (!network) throw TimeoutError("No network manager to fetch a player");
        return FetchPlayerDTO(*network, std::move(playerId));
    };
}

Task<std::optional<FriendMatchDTO>> FriendGame::ReadTable(realtime::RoomPtr room) {
    const int read = ++_tableReads;
    FriendMatchDTO table = co_await FriendMatchDTO::FromRoom(room, PlayerFetch());
    // A later read, a leave or another table has overtaken this one.
    if (read != _tableReads) co_return std::nullopt;
    co_return table;
}

Task<> FriendGame::CreatedRoomId(realtime::RoomPtr room) {
    // Before anything waits: the table box must know its room before it counts as joined.
    if (Statics->FriendRoom && Statics->FriendRoom->id == room->id) _chat->JoinTable(*room);
    ForgetInvitedFriends();
    CloseInvitationList();
    const auto table = co_await ReadTable(room);
    if (!table || !Statics->FriendRoom || Statics->FriendRoom->id != room->id) co_return;
    LoadTable(*table, true);
}

void FriendGame::OnRealtimeEvent(const realtime::Event& event) {
    using enum realtime::EventType;
    if (event.type == ConnectionResume || event.type == Login) return SettleTableAfterResume();
    const auto& room = event.room;
    if (!room || !room->name.starts_with("Friend")) return;
    switch (event.type) {
        case RoomJoin:
            _leaveAnswerWait.Stop();
            return void(Run(CreatedRoomId(room)));
        case RoomVariablesUpdate: {
            const bool onlyMessages =
                std::ranges::all_of(event.changedVars, [](const auto& name) { return name == "messages"; });
            if (!_table || !room->isGame || !room->name.starts_with("FriendRoom-") || onlyMessages) return;
            if (!Statics->FriendRoom || Statics->FriendRoom->id != room->id) return;
            return void(Run(HandleRoomUpdate(room)));
        }
        case UserExitRoom:
            if (_table && event.user) Run(HandleUserLeft(room, event.user));
            return;
        default:
            return;
    }
}

// The joins, exits and seat changes that went with a cut are not told again: the resumed session's rooms say where
// the player sits, and how. A new login sits nowhere, though a lost connection has already let the room go while the
// screen still shows its table.
void FriendGame::SettleTableAfterResume() {
    const realtime::RoomPtr seated = NetworkManager::JoinedFriendRoom();
    const realtime::RoomPtr held = Statics->FriendRoom;
    if ((held && (!seated || seated->id != held->id)) || (!held && _table)) {
        Chat().LetTheTableGo();
        OnTableLeft();
    }
    if (!seated) return;
    if (!held || held->id != seated->id) {
        Statics->FriendRoom = seated;
        return void(Run(CreatedRoomId(seated)));
    }
    if (!_table) return;
    // The host's exit is as told, unless the player is that host.
    if (!_table->IsHost(LocalPlayerId()) && NetworkManager::HasLostItsHost(*seated)) {
        _leavingReason = LeavingReason::TableRemoved;
        if (const auto network = NetworkManager::Instance()) network->LeaveFriendRoomRequest();
        return;
    }
    Run(HandleRoomUpdate(seated));
}

void FriendGame::HandleFriendMatchResponse(const DataObject& reply) {
    const std::string& status = reply.GetString("status");
    if (status == "notEnoughLevel") {
        OpenAlarmDialog("experience", "you_lack_minimum_level_for_table", {reply.GetInt("minLevelEntry")});
    } else if (status == "info") {
        Run(ShowSearchResult(reply));
    } else if (status == "gameHasBeenStarted") {
        OpenAlarmDialog("error", "game_started_no_joining");
    } else if (status == "NotReachMinPopulationToStart") {
        // A refused start is no start: invitations may reach the player again.
        if (const auto network = NetworkManager::Instance()) network->SetIsGameStarting(false);
        OpenAlarmDialog("game_start", "minimum_players_needed_to_start",
                        {reply.GetInt("minNumberPlayerToStartFriendGame")});
    } else if (status == "notEnoughTicket") {
        _topMenu->OpenNotEnoughTicketDialog();
    } else if (status == "notExist") {
        OpenAlarmDialog("error", "table_with_code_not_found");
    } else if (status == "notEnoughCoin") {
        _topMenu->OpenNotEnoughCoinDialog();
    } else if (status == "full") {
        OpenAlarmDialog("completed", "table_capacity_full");
    }
}

Task<> FriendGame::ShowSearchResult(DataObject reply) {
    const int realtimeId = Extension::GetValueOrDefault(reply, "realtime_room_id", -100);
    std::optional<FriendMatchDTO> table;
    if (auto* client = NetworkManager::Client(); client && realtimeId > 0) {
        if (const auto room = client->GetRoomById(realtimeId))
            table = co_await FriendMatchDTO::FromRoom(room, PlayerFetch());
    }
    if (!table) table = FriendMatchDTO::FromDataObject(reply);
    if (table->IsMatchStarted) co_return OpenAlarmDialog("error", "game_started_no_joining");
    if (table->TableID <= 0) co_return OpenAlarmDialog("error", "table_with_code_not_found");
    LoadSearchedMatch(*table);
}

void FriendGame::OpenAlarmDialog(std::string_view titleKey, std::string_view textKey, FormatArgs args) {
    Text(_alarmDialog->Find("title")).SetLocalized(kDialogs, titleKey);
    Text(_alarmDialog->Find("text")).SetLocalized(kDialogs, textKey, std::move(args));
    CustomSceneManager::OpenDialog(_alarmDialog);
}

void FriendGame::OpenAlreadyJoinDialog(std::string_view textKey, FormatArgs args, std::function<void()> action) {
    Text(_alreadyJoinDialog->Find("text")).SetLocalized(kDialogs, textKey, std::move(args));
    // Each opening binds the leave button afresh, so a cancelled action never runs later.
    Button(_alreadyJoinDialog->Find("leave")).OnClick(*this, [this, action = std::move(action)] {
        BaseSoundManager::PlaySimpleClickSound();
        if (action) action();
        LeaveRoom();
    });
    if (!CustomSceneManager::IsTopDialog(_alreadyJoinDialog)) CustomSceneManager::OpenDialog(_alreadyJoinDialog);
}

void FriendGame::LeaveRoom() {
    _leavingReason = LeavingReason::None;
    if (const auto network = NetworkManager::Instance()) network->LeaveFriendRoomRequest();
    if (CustomSceneManager::IsTopDialog(_alreadyJoinDialog)) CustomSceneManager::CloseDialog(_alreadyJoinDialog);
    // A server that no longer seats the player there (its exit was lost) says nothing to the leave; without its word
    // the table is let go here, or back would only ask again. The leave itself may have been lost with a broken
    // connection, so it is asked once more as the table goes. The wait ends with the next table entered, which may be
    // this one again.
    if (const auto room = Statics->FriendRoom) {
        _leaveAnswerWait = RunAfter(kLeaveAnswerWait, [this, id = room->id] {
            if (!Statics->FriendRoom || Statics->FriendRoom->id != id) return;
            if (const auto network = NetworkManager::Instance()) network->LeaveFriendRoomRequest();
            OnTableLeft();
        });
    }
}

// Back closes whatever is open first, so that the question never stacks over itself or a dialog.
void FriendGame::OnBtnBack_Click() {
    if (CustomSceneManager::IsLoading() || _countdown->IsActive()) return;
    if (CustomSceneManager::GetDialogStackCount() > 0) {
        BaseSoundManager::PlaySimpleBackSound();
        return CustomSceneManager::Back();
    }
    if (Statics->FriendRoom) {
        return OpenAlreadyJoinDialog("confirm_exit_from_table", {},
                                     [this] { _leavingReason = LeavingReason::PlayerLeftMatch; });
    }
    BaseSoundManager::PlaySimpleBackSound();
    CustomSceneManager::Back();
}

void FriendGame::OpenGamePlayScene() {
    Run(StartGame());
}

Task<> FriendGame::StartGame() {
    CustomSceneManager::ClearStack();
    WaitingPanel::DisplayWaitingDialog(false);
    _countdown->SetActive(true);
    Scenes().Prepare(SceneNames::GamePlay);  // while the count runs
    Text digit = _countdown->Find("digit");
    for (int shown = 5; shown >= 1; --shown) {
        digit.SetText(std::to_string(shown));
        BaseSoundManager::PlayTickSound();
        if (shown == 1) {
            Statics->EnableSpecialGamePlay = false;
            CustomSceneManager::OpenScene(SceneNames::GamePlay);
        }
        co_await Wait(1s);
    }
    _countdown->SetActive(false);
}

ReplyRoutes FriendTableReplyRoutes() {
    return {
        {"friendMatch",
         [](const DataObject& reply) {
             if (const auto screen = FriendGame::Instance()) screen->HandleFriendMatchResponse(reply);
         },
         Overlay::HideFirst},
    };
}

}  // namespace korvel
