// Local notifications: reminders that the device keeps and shows when they fall due, also while the game is away.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/record.h"

namespace korvel::platform {

KORVEL_NAMED_ENUM(NotificationPermission, granted, denied, deniedForever)

struct NotificationChannel {
    std::string id;
    std::string name;
    std::string description;
};

// A time on the device's own clock and calendar, as the player reads it.
using LocalTime = std::chrono::local_time<std::chrono::seconds>;

struct LocalNotification {
    std::string title;
    std::string text;
    LocalTime time;
    std::uint32_t color = 0xFFFFFFFF;  // ARGB, the phone's accent
    std::string smallIcon = "app_icon_s";
    std::string largeIcon = "app_icon_l";
    std::string channel;
};

class Notifications {
public:
    virtual ~Notifications() = default;

    // Cancels what the application had scheduled, and registers the channel anew.
    virtual void Initialize(const NotificationChannel& channel) = 0;
    // Every scheduled and every shown notification of the application.
    virtual void ClearSchedulingTable() = 0;
    virtual void SendNotification(const LocalNotification& notification) = 0;
    // Asks the player; a refusal leaves the schedule as it is, and nothing of it shows.
    virtual void AskNotificationPermission(std::function<void(NotificationPermission)> answer) = 0;
};

// The schedule in "notifications.json" of the data folder, raised by a wall-clock timer through the user's
// freedesktop notification service while the client runs. The file is read again when it changes. `permission`
// answers the request, as the player would. The bus is the user's session bus unless an address names another.
std::unique_ptr<Notifications> DesktopNotifications(const std::string& dataFolder,
                                                    std::function<NotificationPermission()> permission,
                                                    const std::string& busAddress = {});

}  // namespace korvel::platform
