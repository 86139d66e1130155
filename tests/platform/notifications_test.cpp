#include "platform/notifications.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/files.h"

namespace korvel::platform {
namespace {

using namespace std::chrono;
using testing::HasSubstr;
using testing::Not;

LocalTime At(int day, int hour, int minute) {
    return LocalTime(local_days(2026y / December / day).time_since_epoch() + hours(hour) + minutes(minute));
}

class DesktopReminders : public testing::Test {
protected:
    std::string File() const { return JoinPath(folder.path().toStdString(), "notifications.json"); }
    std::unique_ptr<Notifications> Make() {
        return DesktopNotifications(folder.path().toStdString(), [this] { return answer; });
    }

    QTemporaryDir folder;
    NotificationPermission answer = NotificationPermission::granted;
};

// The schedule lies in the data folder in local time, so that a tester can read it and bring a reminder forward.
TEST_F(DesktopReminders, TheScheduleIsAFileThatTheNextStartClears) {
    {
        const auto service = Make();
        service->Initialize({.id = "korvel", .name = "Korvel Game"});
        service->SendNotification({.title = "Your table", .text = "Come back", .time = At(11, 21, 10)});
        service->SendNotification({.title = "A week", .text = "Still here", .time = At(17, 21, 10)});
    }
    const std::string stored = ReadFile(File());
    EXPECT_THAT(stored, HasSubstr("2026-12-11T21:10:00"));
    EXPECT_THAT(stored, HasSubstr("Your table"));
    EXPECT_TRUE(FileExists(JoinPath(folder.path().toStdString(), "icons/app_icon_l.svg")));

    const auto next = Make();
    next->Initialize({.id = "korvel", .name = "Korvel Game"});
    EXPECT_THAT(ReadFile(File()), Not(HasSubstr("Your table")));
}

TEST_F(DesktopReminders, ThePlayersAnswerIsTheSetting) {
    for (const auto setting :
         {NotificationPermission::granted, NotificationPermission::denied, NotificationPermission::deniedForever}) {
        answer = setting;
        std::optional<NotificationPermission> heard;
        Make()->AskNotificationPermission([&](NotificationPermission permission) { heard = permission; });
        EXPECT_EQ(heard, setting);
    }
}

}  // namespace
}  // namespace korvel::platform
