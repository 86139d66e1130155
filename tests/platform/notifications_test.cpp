/*
 * Checks the desktop reminders from both ends: the schedule they keep in a JSON file, and the
 * calls they make to a notification service over D-Bus. The simpler fixture covers the file and
 * the permission; the derived one starts a private bus, registers a recording service there and
 * hands the address to the reminders. A due reminder leads to a Notify call, and the id in the
 * reply goes back into the file, which the tests wait for before they go on.
 */
#include "platform/notifications.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVirtualObject>
#include <QDateTime>
#include <QDeadlineTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/files.h"

namespace korvel::platform {
namespace {

using namespace std::chrono;
using testing::HasSubstr;
using testing::Not;

// Wall-clock time in December 2026, with no zone attached: At(11, 21, 10) is the 11th at 21:10.
LocalTime At(int day, int hour, int minute) {
    return LocalTime(local_days(2026y / December / day).time_since_epoch() + hours(hour) + minutes(minute));
}

class DesktopReminders : public testing::Test {
protected:
    std::string File() const { return JoinPath(folder.path().toStdString(), "notifications.json"); }
    std::unique_ptr<Notifications> Make() {
        // The function reads the fixture's answer when it is called, not when the service is made,
        // and so needs the fixture to outlive the service.
        return DesktopNotifications(folder.path().toStdString(), [this] { return answer; });
    }

    QTemporaryDir folder;
    NotificationPermission answer = NotificationPermission::granted;
};

// The schedule lies in the data folder in local time, so that a tester can read it and bring a reminder forward.
TEST_F(DesktopReminders, TheScheduleIsAFileThatTheNextStartClears) {
    {
        // The inner block ends the first service before its file is read and a second one starts
        // on the same folder, as after a restart.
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
        // Nothing turns the event loop here, so the callback must have run by the time the call
        // returns.
        Make()->AskNotificationPermission([&](NotificationPermission permission) { heard = permission; });
        EXPECT_EQ(heard, setting);
    }
}

// The desktop's notification service, as far as the reminders use it: it keeps what it is asked to show and to close.
class NotificationService final : public QDBusVirtualObject {
public:
    struct Shown {
        uint id;
        QString application, icon, title, text;
    };

    // Describes the two calls handled below: Notify takes eight arguments and returns an unsigned
    // id, CloseNotification takes one and returns nothing.
    QString introspect(const QString&) const override {
        return R"(<interface name="org.freedesktop.Notifications">
  <method name="Notify"><arg type="s" direction="in"/><arg type="u" direction="in"/><arg type="s" direction="in"/>
    <arg type="s" direction="in"/><arg type="s" direction="in"/><arg type="as" direction="in"/>
    <arg type="a{sv}" direction="in"/><arg type="i" direction="in"/><arg type="u" direction="out"/></method>
  <method name="CloseNotification"><arg type="u" direction="in"/></method>
</interface>)";
    }

    bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override {
        const QVariantList arguments = message.arguments();
        if (message.member() == "Notify" && arguments.size() == 8) {
            // Argument 1, the id of a notification to replace, is passed over, as are the three
            // after the text. The id is recorded first and raised only in the reply, so the record
            // and the caller get the same number.
            shown.push_back({_next, arguments[0].toString(), arguments[2].toString(), arguments[3].toString(),
                             arguments[4].toString()});
            return connection.send(message.createReply(QVariant::fromValue(_next++)));
        }
        if (message.member() == "CloseNotification" && arguments.size() == 1) {
            closed.push_back(arguments[0].toUInt());
            return connection.send(message.createReply());
        }
        // Tells Qt that the call was not handled, so that the caller gets an error reply.
        return false;
    }

    std::vector<Shown> shown;
    std::vector<uint> closed;

private:
    // The first notification is 7 and the second 8, the ids that the tests look for in the file
    // and among the closed.
    uint _next = 7;
};

// A bus of the test's own, with the service on it, so that nothing reaches the desktop of whoever runs the tests.
class RaisedReminders : public DesktopReminders {
protected:
    void SetUp() override {
        // The daemon prints its address as a line on standard output, and without forking it stays
        // a child process that TearDown can kill.
        daemon.start("dbus-daemon", {"--session", "--nofork", "--print-address=1"});
        if (!daemon.waitForStarted(5000)) GTEST_SKIP() << "dbus-daemon cannot start here";
        ASSERT_TRUE(daemon.waitForReadyRead(5000)) << daemon.readAllStandardError().toStdString();
        address = daemon.readLine().trimmed().toStdString();
        service = QDBusConnection::connectToBus(QString::fromStdString(address), "service");
        ASSERT_TRUE(service.isConnected()) << address;
        // The object is in place before the name is taken, so whoever finds the name finds the
        // object too.
        ASSERT_TRUE(service.registerVirtualObject("/org/freedesktop/Notifications", &notifications));
        ASSERT_TRUE(service.registerService("org.freedesktop.Notifications"));
    }

    void TearDown() override {
        QDBusConnection::disconnectFromBus("service");
        daemon.kill();
        daemon.waitForFinished(5000);
    }

