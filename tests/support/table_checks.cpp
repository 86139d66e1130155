/*
 * Compares the live table with the server's state through gtest expectations that don't stop the
 * test, so one call can report several mismatches. The server counts seats and teams absolutely,
 * the table from the player's own place, so both checks translate with `seat` first.
 * ExpectSamePlay serves during a hand and ExpectSameResult at its end; they share the comparison
 * of hands.
 */
#include "support/table_checks.h"

#include <algorithm>

#include <gmock/gmock.h>

#include "core/statics.h"
#include "table/live/game_manager.h"
#include "table/open_table.h"
#include "table/screen/table_screen.h"

namespace korvel {
namespace {

GameManager& Table() {
    return *OpenTable->GameManager;
}

// Place 0 is the player's own. The table's ids are sorted but the server's are not, so
// `truth.hands` must already be in ascending order.
void ExpectSameHands(const standin::TableState& truth, standin::Seat seat) {
    for (int place = 0; place < kSeatCount; ++place) {
        EXPECT_EQ(SortedIds(Table().PlayerAt(SeatAt(place)).cards()), truth.hands[standin::Next(seat, place)]);
    }
}

}  // namespace

std::vector<int> SortedIds(const std::vector<Ref<Card>>& cards) {
    std::vector<int> ids;
    for (const auto& card : cards) ids.push_back(card->id);
    std::ranges::sort(ids);
    return ids;
}

int TricksFiled() {
    return Table().LocalPlayer().TrickWinCount + Table().PlayerAt(PlayerType::Player2).TrickWinCount;
}

void ExpectSamePlay(const standin::TableState& truth, standin::Seat seat) {
    SCOPED_TRACE(testing::Message() << "after " << truth.playedCardsCount << " cards");
    EXPECT_EQ(truth.turn, seat);
    ExpectSameHands(truth, seat);
    EXPECT_THAT(SortedIds(Table().CardsOnGround), testing::UnorderedElementsAreArray(truth.trick));
    EXPECT_EQ(Table().Hakem, Table().SeatOf(truth.hakem.value()));
    EXPECT_EQ(static_cast<int>(Table().tarvo), static_cast<int>(truth.tarvo));
    // One pile counts before the first trick is complete, and a hand's 48 played cards make 12
    // tricks. After 53 cards, 53 % 48 = 5 and 5 / 4 = 1, so 2 are expected.
    EXPECT_EQ(TricksFiled(), 1 + truth.playedCardsCount % 48 / 4);
}

void ExpectSameResult(Driver& driver, const standin::TableState& truth, standin::Seat seat) {
    const int team = standin::TeamOf(seat);
    // The dialog's team0 is the player's own team: for a seat in server team 1 it shows totals[1],
    // and team1 shows totals[0].
    EXPECT_EQ(driver.TextOf("endDialog/team0/total"), std::to_string(truth.totals[team]));
    EXPECT_EQ(driver.TextOf("endDialog/team1/total"), std::to_string(truth.totals[1 - team]));
    EXPECT_EQ(IsPlayer1Team(Table().Screen().Winner), truth.winningTeam == team);
    EXPECT_EQ(Table().Screen().scoreInfoPanelManager->roundScoreInfoRecordCount(), truth.handNumber);
    ExpectSameHands(truth, seat);
    EXPECT_EQ(TricksFiled(), 13);
}

}  // namespace korvel
