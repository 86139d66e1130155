// The analytics service: typed events, which each form of the service receives as a kind and a row of fields.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/pending.h"

namespace korvel::platform {

enum class TrackingConsent { NotDetermined, Restricted, Denied, Authorized };
enum class ResourceFlow { Source, Sink };
enum class AdAction { Show, RewardReceived };
enum class AdType { Video, RewardedVideo };
// Of the crash-report side, whose libraries a phone may lack.
enum class DependencyStatus { Available, UnavailableOther };

struct ResourceEvent {
    ResourceFlow flow;
    std::string currency;
    std::int64_t amount;
    std::string itemType;
    std::string itemId;
};

struct BusinessEvent {
    std::string currency;
    std::int64_t amount;
    std::string itemType;
    std::string itemId;
    std::string cartType;
};

struct AdEvent {
    AdAction action;
    AdType type;
    std::string sdkName;
    std::string placement;
};

class Analytics {
public:
    virtual ~Analytics() = default;

    virtual Pending RequestTrackingConsent(std::function<void(TrackingConsent)> done) = 0;
    // Events sent before the service is ready are kept all the same.
    virtual Pending Initialize(std::function<void()> ready) = 0;

    void SetStartUpEventEnabled(bool enabled);
    void SetAdvertisingIdTracking(bool enabled);
    void SetCustomDimension01(const std::string& value);
    void SetCustomDimension02(const std::string& value);

    void SendDesign(const std::string& eventId);
    void SendProgressionComplete(const std::string& progression);
    void SendResource(const ResourceEvent& event);
    void SendBusiness(const BusinessEvent& event);
    void SendAd(const AdEvent& event);
    // The second service's standard purchase event.
    void SendPurchase(std::int64_t price, const std::string& itemName);
    // The errors of a run so far, so that faults in players' windows are seen.
    void SendErrorCount(int count);

    // The crash-report side. Its check ends with the service's readiness: the desktop's sink is always there.
    Pending CheckDependencies(std::function<void(DependencyStatus)> done);
    void SetCollectionEnabled(bool enabled);
    void SetUserProperty(const std::string& name, const std::string& value);
    void LogEvent(const std::string& name, const std::string& parameter, const std::string& value);
    void SetCrashKey(const std::string& key, const std::string& value);

protected:
    // The kind comes first: {"resource", "sink", "coin", "50", "purchase", "buyAvatar"}.
    virtual void Record(const std::vector<std::string>& fields) = 0;
};

// Writes a line for each event to "analytics.log" in the data folder. Nothing leaves the machine.
std::unique_ptr<Analytics> DesktopAnalytics(const std::string& dataFolder);

}  // namespace korvel::platform