    // Hides the base's Make and adds the address, without which the reminders would not be led to
    // the private bus.
    std::unique_ptr<Notifications> Make() {
        return DesktopNotifications(folder.path().toStdString(), [this] { return answer; }, address);
    }

    // The service's clock: the schedule is in the machine's local time.
    static LocalTime Now(seconds later = {}) {
        // Date and time come from one reading, so midnight can't fall between them. Milliseconds
        // are dropped, so with nothing added the result is not ahead of the clock and counts as
        // due.
        const QDateTime now = QDateTime::currentDateTime();
        const QDate date = now.date();
        const QTime time = now.time();
        return LocalTime(local_days(year(date.year()) / date.month() / date.day()).time_since_epoch() +
                         hours(time.hour()) + minutes(time.minute()) + seconds(time.second()) + later);
    }

    // As the schedule's file writes it.
    static std::string Text(LocalTime time) {
        const auto day = floor<days>(time);
        // Takes the local day count over as a calendar date, with no zone shift. Fields are padded
        // with zeros: five past nine on 3 March 2026 gives 2026-03-03T09:05:00.
        const year_month_day date(sys_days(day.time_since_epoch()));
        const hh_mm_ss clock(time - day);
        return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}", static_cast<int>(date.year()),
                           static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
                           clock.hours().count(), clock.minutes().count(), clock.seconds().count());
    }

    // Real time: the reminders wait on a wall-clock timer and answer over the bus.
    static bool WaitFor(const std::function<bool()>& done, milliseconds most = 10s) {
        // The condition is tried before the deadline, so one that holds is not reported as a
        // time-out. Turning the loop serves both the reminders and the service that answers them.
        for (QDeadlineTimer deadline(most.count()); !done();) {
            if (deadline.hasExpired()) return false;
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
            QThread::msleep(5);
        }
        return true;
    }

    QProcess daemon;
    std::string address;
    QDBusConnection service{""};
    NotificationService notifications;
};

// A due reminder shows with our icon; one brought forward in the file shows at once; clearing closes what shows.
TEST_F(RaisedReminders, DueOnesShowAndClearingClosesThem) {
    const auto center = Make();
    center->Initialize({.id = "korvel", .name = "Korvel Game"});
    center->SendNotification({.title = "Your table", .text = "Come back", .time = Now(-1s), .channel = "korvel"});
    // Kept in a variable because the edit below must find exactly this second in the file.
    const LocalTime inAWeek = Now(days(7));
    center->SendNotification({.title = "A week", .text = "Still here", .time = inAWeek, .channel = "korvel"});
    ASSERT_TRUE(WaitFor([&] { return notifications.shown.size() == 1; }));
    EXPECT_EQ(notifications.shown[0].title, "Your table");
    EXPECT_EQ(notifications.shown[0].text, "Come back");
    EXPECT_EQ(notifications.shown[0].application, "Korvel Game");
    EXPECT_THAT(notifications.shown[0].icon.toStdString(), HasSubstr("icons/app_icon_s.svg"));
    // Once the id is in the file, the write that follows the first reply is done and can't undo
    // the edit made next.
    ASSERT_TRUE(WaitFor([&] { return ReadFile(File()).find("\"shownId\":7") != std::string::npos; }));

    // As a tester would: the week's reminder made due by hand.
    const std::string week = Text(inAWeek);
    std::string stored = ReadFile(File());
    ASSERT_NE(stored.find(week), std::string::npos);
    stored.replace(stored.find(week), week.size(), Text(Now()));
    WriteFile(File(), stored);
    ASSERT_TRUE(WaitFor([&] { return notifications.shown.size() == 2; }));
    EXPECT_EQ(notifications.shown[1].title, "A week");
    ASSERT_TRUE(WaitFor([&] { return ReadFile(File()).find("\"shownId\":8") != std::string::npos; }));

    center->ClearSchedulingTable();
    ASSERT_TRUE(WaitFor([&] { return notifications.closed.size() == 2; }));
    EXPECT_THAT(notifications.closed, testing::UnorderedElementsAre(7u, 8u));
}

// Refused, a reminder still falls due and is marked so, but nothing shows.
TEST_F(RaisedReminders, ARefusalKeepsThemFromShowing) {
    answer = NotificationPermission::denied;
    const auto center = Make();
    center->Initialize({.id = "korvel", .name = "Korvel Game"});
    center->AskNotificationPermission([](NotificationPermission) {});
    center->SendNotification({.title = "Your table", .text = "Come back", .time = Now(-1s), .channel = "korvel"});
    ASSERT_TRUE(WaitFor([&] { return ReadFile(File()).find("\"raised\":true") != std::string::npos; }));
    // The condition never holds, so this turns the loop for half a second, time for a late Notify
    // to arrive; the false it returns is expected.
    WaitFor([] { return false; }, 500ms);
    EXPECT_THAT(notifications.shown, testing::IsEmpty());
}

}  // namespace
}  // namespace korvel::platform
