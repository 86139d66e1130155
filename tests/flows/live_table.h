// The fixture of the live table's flows: a regular player, off server seat 0, whose table is held against the server's.
#pragma once

#include <algorithm>

#include <gmock/gmock.h>

#include "core/data/player_profile_manager.h"
#include "core/statics.h"
#include "standin/match/matches.h"
#include "support/journeys.h"
#include "support/table_checks.h"
#include "support/table_player.h"
#include "table/live/game_manager.h"
#include "table/open_table.h"
#include "table/screen/table_screen.h"

namespace korvel {

// An observer records the messages that pass the server, TablePlayer acts at the table, and
// Truth() reads the server's own state. Tests set script and player.habits or queue faults,
// advance with the PlayUntil calls, which compare both sides on the way, and mostly end in
// FinishMatch.
class LiveTable : public testing::Test, protected Game {
protected:
    using Stage = TableCore::Stage;
    using enum standin::Direction;

    // The members are initialised before this body runs, so the sign-up is over when the observer
    // is set, and _wire holds none of its messages.
    explicit LiveTable(std::uint32_t seed = 1) : Game({.seed = seed}) {
        script = {.dealer = 0, .seat = 3, .bidding = standin::BotBidding::Outbid, .handCount = 1, .targetScore = 2000};
        Server().GetScript().observer = [this](const standin::Message& message) { _wire.push_back(message); };
    }

    void WinEveryBidding() {
        script.bidding = standin::BotBidding::Pass;
        player.habits.bidsUpTo = 100;
    }

    static GameManager& Table() { return *OpenTable->GameManager; }
    static Player& Own() { return Table().LocalPlayer(); }
    // A snapshot, to be taken again once time has passed. value() throws when the server has no
    // table for this player.
    standin::TableState Truth() { return Server().GetMatches().TableOf(id).value(); }
    void Inject(standin::Fault fault) { Server().GetScript().faults.push_back(std::move(fault)); }
    // No copy is delivered, yet the observer still records the message, so Sent counts the lost
    // ones too.
    void Lose(standin::Direction direction, std::string command, int times = 1) {
        Inject({.command = std::move(command), .direction = direction, .times = times, .copies = 0});
    }

    std::vector<realtime::DataObject> Sent(standin::Direction direction, std::string_view command) const {
        std::vector<realtime::DataObject> found;
        for (const auto& message : _wire) {
            if (message.direction == direction && message.command == command) found.push_back(message.params);
        }
        return found;
    }

    // Each time that the player gets the turn, the table must show what the server holds.
    void PlayUntil(const std::function<bool()>& condition, Where where = Where::current()) {
        // Compares only when isTurn goes from false to true, and before the condition is asked, so
        // the turn that ends a wait is checked as well. _hasTurn outlives the call, so the next
        // wait does not check that turn again.
        const auto compareFirst = [&] {
            if (const bool had = std::exchange(_hasTurn, Own().isTurn); _hasTurn && !had) CompareWithServer();
            return condition();
        };
        player.PlayUntil(compareFirst, 20min, where);
    }

    void PlayUntil(Stage stage, Where where = Where::current()) {
        PlayUntil([stage] { return Table().CurrentStage() == stage; }, where);
    }

    void PlayUntilOwnTurn(Where where = Where::current()) {
        PlayUntil([] { return Own().isTurn; }, where);
    }

    // The server is then waiting for the player, and the hand has come to rest.
    void PlayUntilDiscarding(Where where = Where::current()) {
        PlayUntil([] { return Table().IsDiscarding(); }, where);
        RunFor(1s);
    }

    void FinishMatch(Where where = Where::current()) {
        PlayUntil(TablePlayer::IsMatchOver, where);
        ExpectSameResult(*this, Truth(), *script.seat);
        EXPECT_EQ(PlayerProfileManager::playerProfile->coin, Server().GetAccounts().At(id).coin);
        EXPECT_GT(_comparisons, 0);
    }

    const int id = SignUpAsRegular(*this);
    standin::MatchScript& script = Server().GetMatches().script;
    TablePlayer player{*this};

private:
    void CompareWithServer() {
        const standin::TableState truth = Truth();
        // The table may still be behind, say at card 11 of the server's 12, and a comparison would
        // report a mere delay. Since such turns are skipped, FinishMatch demands that at least one
        // was compared.
        if (truth.playedCardsCount != Table().lastServerPlayedCard) return;
        ++_comparisons;
        ExpectSamePlay(truth, *script.seat);
    }

    std::vector<standin::Message> _wire;
    bool _hasTurn = false;
    int _comparisons = 0;
};

}  // namespace korvel
