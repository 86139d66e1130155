/*
 * Schedules five localized reminders whenever the game pauses or quits, replacing the earlier
 * ones, and starts analytics once its dependencies are reported available. Start has to run first:
 * it fetches the notification service, sets up the channel, asks for permission and builds the
 * texts. On leaving, the local clock gives ReminderTimes its base, and the five times are paired
 * by index with the five titles and texts.
 */
#include "lobby/reminders/notification_controller.h"

#include "core/localization/locale_selectors.h"
#include "core/localization/localize.h"
#include "core/statics.h"
#include "engine/application.h"
#include "platform/log.h"

namespace korvel {
namespace {

using namespace std::chrono;

// Initialize and SendNotification must use the same id, since newer Android versions do not show a
// notification whose channel does not exist.
constexpr char kChannelId[] = "korvel";
constexpr int kPermissionApiLevel = 23;
// Appears in the log lines only; the request to the service passes no permission name.
constexpr char kPermission[] = "android.permission.POST_NOTIFICATIONS";
// Entry i goes with entry i of `words`, so the fifth text belongs to day 7. ReminderTimes fills an
// array of five with one slot for each entry, so a longer list would write past its end.
constexpr std::array kDays = {1, 2, 3, 4, 7};

std::string Localized(std::string_view key) {
    return GetLocalizedString(key, LocalizeTableName::android_notification);
}

platform::LocalTime LocalNow() {
    const auto utc = floor<seconds>(Time::Unix());
    // In summer the clocks of some zones stand an hour past their base offset.
    return platform::LocalTime(utc + platform::UtcOffsetAt(Platform().device.timeZone, sys_seconds(utc)));
}

// Month comes before day: the fifth of March starts with 03/05. floor rounds down even before the
// epoch, so the clock part is never negative.
std::string Written(platform::LocalTime time) {
    const auto day = floor<days>(time);
    // The local day count is relabelled as a system day just to split it into calendar fields; no
    // zone offset is applied again.
    const year_month_day date(sys_days(day.time_since_epoch()));
    const hh_mm_ss clock(time - day);
    return fmt::format("{:02}/{:02}/{:04} {:02}:{:02}:{:02}", static_cast<unsigned>(date.month()),
                       static_cast<unsigned>(date.day()), static_cast<int>(date.year()), clock.hours().count(),
                       clock.minutes().count(), clock.seconds().count());
}

}  // namespace

// The keys number the texts, not the days: the seventh day takes number 5.
NotificationData::NotificationData()
    : firstDayTitle(Localized("android_notification_title_1")),
      firstDayText(Localized("android_notification_text_1")),
      secondDayTitle(Localized("android_notification_title_2")),
      secondDayText(Localized("android_notification_text_2")),
      thirdDayTitle(Localized("android_notification_title_3")),
      thirdDayText(Localized("android_notification_text_3")),
      fourthDayTitle(Localized("android_notification_title_4")),
      fourthDayText(Localized("android_notification_text_4")),
      seventhDayTitle(Localized("android_notification_title_5")),
      seventhDayText(Localized("android_notification_text_5")) {}

platform::Notifications& NotificationFactory::GetNotify() {
    return *Platform().notifications;
}

std::array<platform::LocalTime, 5> ReminderTimes(platform::LocalTime leaving) {
    const auto hour = floor<hours>(leaving - floor<days>(leaving)).count();
    // Leaving at 06:30 gives hour 6, adds 15 hours and makes the base 21:30 of the same day;
    // leaving at 08:10 keeps 08:10. Local time carries no zone, so the added days keep the hour on
    // the clock when summer time begins or ends.
    const platform::LocalTime base = hour <= 7 ? leaving + hours(21 - hour) : leaving;
    std::array<platform::LocalTime, 5> times;
    for (std::size_t i = 0; i < kDays.size(); ++i) times[i] = base + days(kDays[i]);
    return times;
}

void NotificationController::Start() {
    // The reminders do not depend on this answer. A status other than Available is recorded and
    // leaves analytics unstarted.
    _dependencyCheck = Platform().analytics->CheckDependencies([this](platform::DependencyStatus status) {
        _dependencyStatus = status;
        if (status == platform::DependencyStatus::Available) InitializeAnalytics();
    });
    _notification = &NotificationFactory::GetNotify();
    _notification->Initialize({.id = kChannelId, .name = "Korvel Game", .description = "Generic notifications"});
    AskNotificationPermission();
    // Built now so that a pause before the start language arrives already has texts to schedule.
    _data = std::make_unique<NotificationData>();
    // A later choice of the player's leaves the words as they are; the language of the first start is still coming.
    LocalSelectorByRegion::StartLanguageChosen->Add(*this, [this] { _data = std::make_unique<NotificationData>(); });
}

void NotificationController::InitializeAnalytics() {
    platform::Analytics& analytics = *Platform().analytics;
    const std::string market = platform::EnumName(Statics->WhichMarket);
    // Collection is switched on before the launch event is logged.
    analytics.SetCollectionEnabled(true);
    analytics.SetUserProperty("app_market", market);
    analytics.LogEvent("app_launch", "app_market", market);
    analytics.SetCrashKey("app_market", market);
}

void NotificationController::AskNotificationPermission() {
    if (Platform().device.androidApiLevel <= kPermissionApiLevel) return;
    // The answer is only logged; ReSubscribeNotifications schedules whatever it was.
    _notification->AskNotificationPermission([](platform::NotificationPermission answer) {
        switch (answer) {
            case platform::NotificationPermission::granted:
                return Log::Info("{} PermissionCallbacks_PermissionGranted", kPermission);
            case platform::NotificationPermission::denied:
                return Log::Info("{} PermissionCallbacks_PermissionDenied", kPermission);
            case platform::NotificationPermission::deniedForever:
                return Log::Info("{} PermissionDeniedAndDontAskAgain", kPermission);
        }
    });
}

void NotificationController::ReSubscribeNotifications() {
    // Covers a pause or quit that comes before Start has set both pointers.
    if (!_notification || !_data) return;
    const auto times = ReminderTimes(LocalNow());
    // Without this, each pause would add five more reminders to those still pending.
    _notification->ClearSchedulingTable();
    Log::Info("Schedule Regular Notifications");
    const std::array<std::pair<const std::string*, const std::string*>, 5> words = {{
        {&_data->firstDayTitle, &_data->firstDayText},
        {&_data->secondDayTitle, &_data->secondDayText},
        {&_data->thirdDayTitle, &_data->thirdDayText},
        {&_data->fourthDayTitle, &_data->fourthDayText},
        {&_data->seventhDayTitle, &_data->seventhDayText},
    }};
    for (std::size_t i = 0; i < words.size(); ++i) {
        _notification->SendNotification(
            {.title = *words[i].first, .text = *words[i].second, .time = times[i], .channel = kChannelId});
        Log::Info("Notification with title '{}' scheduled to be shown at {}", *words[i].first, Written(times[i]));
    }
}

// A return schedules nothing and keeps what is pending.
void NotificationController::OnApplicationPause(bool paused) {
    if (paused) ReSubscribeNotifications();
}

void NotificationController::OnApplicationQuit() {
    // A quit after a pause schedules again from the later time, and as the table is cleared first,
    // the reminders are not doubled.
    ReSubscribeNotifications();
    Singleton::OnApplicationQuit();
}

}  // namespace korvel
