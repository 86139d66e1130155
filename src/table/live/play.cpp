// Trick play at the live table: the player's own card, and which of the server's messages are believed.
#include <algorithm>

#include "net/network_manager.h"
#include "platform/log.h"
#include "table/live/game_manager.h"
#include "table/screen/ui_manager.h"

namespace korvel {

void GameManager::StartGameAfterDealingRecieved(PlayerType leader, int playedCardsCount) {
    if (std::exchange(_startGameAfterDealingRecieved, true)) return;
    StopAllStartAfterDealingCoroutines();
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

    StopAllTarvoCoroutines();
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
    StopAllTarvoCoroutines();
    Network().GetTarvoAgain(clientRound);
    if (!IsOwnSeat(Hakem)) co_await TableCore::WaitForTarvo();
}

// After a gap nothing is accepted until the missing cards are sent again, which the watchdog asks for.
bool GameManager::AcceptBroadcast(int playedCardsCount) {
    Ui().ShowHintDialog(false);
    if (playedCardsCount != lastServerPlayedCard + 1) return false;
    StopSendTimeOutAgain();
    RecievedResponseGroundStatus(playedCardsCount);
    return true;
}

void GameManager::RecievedResponseGroundStatus(int serverCardNumber) {
    lastServerPlayedCard = serverCardNumber;
    WatchGroundStatus();
}

// The card lies where it was dropped until the server's echo moves it into the trick.
void GameManager::PlayOwnCard(Ref<Card> card) {
    Player& local = LocalPlayer();
    EndTurn();
    local.SetAllCardsPlayable();
    if (local.lastPendingCard && local.lastPendingCard != card) local.lastPendingCard->BackToPlayerHand();
    local.lastPendingCard = card;
    card->LayDown();
    SendPlay(*card);
    _playCardLoop.Stop();
    _playCardLoop = Run(Co_RetrySendPlayCardToServer(card));
}

void GameManager::SendPlay(const Card& card) const {
    Network().PlayCard(card.id, ServerSeatOf(PlayerType::Player1), trick, round, lastServerPlayedCard);
}

void GameManager::OnCardPlayed(const CardPlay& play, Ref<Card> card) {
    if (!card) CallToGetGroundStatus();
    if (!IsOwnSeat(play.player)) return;

    // After a time-out this is not the card that was dropped, or is still being dragged.
    _playCardLoop.Stop();
    LocalPlayer().lastPendingCard = nullptr;
    for (const auto& held : LocalPlayer().cards()) held->BackToPlayerHand();
    LocalPlayer().SetAllCardsPlayable();
}

// Every client reports every seat's time-out; the server decides what it means.
void GameManager::OnTurnExpired(PlayerType seat) {
    PlayerAt(seat).isTurn = false;
    const int serverSeat = ServerSeatOf(seat);
    Network().CallTimeOut(serverSeat, round, trick);
    StopSendTimeOutAgain();
    _timeOutLoop = Run(Co_RetrySendTimeOutToServer(SeatAt(serverSeat), trick, round));
}

}  // namespace korvel
