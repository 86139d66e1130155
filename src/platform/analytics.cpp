/*
 * Turns each typed analytics call into a row of text fields, led by its kind, and hands it to the
 * virtual Record. The desktop form writes the row to a local log behind the time in UTC; another
 * form takes the same rows by overriding Record. Consent and readiness are answered through
 * callbacks, and the dependency check rides on Initialize.
 */
#include "platform/analytics.h"

#include <QDateTime>
#include <QFile>

#include "platform/files.h"
#include "platform/log.h"

namespace korvel::platform {
namespace {

class LocalAnalytics : public Analytics {
public:
    explicit LocalAnalytics(const std::string& path) : _file(QString::fromStdString(path)) {
        constexpr qint64 kStartAfreshAt = 1 << 20;
        // Append keeps the rows of earlier runs, while WriteOnly alone empties the file. The size
        // is looked at only here, so a file one byte short of 1,048,576 is still appended to and
        // may grow past that until it is next opened. Unbuffered hands each row to the system at
        // once, so a crash leaves none behind in Qt's buffer.
        if (!_file.open(QIODevice::Unbuffered | (_file.size() < kStartAfreshAt ? QFile::Append : QFile::WriteOnly))) {
            Log::Warning("Cannot write {}: analytics are dropped", path);
        }
    }

    // Nobody is asked, because nothing is tracked.
    Pending RequestTrackingConsent(std::function<void(TrackingConsent)> done) override {
        return AnswerSoon([done] { done(TrackingConsent::NotDetermined); });
    }

    Pending Initialize(std::function<void()> ready) override { return AnswerSoon(std::move(ready)); }

private:
    void Record(const std::vector<std::string>& fields) override {
        if (!_file.isOpen()) return;
        QByteArray line = QDateTime::currentDateTimeUtc().toString(Qt::ISODate).toUtf8();
        // A tab or line break inside a field becomes a space, so tabs only part fields and a line
        // break only ends a row. An empty field still gets its tab, which keeps the later columns
        // in place.
        for (const std::string& field : fields) line += '\t' + QByteArray::fromStdString(field).simplified();
        _file.write(line + '\n');
    }

    QFile _file;
};

}  // namespace

void Analytics::SetStartUpEventEnabled(bool enabled) {
    Record({"setting", "startUpEvent", enabled ? "on" : "off"});
}

void Analytics::SetAdvertisingIdTracking(bool enabled) {
    Record({"setting", "advertisingIdTracking", enabled ? "on" : "off"});
}

void Analytics::SetCustomDimension01(const std::string& value) {
    Record({"dimension01", value});
}

void Analytics::SetCustomDimension02(const std::string& value) {
    Record({"dimension02", value});
}

// `done` hears Available only once the form's own Initialize calls `ready`, and the Pending
// returned is the one Initialize gave.
Pending Analytics::CheckDependencies(std::function<void(DependencyStatus)> done) {
    return Initialize([done = std::move(done)] { done(DependencyStatus::Available); });
}

void Analytics::SetCollectionEnabled(bool enabled) {
    Record({"setting", "collection", enabled ? "on" : "off"});
}

void Analytics::SetUserProperty(const std::string& name, const std::string& value) {
    Record({"userProperty", name, value});
}

void Analytics::LogEvent(const std::string& name, const std::string& parameter, const std::string& value) {
    Record({"event", name, parameter, value});
}

void Analytics::SetCrashKey(const std::string& key, const std::string& value) {
    Record({"crashKey", key, value});
}

void Analytics::SendDesign(const std::string& eventId) {
    Record({"design", eventId});
}

void Analytics::SendProgressionComplete(const std::string& progression) {
    Record({"progression", "complete", progression});
}

// The amount is written as given and the flow word alone tells the direction: a sink of 50 is
// "sink" and "50", not "-50".
void Analytics::SendResource(const ResourceEvent& event) {
    Record({"resource", event.flow == ResourceFlow::Source ? "source" : "sink", event.currency,
            std::to_string(event.amount), event.itemType, event.itemId});
}

void Analytics::SendBusiness(const BusinessEvent& event) {
    Record({"business", event.currency, std::to_string(event.amount), event.itemType, event.itemId, event.cartType});
}

void Analytics::SendAd(const AdEvent& event) {
    Record({"ad", event.action == AdAction::Show ? "show" : "rewardReceived",
            event.type == AdType::Video ? "video" : "rewardedVideo", event.sdkName, event.placement});
}

void Analytics::SendPurchase(std::int64_t price, const std::string& itemName) {
    Record({"purchase", std::to_string(price), itemName});
}

void Analytics::SendErrorCount(int count) {
    Record({"errors", std::to_string(count)});
}

std::unique_ptr<Analytics> DesktopAnalytics(const std::string& dataFolder) {
    return std::make_unique<LocalAnalytics>(JoinPath(dataFolder, "analytics.log"));
}

}  // namespace korvel::platform
