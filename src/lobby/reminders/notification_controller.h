// The reminders that call an absent player back: five local notifications, one to seven days after the player leaves,
// scheduled anew at every pause and quit of the application. It also starts the crash-report side of analytics.
#pragma once

#include <array>
#include <memory>
#include <string>

#include "core/util/singleton.h"
#include "platform/analytics.h"
#include "platform/notifications.h"

namespace korvel {

// The five reminders' words, in the language selected when the data was made.
struct NotificationData {
    NotificationData();

    std::string firstDayTitle, firstDayText;
    std::string secondDayTitle, secondDayText;
    std::string thirdDayTitle, thirdDayText;
    std::string fourthDayTitle, fourthDayText;
    std::string seventhDayTitle, seventhDayText;
};

struct NotificationFactory {
    // The device's own service.
    static platform::Notifications& GetNotify();
};

// When the reminders fire: an early leaver (up to 07:59) hears in the evening, from 21:00, anyone else at the hour of
// leaving; each on the 1st, 2nd, 3rd, 4th and 7th day after.
std::array<platform::LocalTime, 5> ReminderTimes(platform::LocalTime leaving);

class NotificationController final : public Singleton<NotificationController> {
public:
    // Replaces the whole schedule.
    void ReSubscribeNotifications();

private:
    void Start() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

    void InitializeAnalytics();
    void AskNotificationPermission();

    platform::Notifications* _notification = nullptr;
    std::unique_ptr<NotificationData> _data;
    platform::DependencyStatus _dependencyStatus = platform::DependencyStatus::UnavailableOther;
    platform::Pending _dependencyCheck;
};

}  // namespace korvel
