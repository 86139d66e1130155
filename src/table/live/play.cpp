// Trick play at the live table: the player's own card, and which of the server's messages are believed.
#include <algorithm>

#include "net/network_manager.h"
#include "platform/log.h"
#include "table/live/game_manager.h"
#include "table/screen/ui_manager.h"

namespace korvel {

void GameManager::StartGameAfterDealingRecieved(PlayerType leader, int playedCardsCount) {
    if (std::exchange(_startGameAfterDealingRecieved, true)) return;
    _startPlayLoop.Stop();
    if (QueuePlayCardCount() == 0) {
        CallToGetGroundStatus();
        WatchGroundStatus();
    }
    SetPlayerTurn(leader, playedCardsCount);
}

// The first tarvo of a hand stands.
void GameManager::SetTarvo(Suit suit) {
    Log::Info("***: Server sent a Tarvo: {}", platform::EnumName(suit));
    if (suit == Suit::NONE) return;
    if (tarvo != Suit::NONE) return Ui().ShowHintDialog(false);

    _tarvoLoop.Stop();
    TableCore::SetTarvo(suit);
    const Player& local = LocalPlayer();
    if (std::ranges::none_of(local.cards(), [](const auto& card) { return card->IsJokerCard(); })) return;
    local.OpenHand();
    if (local.isTurn) local.SetCardPlayability(ValuesOf(CardsOnGround));
}

// The hakem chose the tarvo and need not wait to hear it, but asks too: the server may have led for them.
Task<> GameManager::WaitForTarvo() {
    _isComeBackToGame = false;
    if (tarvo != Suit::NONE) co_return;
    _tarvoLoop.Stop();
    Network().GetTarvoAgain(clientRound);
    if (!IsOwnSeat(Hakem)) co_await TableCore::WaitForTarvo();
}

// After a gap nothing is accepted until the missing cards are sent again, which the watchdog asks for.
bool GameManager::AcceptBroadcast(int playedCardsCount) {
    Ui().ShowHintDialog(false);
    if (playedCardsCount != lastServerPlayedCard + 1) return false;
    lastServerPlayedCard = playedCardsCount;
    _timeOutLoop.Stop();
    WatchGroundStatus();
    return true;
}

// The card lies where it was dropped until the server's echo moves it into the trick.
void GameManager::PlayOwnCard(Ref<Card> card) {
    Player& local = LocalPlayer();
    EndTurn();
    local.SetAllCardsPlayable();
    if (local.lastPendingCard && local.lastPendingCard != card) local.lastPendingCard->Release();
    local.lastPendingCard = card;
    card->LayDown();
    Send(_playCardLoop, {GameState::TrySendPlayCardToServer, kResendRequestTimeOut, [this, id = card->id] {
                             Network().PlayCard(id, ServerSeatOf(PlayerType::Player1), trick, round,
                                                lastServerPlayedCard);
                         }});
}

void GameManager::OnCardPlayed(const CardPlay& play, Ref<Card> card) {
    if (!card) CallToGetGroundStatus();
    if (!IsOwnSeat(play.player)) return;

    // After a time-out this is not the card that was dropped, or is still being dragged.
    _playCardLoop.Stop();
    LocalPlayer().lastPendingCard = nullptr;
    for (const auto& held : LocalPlayer().cards()) held->Release();
    LocalPlayer().SetAllCardsPlayable();
}

// Every client reports every seat's time-out; the server decides what it means.
void GameManager::OnTurnExpired(PlayerType seat) {
    PlayerAt(seat).isTurn = false;
    Send(_timeOutLoop, {GameState::TrySendTimeOutToServer, kResendRequestTimeOut, [seat, round = round, trick = trick] {
                            Network().CallTimeOut(ServerSeatOf(seat), round, trick);
                        }});
}

}  // namespace korvel
