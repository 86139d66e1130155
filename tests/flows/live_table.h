// The fixture of the live table's flows: a regular player, off server seat 0, whose table is held against the server's.
#pragma once

#include <algorithm>

#include <gmock/gmock.h>

#include "core/data/player_profile_manager.h"
#include "core/statics.h"
#include "standin/match/matches.h"
#include "support/journeys.h"
#include "support/table_player.h"
#include "table/live/game_manager.h"
#include "table/screen/table_screen.h"

namespace korvel {

class LiveTable : public testing::Test, protected Game {
protected:
    using Stage = TableCore::Stage;
    using enum standin::Direction;

    explicit LiveTable(std::uint32_t seed = 1) : Game({.seed = seed}) {
        script = {.dealer = 0, .seat = 3, .bidding = standin::BotBidding::Outbid, .handCount = 1, .targetScore = 2000};
        Server().GetScript().observer = [this](const standin::Message& message) { _wire.push_back(message); };
    }

    void WinEveryBidding() {
        script.bidding = standin::BotBidding::Pass;
        player.habits.bidsUpTo = 100;
    }

    static GameManager& Table() { return *Statics->GameManager; }
    static Player& Own() { return Table().LocalPlayer(); }
    standin::TableState Truth() { return Server().GetMatches().TableOf(id).value(); }
    void Inject(standin::Fault fault) { Server().GetScript().faults.push_back(std::move(fault)); }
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

    static std::vector<int> SortedIds(const std::vector<Ref<Card>>& cards) {
        std::vector<int> ids;
        for (const auto& card : cards) ids.push_back(card->id);
        std::ranges::sort(ids);
        return ids;
    }

    // Each time that the player gets the turn, the table must show what the server holds.
    void PlayUntil(const std::function<bool()>& condition, Where where = Where::current()) {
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
        const standin::TableState truth = Truth();
        const int team = standin::TeamOf(*script.seat);
        EXPECT_EQ(TextOf("endDialog/team0/total"), std::to_string(truth.totals[team]));
        EXPECT_EQ(TextOf("endDialog/team1/total"), std::to_string(truth.totals[1 - team]));
        EXPECT_EQ(IsPlayer1Team(Table().Screen().Winner), truth.winningTeam == team);
        EXPECT_EQ(Table().Screen().scoreInfoPanelManager->roundScoreInfoRecordCount(), truth.handNumber);
        EXPECT_EQ(TricksFiled(), 13);
        EXPECT_EQ(PlayerProfileManager::playerProfile->coin, Server().GetAccounts().At(id).coin);
        EXPECT_GT(_comparisons, 0);
    }

    static int TricksFiled() { return Own().TrickWinCount + Table().PlayerAt(PlayerType::Player2).TrickWinCount; }

    const int id = SignUpAsRegular(*this);
    standin::MatchScript& script = Server().GetMatches().script;
    TablePlayer player{*this};

private:
    void CompareWithServer() {
        const standin::TableState truth = Truth();
        if (truth.playedCardsCount != Table().lastServerPlayedCard) return;
        ++_comparisons;
        SCOPED_TRACE(testing::Message() << "after " << truth.playedCardsCount << " cards");
        EXPECT_EQ(truth.turn, script.seat);
        for (int seat = 0; seat < kSeatCount; ++seat) {
            EXPECT_EQ(SortedIds(Table().PlayerAt(SeatAt(seat)).cards()), truth.hands[standin::Next(truth.turn, seat)]);
        }
        EXPECT_THAT(SortedIds(Table().CardsOnGround), testing::UnorderedElementsAreArray(truth.trick));
        EXPECT_EQ(Table().Hakem, Table().SeatOf(truth.hakem.value()));
        EXPECT_EQ(static_cast<int>(Table().tarvo), static_cast<int>(truth.tarvo));
        EXPECT_EQ(TricksFiled(), 1 + truth.playedCardsCount % 48 / 4);
    }

    std::vector<standin::Message> _wire;
    bool _hasTurn = false;
    int _comparisons = 0;
};

}  // namespace korvel
