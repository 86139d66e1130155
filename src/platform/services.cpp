/*
 * Puts together the desktop's services around one Device, whose folder is handed to those that
 * keep files.
 */
#include "platform/services.h"

#include "platform/files.h"

namespace korvel::platform {

Services DesktopServices(const std::string& dataFolder,
                         std::function<NotificationPermission()> notificationPermission) {
    const Device device = DesktopDevice(dataFolder);
    // The fields must follow the order in which Services declares them. The device is copied,
    // because the later initialisers still read its folder.
    return {.device = device,
            .preferences = std::make_unique<Preferences>(JoinPath(device.dataFolder, "preferences.json")),
            .credentials = DesktopCredentials(device, DesktopKeychain()),
            .http = DesktopHttp(),
            .pinger = DesktopPinger(),
            .links = DesktopLinks(),
            .shareTargets = DesktopShareTargets(),
            .analytics = DesktopAnalytics(device.dataFolder),
            .notifications = DesktopNotifications(device.dataFolder, std::move(notificationPermission)),
            .webViews = DesktopWebViews()};
}

}  // namespace korvel::platform
