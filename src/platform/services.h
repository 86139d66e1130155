// Everything the game asks of the phone. Each service is a small interface, so tests hand in their own.
#pragma once

#include <memory>
#include <string>

#include "platform/analytics.h"
#include "platform/billing.h"
#include "platform/credentials.h"
#include "platform/device.h"
#include "platform/http.h"
#include "platform/links.h"
#include "platform/notifications.h"
#include "platform/pinger.h"
#include "platform/preferences.h"
#include "platform/share_sheet.h"
#include "platform/social_sign_in.h"
#include "platform/web_view.h"

namespace korvel::platform {

struct Services {
    Device device;
    std::unique_ptr<Preferences> preferences;
    std::unique_ptr<Credentials> credentials;
    std::unique_ptr<Http> http;
    std::unique_ptr<Pinger> pinger;
    std::unique_ptr<Links> links;
    std::unique_ptr<SocialSignIn> socialSignIn;
    std::unique_ptr<ShareSheet> shareSheet;
    std::unique_ptr<ShareTargets> shareTargets;
    std::unique_ptr<Analytics> analytics;
    std::unique_ptr<Billing> billing;
    std::unique_ptr<Notifications> notifications;
    std::unique_ptr<WebViews> webViews;
};

// Leaves `socialSignIn`, `shareSheet` and `billing` empty: their desktop forms are dialogs, which the application
// hands in. The reminders ask `notificationPermission` how the player answers their request.
// Throws when the data folder cannot be written.
Services DesktopServices(
    const std::string& dataFolder,
    std::function<NotificationPermission()> notificationPermission = [] { return NotificationPermission::granted; });

}  // namespace korvel::platform
