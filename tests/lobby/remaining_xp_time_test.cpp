// The booster's countdown text: the largest unit that is not 0 and the next smaller one.
#include "lobby/top_bar/remaining_xp_time.h"

#include <gtest/gtest.h>

namespace korvel {
namespace {

TEST(RemainingXpTime, ShowsTwoUnitsInTheBoostersWords) {
    const std::pair<double, const char*> kCases[] = {
        {86400 + 3600 + 60, "1 روز 1 ساعت"},
        {59 * 60 + 59, "59 دقیقه 59 ثانیه"},
        {59, "59 ثانیه"},
        {3600, "1 ساعت 0 دقیقه"},
        {0.5, nullptr},
        {0, nullptr},
        {-3, nullptr},
    };
    for (const auto& [seconds, text] : kCases) {
        const auto shown = RemainingXpTime::TimeText(seconds);
        EXPECT_EQ(shown.value_or("(unchanged)"), text ? text : "(unchanged)") << seconds;
    }
}

}  // namespace
}  // namespace korvel
