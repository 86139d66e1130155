#include "table/watched/spectator_ui_manager.h"

#include <algorithm>

#include "core/data/player_profile_manager.h"
#include "core/match/match_config.h"
#include "core/shell/waiting_panel.h"
#include "core/statics.h"
#include "core/util/saturating.h"
#include "net/network_manager.h"
#include "platform/text.h"
#include "table/open_table.h"
#include "table/screen/end/end_game_dialog.h"
#include "table/screen/friend_links.h"
#include "table/watched/spectator_game_manager.h"

namespace korvel {
namespace {

const SpectatorGamePlayPlayerDataController& Table() {
    return OpenTable->SpectatorGameManager->Data();
}

// Every watched table looks like a table of friends, whatever its league.
LeagueItem FriendsLeague() {
    const LeaguePtr league = LeaguesContainer::GetLeagueByID(LeagueItem::FRIENDS);
    return league ? *league : LeagueItem{};
}

}  // namespace

int CountWatchers(const realtime::Room& room) {
    constexpr int kFirstAccountId = 1000;
    return static_cast<int>(std::ranges::count_if(room.users, [=](const realtime::UserPtr& user) {
        return platform::ParseInt(user->name).value_or(kFirstAccountId) >= kFirstAccountId;
    }));
}

void SpectatorUiManager::Awake() {
    TableScreen::Awake();
    SetSpectatorsShown(true);
    _messages->GiftLanded.Add(*this, [this](PlayerType seat) { PanelOf(seat)->SetGiftButtonActive(true); });
    for (int seat = 0; seat < kSeatCount; ++seat) {
        _playerPanels[seat]->AddFriendButton().OnClick(*this, [seat] { RequestFriendShip(Table().allPlayers[seat]); });
    }
    // The watchers' chat is social's, placed in "watchersChat" by app/.
}

void SpectatorUiManager::Start() {
    TableScreen::Start();
    SetGroundBgBasedOnLeague();
    UpdateSpectatorsCount();
    RealtimeConnection::instance->RealtimeEvent.Add(*this, [this](const realtime::Event& event) {
        if (event.type == realtime::EventType::RoomVariablesUpdate) UpdateSpectatorsCount();
    });
}

// Only of the watcher's own room: the other listed ones have no users that this client knows of.
void SpectatorUiManager::UpdateSpectatorsCount() {
    const realtime::Client* client = NetworkManager::Client();
    const realtime::RoomPtr room = client ? client->GetRoomById(Statics->_spectatorRoomId) : nullptr;
    UpdateGamePlaySpectorCount(std::max(room ? CountWatchers(*room) : 0, 1));
}

void SpectatorUiManager::ShowTable() {
    WaitingPanel::DisplayWaitingDialog(false);
    HideHintWaitForReadyToStart();
    SetPlayersInfo();
    EnterPlayersToScene();
    EnterTarvoPanelToScreen();
    scoreInfoPanelManager->ActiveButton();
}

void SpectatorUiManager::UpdateGameInfoLine() {
    SetGameInfoLine(Statics->_tableNumber);
}

void SpectatorUiManager::SetGroundBgBasedOnLeague() {
    const auto& match = Statics->LastLoadedMatchConfig;
    if (match) SetTableColor(FriendsLeague().config.Colors.GetColorByScore(match->targetScore));
}

void SpectatorUiManager::SetPlayersInfo() {
    std::array<bool, kSeatCount> bots{};
    for (int seat = 0; seat < kSeatCount; ++seat) bots[seat] = Table().allPlayers[seat].isNpc;
    SeatPlayers(Table(), FriendsLeague(), bots);
}

void SpectatorUiManager::EnterTarvoPanelToScreen() {
    EnterTarvoBox(Table().GamePrize);
}

void SpectatorUiManager::OnReceiveScore(int score, PlayerType seat) {
    if (!OpenTable->SpectatorGameManager->SpectatorDataIsLoaded()) return;
    SetTurnImage(seat);
    TableScreen::OnReceiveScore(score, seat);
}

void SpectatorUiManager::SetTarvoImage(Suit suit) {
    TableScreen::SetTarvoImage(suit);
    if (suit == Suit::NONE) return;
    Run(ActivateAddFriendButtons());
}

// Once per screen, for the people at the table who are no friends yet.
Task<> SpectatorUiManager::ActivateAddFriendButtons() {
    co_await Wait(3s);
    co_await WaitUntil([] { return OpenTable->SpectatorGameManager->SpectatorDataIsLoaded(); });
    for (const auto& panel : _playerPanels) panel->SetGiftButtonActive(false);
    if (_isInviteButtonHasBeenActive || !Statics->IsFriendListActive || !Statics->FriendGameIsActivate) co_return;
    for (int seat = 0; seat < kSeatCount; ++seat) {
        const PlayerDataInGamePlay& player = Table().allPlayers[seat];
        const realtime::UserPtr user = FindSeatUser(player);
        _playerPanels[seat]->SetAddFriendButtonActive(user && !IsBuddy(AccountOf(user)) && !player.isNpc);
    }
    _isInviteButtonHasBeenActive = true;
}

// Back closes the table's panels, then the chat, which lies below them, and then leaves at once. A notice of the
// connection or of a table that is gone is no panel: back from it leaves too.
void SpectatorUiManager::OnBackKey() {
    if (CloseOwnPanel() || (_closeChat && _closeChat())) return;
    OnBtnConfirmLeaveGame_Click();
}

void SpectatorUiManager::EndGame(const MatchResult& result) {
    const bool vipBonus = IsPlayer1Team(result.winner) && PlayerProfileManager::playerProfile->CheckPlayerIsVip();
    // Whoever won, a watcher hears the prize.
    ShowEndDialog(result.winner, {.seats = Table(),
                                  .coins = AddSat(result.winnerPrize, vipBonus ? result.vipPrize : 0),
                                  .playsPrizeSound = true,
                                  .isWatched = true});
}

}  // namespace korvel
