// What the live table and the watched table share: the deal, the hakem's exchange, the queue of played cards, tricks
// and turns. It shows what the server decides and sends nothing. Its definitions are split by phase.
#pragma once

#include <deque>
#include <map>
#include <vector>

#include "table/cards/cards_manager.h"
#include "table/model/card_play.h"
#include "table/model/match_result.h"

namespace korvel {

class TableScreen;

// `Instance()` is whichever table is open. Attach it to the scene's root, after the screen.
class TableCore : public Controller<TableCore> {
public:
    // The seat of this table that the server's number names, or `None`.
    virtual PlayerType SeatOf(int serverSeat) const = 0;
    virtual TableScreen& Screen() const = 0;

    Player& PlayerAt(PlayerType seat) const { return _cards->players.at(IndexOf(seat)); }
    CardsManager& Cards() const { return *_cards; }

    PlayerType Hakem = PlayerType::None;
    PlayerType DealerUser = PlayerType::None;
    Suit tarvo = Suit::NONE;
    int clientRound = 0;  // The hand on the table; 0 until the match's first trick is collected.

protected:
    Ref<CardsManager> _cards;
};

}  // namespace korvel
