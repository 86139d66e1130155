#include "soak/referee.h"

#include <algorithm>

#include <fmt/core.h>
#include <gtest/gtest.h>

#include "core/data/player_profile_manager.h"
#include "core/statics.h"
#include "standin/match/matches.h"
#include "support/table_checks.h"
#include "table/live/game_manager.h"
#include "table/open_table.h"

namespace korvel::soak {
namespace {

// Longer than any wait of a table that is well.
constexpr Seconds kHang = 2min;
constexpr Seconds kLongestMatch = 2h;
// After the last fault, and on top of it for each hand that the client must then replay on the screen.
constexpr Seconds kTimeToCatchUp = 90s, kTimeToReplayHand = 45s;
// Just under what the fastest league allows.
constexpr Seconds kTimeToMove = 11s;
constexpr Seconds kTimeToDiscard = 29s;

}  // namespace

Referee::Referee(Game& game, standin::PlayerId player, const Saboteur& saboteur)
    : _game(game), _player(player), _saboteur(saboteur) {
    FollowServer();
}

// On the server's clock, which also runs while the client is paused.
void Referee::FollowServer() {
    _following = _game.Server().After(Driver::kFrame, [this] { FollowServer(); });
    if (const auto table = _game.Server().GetMatches().TableOf(_player)) {
        _truth = *table;
        _seat = static_cast<standin::Seat>(std::ranges::find(_truth.players, _player) - _truth.players.begin());
    }
}

Phase Referee::TablePhase() const {
    if (_truth.handNumber == 0) return Phase::Search;
    if (_truth.phase == standin::Phase::Waiting) return _truth.handNumber > 1 ? Phase::Scores : Phase::Seating;
    if (_truth.phase == standin::Phase::Over) return Phase::End;
    return static_cast<Phase>(static_cast<int>(Phase::Seating) + static_cast<int>(_truth.phase));
}

void Referee::Watch() {
    const bool isAtTable = static_cast<bool>(OpenTable->GameManager);
    const bool wasAtTable = std::exchange(_wasAtTable, isAtTable);
    if (wasAtTable && !isAtTable && !_saboteur.MayHaveLeft()) _game.Fail("the client left the table by itself");
    // A new table scene starts from the first hand, however far the server is.
    if (isAtTable && !wasAtTable) _firstHandToReplay = 1;
    CheckForHang();
    if (!isAtTable) return;
    CompareOnTurn();
    CheckForMissedMove();
}

void Referee::CompareOnTurn() {
    const GameManager& table = *OpenTable->GameManager;
    const bool hasTurn = table.LocalPlayer().isTurn;
    if (std::exchange(_hadTurn, hasTurn) || !hasTurn) return;

    const auto truth = _game.Server().GetMatches().TableOf(_player);
    if (truth && truth->playedCardsCount == table.lastServerPlayedCard) ExpectSamePlay(*truth, _seat);
}

void Referee::CheckForHang() {
    const Ref<GameManager> table = OpenTable->GameManager;
    const int stage = table ? static_cast<int>(table->CurrentStage()) : 0;
    const int cardsShown = table ? table->lastServerPlayedCard - table->QueuePlayCardCount() : 0;
    const Seconds still = _client.Of({Scenes().ActiveName(), stage, cardsShown}, Now());
    if (std::min(still, _saboteur.CalmFor()) > kHang || Now() > kLongestMatch) {
        _game.Fail(fmt::format("hang in stage {} after {} cards, with the server in phase {} after {}", stage,
                               cardsShown, static_cast<int>(_truth.phase), _truth.playedCardsCount));
    }
}

// The server's time-outs would carry a client to the end of the match that never again offers the player a move.
void Referee::CheckForMissedMove() {
    using enum standin::Phase;
    const Seconds waited = _server.Of({_truth.phase, _truth.turn, _truth.highestBid, _truth.playedCardsCount}, Now());
    if (_saboteur.CalmFor() < 1s) _firstHandToReplay = std::max(OpenTable->GameManager->clientRound, 1);
    // The server deals on while the client catches up, so each hand that it has dealt since counts too.
    const Seconds allowance = kTimeToCatchUp + std::max(_truth.handNumber - _firstHandToReplay, 0) * kTimeToReplayHand;
    if (_truth.turn != _seat || _saboteur.CalmFor() - waited < allowance) return;
    const bool isMove = _truth.phase == Bidding || _truth.phase == Playing;
    if ((isMove && waited > kTimeToMove) || (_truth.phase == Discarding && waited > kTimeToDiscard)) {
        _game.Fail(fmt::format("the player is offered no move in phase {}", static_cast<int>(_truth.phase)));
    }
}

void Referee::JudgeEndDialog() {
    ASSERT_EQ(_truth.phase, standin::Phase::Over);
    ExpectSameResult(_game, _truth, _seat);
    if (!testing::Test::HasFailure()) JudgeScoreTable();
}

void Referee::JudgeScoreTable() {
    _game.Tap("endDialog/showScores");
    _game.RunFor(0.5s);
    std::array<int, 2> sums{};
    for (int hand = 1; hand <= _truth.handNumber; ++hand) {
        const int team = standin::TeamOf(_seat);
        sums[team] += std::stoi(_game.TextOf(fmt::format("hand{}/main/result", hand)));
        sums[1 - team] += std::stoi(_game.TextOf(fmt::format("hand{}/other/result", hand)));
    }
    EXPECT_EQ(sums, _truth.totals);
    _game.Tap("scoreTable/close");
}

void Referee::JudgeNotFoundDialog() {
    EXPECT_EQ(_truth.phase, standin::Phase::Over);
    EXPECT_FALSE(_game.Server().GetMatches().TableOf(_player));
}

void Referee::JudgeWallet() {
    const PlayerProfile& profile = *PlayerProfileManager::playerProfile;
    const standin::Account& account = _game.Server().GetAccounts().At(_player);
    EXPECT_EQ(profile.coin, account.coin);
    EXPECT_EQ(profile.ticket, account.ticket);
    EXPECT_EQ(profile.score, account.score);
    EXPECT_EQ(profile.xp, account.xp);
    EXPECT_EQ(profile.level, account.level);
}

}  // namespace korvel::soak
