#include <gtest/gtest.h>

#include "lobby/promotion/korvel.h"

namespace korvel::MainMenu {
namespace {

TEST(Promotion, ShowsAtEverySecondMatchForItsCount) {
    struct Case {
        int matchCount, start, count;
        bool shown;
    };
    const Case cases[] = {
        {10, 10, 3, true},
        {11, 10, 3, false},
        {12, 10, 3, true},
        {13, 10, 3, false},
        {14, 10, 3, true},
        {15, 10, 3, false},
        {16, 10, 3, false},
        {40, 10, 3, false},
        {10, 10, 0, false},  // the first visit shows it before anything is stored
        // Another account on the device, below the stored count: even differences have negative halves.
        {6, 10, 3, true},
        {7, 10, 3, false},
        {-1000, 10, 1, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(IsPromotionDue(c.matchCount, c.start, c.count), c.shown) << c.matchCount << " from " << c.start;
    }
}

}  // namespace
}  // namespace korvel::MainMenu
