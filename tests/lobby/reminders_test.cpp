#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/localization/localize.h"
#include "core/scene_names.h"
#include "core/statics.h"
#include "engine/application.h"
#include "engine/lifecycle.h"
#include "engine/localization.h"
#include "lobby/reminders/notification_controller.h"
#include "support/journeys.h"

namespace korvel {
namespace {

using namespace std::chrono;
using platform::LocalTime;

LocalTime At(int day, int hour, int minute) {
    return LocalTime(local_days(2026y / December / day).time_since_epoch() + hours(hour) + minutes(minute));
}

TEST(Reminders, EarlyLeaversHearInTheEvening) {
    struct Case {
        LocalTime leaving, first;
    };
    const Case cases[] = {
        {At(10, 3, 10), At(11, 21, 10)}, {At(10, 7, 59), At(11, 21, 59)},  {At(10, 8, 0), At(11, 8, 0)},
        {At(10, 0, 0), At(11, 21, 0)},   {At(10, 23, 59), At(11, 23, 59)},
    };
    for (const Case& c : cases) {
        const auto times = ReminderTimes(c.leaving);
        const auto first = c.first - days(1);
        EXPECT_THAT(times, testing::ElementsAre(first + days(1), first + days(2), first + days(3), first + days(4),
                                                first + days(7)));
    }
}

// Each leaving replaces the schedule; a return keeps it; the words are those of the language at the start.
TEST(Reminders, EveryPauseReschedulesFromTheLocalTime) {
    Game game;
    SignUpAsRegular(game);
    platform::FakeNotifications& service = game.Fakes().notifications;
    ASSERT_EQ(service.channels.size(), 1u);
    EXPECT_EQ(service.channels[0].id, "korvel");
    EXPECT_EQ(service.channels[0].name, "Korvel Game");
    EXPECT_EQ(service.permissionRequests, 1);
    EXPECT_TRUE(service.pending.empty());

    Platform().device.timeZone.baseUtcOffset = hours(3) + minutes(30);
    const auto local = floor<seconds>(Time::Unix()) + hours(3) + minutes(30);
    game.Suspend(10s);
    ASSERT_EQ(service.pending.size(), 5u);
    const auto times = ReminderTimes(LocalTime(local));
    for (std::size_t i = 0; i < 5; ++i) {
        EXPECT_NEAR(static_cast<double>((service.pending[i].time - times[i]).count()), 0, 2) << i;
        EXPECT_EQ(service.pending[i].channel, "korvel");
        EXPECT_EQ(service.pending[i].smallIcon, "app_icon_s");
    }
    EXPECT_EQ(service.pending[0].title,
              GetLocalizedString("android_notification_title_1", LocalizeTableName::android_notification));
    EXPECT_EQ(service.pending[4].text,
              GetLocalizedString("android_notification_text_5", LocalizeTableName::android_notification));

    const int clears = service.clears;
    game.RunFor(1s);
    EXPECT_EQ(service.pending.size(), 5u);
    EXPECT_EQ(service.clears, clears);
    game.RunUntil([&] { return game.CanTouch("playOnline"); }, 10s);
    game.Tap("playOnline");
    game.WaitForScene(SceneNames::League);
    game.Suspend(10s);
    EXPECT_EQ(service.pending.size(), 5u);
    EXPECT_EQ(service.clears, clears + 1);
}

// The start asks for the permission only where the phone's system has one to give, and starts the analytics with the
// market's name once the service says it is available.
TEST(Reminders, TheStartAsksAboveLevel23AndNamesTheMarket) {
    for (const int level : {23, 24}) {
        Game game({.androidApiLevel = level});
        SignUpAsRegular(game);
        EXPECT_EQ(game.Fakes().notifications.permissionRequests, level > 23 ? 1 : 0) << level;
        const std::string market = platform::EnumName(Statics->WhichMarket);
        const std::vector<std::string> start = {"setting:collection:on", "userProperty:app_market:" + market,
                                                "event:app_launch:app_market:" + market,
                                                "crashKey:app_market:" + market};
        EXPECT_THAT(game.Fakes().analytics.events, testing::IsSupersetOf(start));
    }
}

// A quit schedules as a pause does, in the words of the language that was chosen when the reminders started.
TEST(Reminders, AQuitReschedulesInTheLanguageOfTheStart) {
    Game game;
    SignUpAsRegular(game);
    platform::FakeNotifications& service = game.Fakes().notifications;
    const std::string title =
        GetLocalizedString("android_notification_title_1", LocalizeTableName::android_notification);
    const std::string other(Strings().Locale() == kPersian ? kEnglish : kPersian);
    Strings().Select(other);
    ASSERT_NE(GetLocalizedString("android_notification_title_1", LocalizeTableName::android_notification), title);
    const int clears = service.clears;
    // As the engine's end announces it.
    Lifecycle::Get().AnnounceQuit();
    ASSERT_EQ(service.pending.size(), 5u);
    EXPECT_EQ(service.clears, clears + 1);
    EXPECT_EQ(service.pending[0].title, title);
}

// The first start takes its language from the region that the server reports, after the reminders have started.
TEST(Reminders, TheFirstStartSpeaksTheLanguageOfTheRegion) {
    Game game({.launch = false});
    game.Server().GetScript().region = "NonNative";
    game.Launch();
    SignUp(game);
    ASSERT_EQ(Strings().Locale(), kEnglish);
    game.Suspend(1s);
    const platform::FakeNotifications& service = game.Fakes().notifications;
    ASSERT_EQ(service.pending.size(), 5u);
    EXPECT_EQ(service.pending[0].title, "Your table is waiting!");
}

}  // namespace
}  // namespace korvel
