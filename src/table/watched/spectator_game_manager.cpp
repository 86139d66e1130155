#include "table/watched/spectator_game_manager.h"

#include <algorithm>
#include <utility>

#include "core/ads/video_ads.h"
#include "core/friend_game_tab.h"
#include "core/match/match_config.h"
#include "core/shell/custom_scene_manager.h"
#include "core/shell/waiting_panel.h"
#include "core/statics.h"
#include "core/util/saturating.h"
#include "net/network_manager.h"
#include "platform/log.h"
#include "realtime/client.h"
#include "table/cards/trick_collection.h"
#include "table/open_table.h"
#include "table/watched/spectator_ui_manager.h"

namespace korvel {
namespace {

// From the news of the hakem's hand to the filed discards, when no message has to be waited for.
constexpr Seconds kLongestExchange = 7s;

}  // namespace

void SpectatorGameManager::Awake() {
    OpenTable->SpectatorGameManager = this;
    // No video is offered while watching, so none loads meanwhile.
    node().Attach<VideoAdLoadingHandler>();
    Cards().ShowAllHands();
    Screen().ShowHintDialog(true, HintMode::WaitingForTable);
    NetworkManager::Instance()->GetInitializeSpectatorData();
    uiManager->LeaveConfirmed.Add(*this, &SpectatorGameManager::OnLeaveConfirmed);
    NetworkManager::Instance()->Reconnected.Add(*this, [this](NetworkManager::Reconnection how) {
        if (how == NetworkManager::Reconnection::LoggedInAgain || _isJoiningAgain || !IsInTheWatchersRoom())
            JoinAgain();
    });
}

// The server forgets a watcher with the session: without a new join the table hears nothing more, nor its chat. The
// room's answer lays the table out afresh, for what was missed meanwhile is not sent again. A resumed session keeps
// the room, unless the match ended while the link was down and took the room with it: the news of that went with the
// link, and the server turns the join away, which tells the watcher. The ask, or its answer, may go with the next
// cut as well, so each new connection asks until an answer comes. A table at its end dialog has nothing more to show.
void SpectatorGameManager::JoinAgain() {
    if (_isMatchOver || _isTurnedAway) return;
    if (!std::exchange(_isJoiningAgain, true)) WaitingPanel::DisplayWaitingDialog(true);
    NetworkManager::Instance()->JoinSpectatorRoom(Statics->_spectatorRoomId);
}

// A resumed session brings the rooms that it is still in.
bool SpectatorGameManager::IsInTheWatchersRoom() {
    const realtime::Client* client = NetworkManager::Client();
    const realtime::RoomPtr room = client ? client->GetRoomById(Statics->_spectatorRoomId) : nullptr;
    return room && room->isJoined;
}

// Also before the table's data has come.
void SpectatorGameManager::OnLeaveConfirmed() {
    NetworkManager::Instance()->SendLeaveSpectatorRoomRequest();
    WaitingPanel::DisplayWaitingDialog(false);
    // The way back is the watch tab, whether the player came from there or from a friend's row, with the main menu
    // behind it.
    CustomSceneManager::Flush();
    CustomSceneManager::CustomSceneStack(SceneNames::MainMenu);
    FriendGameOnLoadDefaultTab->tab = FriendGameTab::Spectator;
    CustomSceneManager::OpenScene(SceneNames::FriendGame);
}

void SpectatorGameManager::Load(SpectatorGamePlayPlayerDataController record) {
    _data = std::move(record);
    const bool isFirst = !SpectatorDataIsLoaded();
    if (isFirst) Cards().LoadCards(Statics->LastLoadedMatchConfig->gameCoreMode);
    if (_data.handInLoad.tarvo) SetTarvo(*_data.handInLoad.tarvo);
    if (_data.handInLoad.hakem) SetHakem(*_data.handInLoad.hakem);
    uiManager->UpdateGameInfoLine();
    if (!isFirst) return;

    uiManager->ShowTable();
    DealerUser = PlayerType::Player1;
    _hand.Run(PreloadHand(_data.handInLoad, _data.spectatorGamePlayState));
}

Task<> SpectatorGameManager::PreloadHand(HandInLoad hand, SpectatorGamePlayState state) {
    co_await WaitUntil([this] { return Cards().AreCardsLoaded(); });
    // Between two hands the table stays empty, and holds the plays, until the next deal.
    if (state == SpectatorGamePlayState::FinishRound) {
        co_await GatherCards(false);
        co_return Screen().ShowHintDialog(true, HintMode::WaitingForHand);
    }
    co_await DealCards({.animated = false});

    for (const auto& [winner, cardIds] : hand.wonTricks) {
        const auto pile = Cards().tricks->NextTrick();
        for (const int id : cardIds) {
            if (const auto card = Cards().CardOf(id)) pile->cardsPile->Add(card, false);
        }
        FileTrick(*pile, winner);
    }
    for (const auto& [seat, cardId] : hand.runningTrick) {
        const auto card = Cards().CardOf(cardId);
        if (!card) continue;
        card->owner = seat;
        LayCard(card);
    }

    if (!hand.wonTricks.empty()) {
        _stage = Stage::Playing;
    } else {
        _stage = state <= SpectatorGamePlayState::ScoreReading ? Stage::Bidding : Stage::Discarding;
    }
    OnDealt();
}

void SpectatorGameManager::StartAllGame(PlayerType dealerUser) {
    if (!SpectatorDataIsLoaded()) return;
    _waitForHand.Stop();

    // Nobody waits for a watcher: the deal may come before the last hand has been shown to its end.
    DiscardQueuedPlays();
    if (!dataOfCards.empty()) _data.ExtractCardsDataFromDataObject(dataOfCards.rbegin()->second);
    dataOfCards.clear();
    if (Hakem != PlayerType::None) ResetGround();
    TableCore::StartAllGame(dealerUser);
}

void SpectatorGameManager::OnDealt() {
    if (Hakem == PlayerType::None) Screen().OpenPlayersScorePanel();
    ReleasePlays();
}

void SpectatorGameManager::SetTarvo(Suit suit) {
    Log::Info("***: Server sent a Tarvo: {}", platform::EnumName(suit));
    TableCore::SetTarvo(suit);
}

void SpectatorGameManager::PlayCard(const CardPlay& play) {
    if (_stage == Stage::Dealing || _stage == Stage::Over) return;
    if (_stage < Stage::Playing && !_exchange.IsRunning()) _exchange = _hand.Run(FinishExchange());
    TableCore::PlayCard(play);
}

// The hand's first card has overtaken the discards. It waits for them, and calls their filing off if they never come.
Task<> SpectatorGameManager::FinishExchange() {
    _isReset = true;
    EndTrickHakemGroundCards(false);
    const Seconds deadline = Time::Now() + kLongestExchange;
    co_await WaitUntil([=, this] { return _stage == Stage::Playing || Time::Now() >= deadline; });
    _stage = Stage::Playing;
    ReleasePlays();
}

// Every broadcast is taken, so this is what keeps a repeated one from ending a turn or a trick twice.
bool SpectatorGameManager::DropsPlay(const CardPlay& play) const {
    return play.player == PlayerType::None || !PlayerAt(play.player).FindCard(play.cardId);
}

// A watcher cannot ask for a lost tarvo, and it must not keep the end dialog away.
Task<> SpectatorGameManager::WaitForTarvo() {
    co_await WaitUntil([this] { return tarvo != Suit::NONE || _isMatchOver; });
}

// A seat has a card on the table already only when the end of that trick was missed.
void SpectatorGameManager::OnCardPlayed(const CardPlay& play, Ref<Card> /*card*/) {
    const auto stale = std::ranges::find(CardsOnGround, play.player, [](const auto& laid) { return laid->owner; });
    if (stale == CardsOnGround.end()) return;
    PutAway(*stale, play.player);
    CardsOnGround.erase(stale);
}

// Between two tricks the hands are of one size, unless a card was missed.
void SpectatorGameManager::OnTrickCollected() {
    const auto sizeOf = [](const Player& player) { return player.cardHand->CardsCount(); };
    if (std::ranges::adjacent_find(Cards().players, std::not_equal_to{}, sizeOf) == Cards().players.end()) return;
    NetworkManager::Instance()->SendGetLastTrickData(round, SubSat(trick, 1));
}

void SpectatorGameManager::ReloadLastTrickData(const std::vector<int>& lastTrickCards, PlayerType lastTrickWinner) {
    if (_stage != Stage::Playing || lastTrickWinner == PlayerType::None) return;
    for (const int id : lastTrickCards) {
        const auto card = Cards().CardOf(id);
        if (card && std::ranges::count(CardsOnGround, card) == 0) PutAway(card, lastTrickWinner);
    }
}

// Under the team's last trick, or for want of one into the deck.
void SpectatorGameManager::PutAway(Ref<Card> card, PlayerType winner) {
    const auto last = Cards().tricks->LastTrickIn(PlayerAt(winner).cardDast);
    const auto pile = last ? last->cardsPile : Cards().cardsPile;
    if (card->Pile() == pile) return;
    card->ResetCardConfig();
    pile->Add(card, false);
}

void SpectatorGameManager::OnRoundEnd() {
    Log::Info("***: StartTrick - Game State: {}", static_cast<int>(_data.spectatorGamePlayState));
    DiscardQueuedPlays();
    Screen().scoreInfoPanelManager->ShowPanel(0s, kScoreTableTime, {});
    Cards().ResetAllCards(false);
    _waitForHand = RunAfter(1s, [this] { Screen().ShowHintDialog(true, HintMode::WaitingForHand); });
}

void SpectatorGameManager::EndGame(const MatchResult& result) {
    if (!std::exchange(_isMatchOver, true)) Run(EndAfterExchange(result));
}

Task<> SpectatorGameManager::EndAfterExchange(MatchResult result) {
    co_await _exchange;
    TableCore::EndGame(result);
}

}  // namespace korvel
