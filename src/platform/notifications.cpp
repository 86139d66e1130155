/*
 * Keeps a list of reminders in memory and in a JSON file, and passes those that fall due to the
 * desktop's notification service over D-Bus. A change made through the interface goes through
 * Save, which writes the file and arms a single timer for the nearest reminder; the timer leads to
 * RaiseDue, which marks what is due, shows it and arms again. The service answers later with an
 * id, which is stored in the entry so that clearing the schedule can also close what is on screen.
 * A watcher on the folder and the file brings outside edits back through Reload, which arms the
 * timer too. Timer, watcher and replies all need a running Qt event loop.
 */
#include "platform/notifications.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDateTime>
#include <QFileSystemWatcher>
#include <QTimer>
#include <utility>

#include "platform/assets.h"
#include "platform/files.h"
#include "platform/local_files.h"
#include "platform/log.h"

namespace korvel::platform {
namespace {

constexpr char kService[] = "org.freedesktop.Notifications";
constexpr char kPath[] = "/org/freedesktop/Notifications";
// Long waits are cut into pieces, so that a machine that slept catches up within the hour.
constexpr qint64 kLongestWait = 60 * 60 * 1000;

struct Scheduled {
    std::string title;
    std::string text;
    std::string time;  // local, "2026-12-30T21:10:00"
    std::string channel;
    std::string smallIcon;
    std::string largeIcon;
    // Set when the entry falls due, whether or not it could be shown. Arm and RaiseDue pass over a
    // raised entry, but it stays in the list so that ClearSchedulingTable can still close it.
    bool raised = false;
    std::int64_t shownId = 0;  // the service's id while it shows
    KORVEL_FIELDS(title, text, time, channel, smallIcon, largeIcon, raised, shownId)
};

struct ScheduleFile {
    std::vector<Scheduled> notifications;
    KORVEL_FIELDS(notifications)
};

// No time zone is applied: the local day count is only relabelled as sys_days to split it into
// year, month and day. Rounding down to the day leaves a time of day that is not negative, so
// 76200 seconds past midnight become "T21:10:00".
std::string LocalText(LocalTime time) {
    using namespace std::chrono;
    const auto day = floor<days>(time);
    const year_month_day date(sys_days(day.time_since_epoch()));
    const hh_mm_ss clock(time - day);
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}", static_cast<int>(date.year()),
                       static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()), clock.hours().count(),
                       clock.minutes().count(), clock.seconds().count());
}

// The text has no offset, so Qt reads it as local time. Text that does not parse gives an invalid
// QDateTime, which both callers test for and skip.
QDateTime ToDateTime(const std::string& text) {
    return QDateTime::fromString(QString::fromStdString(text), Qt::ISODate);
}

class DesktopNotificationCenter final : public Notifications {
public:
    DesktopNotificationCenter(const std::string& dataFolder, std::function<NotificationPermission()> permission,
                              const QDBusConnection& bus)
        : _file(JoinPath(dataFolder, "notifications.json")),
          _icons(JoinPath(dataFolder, "icons")),
          _permission(std::move(permission)),
          _bus(bus) {
        if (!_bus.isConnected()) Log::Warning("No session bus: reminders are kept, but none will show");
        _timer.setSingleShot(true);
        QObject::connect(&_timer, &QTimer::timeout, [this] { RaiseDue(); });
        // The folder too: a file replaced whole drops out of a file's watch.
        _watcher.addPath(QString::fromStdString(dataFolder));
        QObject::connect(&_watcher, &QFileSystemWatcher::directoryChanged, [this] { Reload(); });
        QObject::connect(&_watcher, &QFileSystemWatcher::fileChanged, [this] { Reload(); });
        // Loads what an earlier run left, puts the file itself under watch and arms the timer.
        Reload();
    }

    void Initialize(const NotificationChannel& channel) override {
        _channel = channel;
        ClearSchedulingTable();
    }

    // Each write waits for the disk, and the start of the game clears the schedule: an empty one stays as it is.
    void ClearSchedulingTable() override {
        if (_schedule.notifications.empty()) return;
        // The ids are lost once the list is cleared, so the closing has to come first.
        for (const Scheduled& entry : _schedule.notifications) Close(entry.shownId);
        _schedule.notifications.clear();
        Save();
    }

