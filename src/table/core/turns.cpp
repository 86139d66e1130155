// Whose turn it is, and the turn's clock.
#include <algorithm>

#include "core/statics.h"
#include "table/core/table_core.h"
#include "table/screen/table_screen.h"

namespace korvel {

void TableCore::SetPlayerTurn(PlayerType seat, int playedCardsCountServer) {
    if (playedCardsCountServer != kAlways && _activePlayedCardsCount >= playedCardsCountServer) return;
    _activePlayedCardsCount = playedCardsCountServer;
    _co_setPlayerTurn.Stop();
    _co_setPlayerTurn = _hand.Run(Co_SetPlayerTurn(seat));
}

Task<> TableCore::Co_SetPlayerTurn(PlayerType seat) {
    co_await WaitUntil([this] { return !_isReset && _queuePlayCard.empty(); });
    if (std::ranges::any_of(CardsOnGround, [seat](const auto& card) { return card->owner == seat; })) co_return;

    EndTurn();
    if (seat == PlayerType::None) co_return;
    PlayerAt(seat).isTurn = true;
    if (IsOwnSeat(seat)) PlayerAt(seat).SetCardPlayability(ValuesOf(CardsOnGround));
    Screen().SetTurnImage(seat);
    Screen().SetShadow(seat);
    _co_timer = _hand.Run(Timer(seat));
}

// The deadline is in real time, so that a turn which ran out while the application slept ends at once.
Task<> TableCore::Timer(PlayerType seat) {
    const Seconds deadline = Time::Real() + Statics->GameDuration;
    Screen().OnUpdateTime(Statics->GameDuration, seat);
    while (Time::Real() <= deadline) {
        co_await Wait(1s);
        Screen().OnUpdateTime(std::max(deadline - Time::Real(), Seconds(0)), seat);
    }
    OnTurnExpired(seat);
}

void TableCore::EndTurn() {
    _co_timer.Stop();
    for (Player& player : _cards->players) player.isTurn = false;
    Screen().ResetPlayersTurnImages();
}

}  // namespace korvel
