#include "platform/device.h"

#include <gtest/gtest.h>

namespace korvel::platform {
namespace {

using namespace std::chrono;

sys_seconds Noon(year_month_day day) {
    return sys_days(day) + hours(12);
}

// Local times, such as the reminders' evening hour, follow the clock on the wall, summer time included.
TEST(Device, UtcOffsetFollowsSummerTime) {
    const TimeZone berlin{.baseUtcOffset = hours(1), .id = "Europe/Berlin", .observesDaylightSaving = true};
    EXPECT_EQ(UtcOffsetAt(berlin, Noon(2026y / July / 1)), hours(2));
    EXPECT_EQ(UtcOffsetAt(berlin, Noon(2026y / December / 1)), hours(1));

    const TimeZone tehran{.baseUtcOffset = hours(3) + minutes(30), .id = "Asia/Tehran"};
    EXPECT_EQ(UtcOffsetAt(tehran, Noon(2026y / July / 1)), hours(3) + minutes(30));
    // A zone that the system does not know keeps its base offset.
    const TimeZone unknown{.baseUtcOffset = hours(5), .id = "Nowhere/Special", .observesDaylightSaving = true};
    EXPECT_EQ(UtcOffsetAt(unknown, Noon(2026y / July / 1)), hours(5));
}

}  // namespace
}  // namespace korvel::platform