    void SendNotification(const LocalNotification& notification) override {
        // Not at the start, which waits for no reminder: the icons are needed once one is due.
        if (!std::exchange(_hasIcons, true)) WriteIcons();
        _schedule.notifications.push_back({.title = notification.title,
                                           .text = notification.text,
                                           .time = LocalText(notification.time),
                                           .channel = notification.channel,
                                           .smallIcon = notification.smallIcon,
                                           .largeIcon = notification.largeIcon});
        Save();
    }

    void AskNotificationPermission(std::function<void(NotificationPermission)> answer) override {
        // `_granted` is looked at when a reminder falls due, not when it is scheduled. Until this
        // is called it is true, and `answer` runs before this returns.
        _granted = _permission() == NotificationPermission::granted;
        answer(_permission());
    }

private:
    std::string IconPath(const std::string& name) const { return JoinPath(_icons, name + ".svg"); }

    void WriteIcons() {
        try {
            CreateFolder(_icons);
            const std::string icon = ReadAsset("assets/art/logo/icon.svg");
            // One picture serves both names, which are the default icons of LocalNotification. An
            // icon of another name would need its file written here too.
            for (const char* name : {"app_icon_s", "app_icon_l"}) {
                const std::string path = IconPath(name);
                // Files that already hold this picture are left untouched.
                if (!FileExists(path) || ReadFile(path) != icon) WriteFile(path, icon);
            }
        } catch (const std::exception& error) {
            Log::Warning("The reminders' icons could not be written: {}", error.what());
        }
    }

    void Save() {
        try {
            _saving = true;
            WriteFile(_file, ToJson(_schedule));
            _saving = false;
        } catch (const std::exception& error) {
            // Cleared on the failing path as well: left set, it would make each later Reload
            // return at once.
            _saving = false;
            Log::Warning("The reminders could not be saved: {}", error.what());
        }
        // Reached after a failed write too, so the reminders in memory still fall due in this run.
        Arm();
    }

    // A tester may edit the file to bring a reminder forward.
    void Reload() {
        if (_saving) return;
        if (!FileExists(_file)) {
            // A missing file means an empty schedule, whereas one that does not parse leaves the
            // list in memory as it was.
            _schedule = {};
        } else if (auto stored = TryFromJson<ScheduleFile>(ReadSchedule())) {
            _schedule = std::move(*stored);
        }
        // Adds the file on the first load, and again after a replacement or deletion has dropped
        // it from the watch.
        if (FileExists(_file) && !_watcher.files().contains(QString::fromStdString(_file))) {
            _watcher.addPath(QString::fromStdString(_file));
        }
        Arm();
    }

    // A file that cannot be read is as one that does not parse: the schedule in memory stands, and the next save
    // replaces it.
    std::string ReadSchedule() const {
        try {
            return ReadFile(_file, LocalFile::Reminders);
        } catch (const FileError& error) {
            Log::Warning("The reminders could not be read: {}", error.what());
            return {};
        }
    }

    void Arm() {
        _timer.stop();
        // -1 stands for nothing to wait for, and the timer then stays stopped. An overdue entry
        // gives 0, which fires at the next turn of the event loop.
        qint64 wait = -1;
        const QDateTime now = QDateTime::currentDateTime();
        for (const Scheduled& entry : _schedule.notifications) {
            const QDateTime due = ToDateTime(entry.time);
            if (entry.raised || !due.isValid()) continue;
            const qint64 left = std::max<qint64>(0, now.msecsTo(due));
            wait = wait < 0 ? left : std::min(wait, left);
        }
        // A reminder three hours away is 10,800,000 ms, but the timer gets 3,600,000; RaiseDue
        // then finds nothing due and arms again. The limit also keeps the value within an int.
        if (wait >= 0) _timer.start(static_cast<int>(std::min(wait, kLongestWait)));
    }

