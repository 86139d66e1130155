#include "lobby/rating/rate_us_rule.h"

#include <limits>

#include <gtest/gtest.h>

namespace korvel::RateUs {
namespace {

struct Visit {
    int matchCount;
    bool asked;
    int rateUs;
    int maxRepeat;  // -1: not stored
};

// Main-menu starts one after another, each with the match count that the player has reached by then.
void Walk(const RateUsRule& base, const std::vector<Visit>& visits) {
    RateUsState state;
    for (const Visit& visit : visits) {
        RateUsRule rule = base;
        rule.matchCount = visit.matchCount;
        SCOPED_TRACE(testing::Message() << "at " << visit.matchCount << " matches");
        EXPECT_EQ(ApplyRateUsRule(rule, state), visit.asked);
        EXPECT_EQ(state.rateUs, visit.rateUs);
        EXPECT_EQ(state.maxRepeateMatchCount.value_or(-1), visit.maxRepeat);
    }
}

TEST(RateUsRule, RepeatsEveryStepUpToItsCountThenRetires) {
    const RateUsRule rule{.matchCountForOpenRateUsDialog = 10,
                          .repeatRateDialogCount = 3,
                          .repeatRateDialogByMatchCount = 5,
                          .repeatRateDialogIsActivate = true};
    Walk(rule, {{9, false, 0, -1},
                {10, true, 3, 5},
                {14, false, 3, 5},
                {15, true, 4, 5},
                {20, true, 5, 5},
                {25, true, 6, 5},
                {30, false, kRetired, 0},
                {100, false, kRetired, 0}});
}

TEST(RateUsRule, AsksOnceWithoutRepeatsAndNeverWithoutAFirstCount) {
    Walk({.matchCountForOpenRateUsDialog = 3, .repeatRateDialogCount = 3, .repeatRateDialogByMatchCount = 5},
         {{3, true, 1, 3}, {5, false, 1, 3}, {40, false, 1, 3}});
    Walk({.matchCountForOpenRateUsDialog = 0, .repeatRateDialogIsActivate = true},
         {{0, false, 0, -1}, {50, false, 0, -1}});
}

// A step of 0 would divide by zero; it schedules nothing after the first question.
TEST(RateUsRule, AStepOfZeroNeverRepeats) {
    Walk({.matchCountForOpenRateUsDialog = 2, .repeatRateDialogCount = 2, .repeatRateDialogIsActivate = true},
         {{2, true, 1, 2}, {3, false, 1, 2}, {1000, false, 1, 2}});
}

TEST(RateUsRule, ARatedPlayerIsRetiredAtOnce) {
    Walk({.matchCountForOpenRateUsDialog = 1, .repeatRateDialogIsActivate = true, .playerIsRated = true},
         {{5, false, kRetired, 0}});
}

// A player far past several steps is asked once, and the schedule skips to the present.
TEST(RateUsRule, LateComersSkipTheStepsTheyPassed) {
    Walk({.matchCountForOpenRateUsDialog = 3,
          .repeatRateDialogCount = 3,
          .repeatRateDialogByMatchCount = 5,
          .repeatRateDialogIsActivate = true},
         {{12, true, 3, 5}, {16, true, 4, 5}, {29, true, 6, 5}, {29, false, kRetired, 0}});
}

// The server's counts at the top of their range: the schedule stops at its end.
TEST(RateUsRule, CountsAtTheEndOfTheRangeStopThere) {
    constexpr int kMost = std::numeric_limits<int>::max();
    Walk({.matchCountForOpenRateUsDialog = 1,
          .repeatRateDialogCount = kMost,
          .repeatRateDialogByMatchCount = 1,
          .repeatRateDialogIsActivate = true},
         {{kMost, true, kMost, kMost}});
}

}  // namespace
}  // namespace korvel::RateUs
