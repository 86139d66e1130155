// A player at the live table, who bids, discards and plays by real taps and drags.
//
//     SitDownToPractise(game);
//     TablePlayer(game).PlayToTheEnd();
#pragma once

#include "support/driver.h"

namespace korvel {

class Card;
class GameManager;

class TablePlayer {
public:
    // Where one is false, the player lets the time run out.
    struct Habits {
        int bidsUpTo = 0;  // Above this the player passes, if that is allowed.
        bool bids = true;
        bool discards = true;
        bool plays = true;
        bool closesScoreTable = true;
    };

    explicit TablePlayer(Driver& driver) : _driver(driver) {}

    // Makes the one move that the table waits for, if there is one and nothing covers it. False: no frame has run.
    bool Act();

    // The condition is asked after every frame and every move.
    void PlayUntil(const std::function<bool()>& condition, Seconds limit = 1h,
                   Driver::Where where = Driver::Where::current());
    void PlayToTheEnd(Seconds limit = 1h);
    static bool IsMatchOver();

    bool DragToTable(Ref<Card> card);

    Habits habits;

private:
    bool Bid();
    bool Discard(const GameManager& table);
    bool Play(const GameManager& table);

    Driver& _driver;
};

}  // namespace korvel