    void RaiseDue() {
        const QDateTime now = QDateTime::currentDateTime();
        bool changed = false;
        for (std::size_t i = 0; i < _schedule.notifications.size(); ++i) {
            Scheduled& entry = _schedule.notifications[i];
            const QDateTime due = ToDateTime(entry.time);
            if (entry.raised || !due.isValid() || due > now) continue;
            // Marked before showing and regardless of permission, so a reminder that was refused
            // or failed is not tried again.
            entry.raised = changed = true;
            if (_granted) Show(i);
        }
        // Save arms the timer itself, so it is set anew on both branches.
        changed ? Save() : Arm();
    }

    void Show(std::size_t index) {
        if (!_bus.isConnected()) return;
        const Scheduled& entry = _schedule.notifications[index];
        const QVariantMap hints{{"image-path", QString::fromStdString(IconPath(entry.largeIcon))},
                                {"desktop-entry", "korvel"},
                                {"category", "im.received"}};
        QDBusMessage notify = Call("Notify");
        // The order and the exact types make up the call's D-Bus signature: 0u goes out as an
        // unsigned number and replaces no earlier notification, while -1 is signed and leaves the
        // display time to the service.
        notify << QString::fromStdString(_channel.name) << 0u << QString::fromStdString(IconPath(entry.smallIcon))
               << QString::fromStdString(entry.title) << QString::fromStdString(entry.text) << QStringList{} << hints
               << -1;
        // The centre owns the wait: an answer that comes after it has gone is dropped with it.
        auto* watcher = new QDBusPendingCallWatcher(_bus.asyncCall(notify), &_answers);
        // Copied, because the list may grow, be cleared or be reloaded before the answer comes,
        // which would leave `entry` dangling.
        const std::string time = entry.time;
        QObject::connect(
            watcher, &QDBusPendingCallWatcher::finished, &_answers, [this, time](QDBusPendingCallWatcher* done) {
                const QDBusPendingReply<uint> reply = *done;
                done->deleteLater();
                if (reply.isError())
                    return Log::Warning("A reminder could not be shown: {}", reply.error().message().toStdString());
                for (Scheduled& entry : _schedule.notifications) {
                    // Reminders due at the same second take their ids in the order of the answers.
                    // A swap between them does no harm, as the ids serve only for closing. If the
                    // schedule was cleared meanwhile, nothing matches and the id is dropped.
                    if (entry.time == time && entry.raised && entry.shownId == 0) {
                        entry.shownId = reply.value();
                        return Save();
                    }
                }
            });
    }

    void Close(std::int64_t id) {
        // An id of 0 marks an entry that has no notification known to be on screen.
        if (id == 0 || !_bus.isConnected()) return;
        QDBusMessage close = Call("CloseNotification");
        close << static_cast<uint>(id);
        _bus.asyncCall(close);
    }

    // A plain call: an interface object would ask the service to describe itself first, and wait for it.
    static QDBusMessage Call(const char* method) {
        // The service's name is passed twice because its interface bears the same name.
        return QDBusMessage::createMethodCall(kService, kPath, kService, QString::fromLatin1(method));
    }

    std::string _file, _icons;
    std::function<NotificationPermission()> _permission;
    NotificationChannel _channel{.name = "Korvel"};
    ScheduleFile _schedule;
    QDBusConnection _bus;
    QTimer _timer;
    QFileSystemWatcher _watcher;
    bool _granted = true, _saving = false, _hasIcons = false;
    // Declared last and so destroyed first: pending answers, which use the members above, are cut
    // off while those still exist.
    QObject _answers;
};

}  // namespace

std::unique_ptr<Notifications> DesktopNotifications(const std::string& dataFolder,
                                                    std::function<NotificationPermission()> permission,
                                                    const std::string& busAddress) {
    // Qt keeps connections by name, so a bus given by address gets a name of its own, apart from
    // the shared session bus.
    const QDBusConnection bus = busAddress.empty() ? QDBusConnection::sessionBus()
                                                   : QDBusConnection::connectToBus(QString::fromStdString(busAddress),
                                                                                   QStringLiteral("korvel-reminders"));
    return std::make_unique<DesktopNotificationCenter>(dataFolder, std::move(permission), bus);
}

}  // namespace korvel::platform
