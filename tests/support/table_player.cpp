/*
 * Plays a match by reading the table's state and answering with taps and drags through the driver.
 * PlayUntil runs frames and lets Act look at the table once per reaction time; Act chooses between
 * playing, discarding, bidding and closing what covers the deal. The helpers return true only when
 * they have sent input, and a move that isn't possible yet is simply tried again at a later look.
 */
#include "support/table_player.h"

#include <algorithm>

#include <fmt/core.h>

#include "core/statics.h"
#include "table/live/game_manager.h"
#include "table/open_table.h"
#include "table/screen/bidding/bids.h"
#include "table/screen/table_screen.h"

namespace korvel {
namespace {

// Looking over the screen costs more than a frame does.
constexpr Seconds kReactionTime = 0.3s;

Rank RankOf(const Ref<Card>& card) {
    return card->rank;
}

}  // namespace

// The turn is asked about first, then discarding, then the stage. A habit that is switched off
// returns false at once and doesn't fall through to the later cases.
bool TablePlayer::Act() {
    const Ref<GameManager> table = OpenTable->GameManager;
    if (!table || IsMatchOver()) return false;
    if (table->LocalPlayer().isTurn) return habits.plays && Play(*table);
    if (table->IsDiscarding()) return habits.discards && Discard(*table);

    switch (table->CurrentStage()) {
        case TableCore::Stage::Bidding:
            return habits.bids && Bid();
        case TableCore::Stage::Dealing:
            return _driver.TryTap("skipTutorial") || (habits.closesScoreTable && _driver.TryTap("scoreTable/close"));
        default:
            return false;
    }
}

void TablePlayer::PlayUntil(const std::function<bool()>& condition, Seconds limit, Driver::Where where) {
    Seconds nextLook = Time::Real() + kReactionTime;
    _driver.RunUntil(
        [&] {
            if (condition()) return true;
            if (Time::Real() < nextLook) return false;
            const bool moved = Act();
            // Counted from the end of the move, as a drag may itself take frames.
            nextLook = Time::Real() + kReactionTime;
            // A move may have brought the condition about, so it is asked again before another
            // frame runs.
            return moved && condition();
        },
        limit, where);
}

void TablePlayer::PlayToTheEnd(Seconds limit) {
    PlayUntil(IsMatchOver, limit);
}

bool TablePlayer::IsMatchOver() {
    const auto screen = TableScreen::Instance();
    return screen && screen->Winner != PlayerType::None;
}

bool TablePlayer::DragToTable(Ref<Card> card) {
    if (!_driver.CanTouch(&card->node())) return false;
    _driver.Drag(&card->node(), {});
    return true;
}

bool TablePlayer::Bid() {
    if (!_driver.IsShown("biddingDialog")) return false;
    // Goes up from the lowest bid, and a button that can't be tapped just leads to the next bid.
    // Above the limit passing comes first; where that isn't allowed, the lowest bid on offer is
    // taken. The last step, KorvelBid(), has a button with a name of its own.
    for (int bid = kLowestBid; bid <= KorvelBid(); bid += kBidStep) {
        if (bid > habits.bidsUpTo && _driver.TryTap("biddingDialog/pass")) return true;
        if (_driver.TryTap(bid < KorvelBid() ? fmt::format("bid{}", bid) : "biddingDialog/korvel")) return true;
    }
    return false;
}

bool TablePlayer::Discard(const GameManager& table) {
    // One card goes per call, until the required number lies on the ground; only then is the
    // finish button tried.
    if (std::ssize(table.hakemCardsBackToGround) == GetBurnCardsCount()) return _driver.TryTap("finishDiscard");
    return DragToTable(std::ranges::min(table.LocalPlayer().cards(), {}, RankOf));
}

// The highest card if that takes the trick as it stands, else the lowest.
bool TablePlayer::Play(const GameManager& table) {
    std::vector<CardValue> trick = ValuesOf(table.CardsOnGround);
    std::vector<Ref<Card>> cards = table.LocalPlayer().cards();
    std::erase_if(cards, [&](const auto& card) { return !table.LocalPlayer().MayPlay(*card, trick); });
    if (cards.empty()) return false;

    const auto [lowest, highest] = std::ranges::minmax(cards, {}, RankOf);
    // The highest card joins the trick on trial. With h5 hK on the ground and h2 h9 in hand, h9 is
    // added, hK still wins, and h2 is dragged.
    trick.push_back(*highest);
    return DragToTable(TrickEvaluator::GetHighestCard(trick, table.tarvo)->id == highest->id ? highest : lowest);
}

}  // namespace korvel
