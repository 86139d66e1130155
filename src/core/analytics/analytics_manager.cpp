/*
 * Sends the game's events to the platform's analytics service and starts that service when the
 * manager awakes. Design events keep no memory and go out on each call, while onboarding steps are
 * remembered in the preferences so that they are not repeated. Group sends and backfills both end
 * in the single-step SendOnboardingFunnelEvents, which decides whether a step goes out and marks
 * it.
 */
#include "core/analytics/analytics_manager.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "core/data/player_profile_manager.h"
#include "core/scene_names.h"
#include "core/statics.h"
#include "engine/application.h"
#include "engine/scenes.h"
#include "platform/log.h"
#include "platform/text.h"

namespace korvel {
namespace {

using platform::EnumName;
using FunnelStep = UserOnBoardingFunnelEvent;

constexpr auto kSentStepsKey = "gaEvent";
constexpr int kMatchesInFunnel = 3;
constexpr std::string_view kABTestLetters = "ABCDEFGHIJKLMNOPQRST";

platform::Analytics& Service() {
    return *Platform().analytics;
}

void SendDesignEvent(std::string_view group, const std::string& name) {
    Service().SendDesign(name);
    Log::Info("[AnalyticsManager.{}]\n✅ Send event: `{}`", group, name);
}

void OnAnalyticsInitialized() {
    Log::Info("[AnalyticsManager] The analytics service is initialised.");
    Service().SetStartUpEventEnabled(true);
    Service().SetAdvertisingIdTracking(true);
    Service().SetCustomDimension02(EnumName(Statics->WhichMarket));
}

// The steps that lie on one branch of a question: the answers, and the tutorial's pages that only one answer opens. A
// later step shows that the question was passed, never which way, so these are sent when taken and never filled in.
constexpr std::array kBranchSteps = {
    FunnelStep::ClickAcceptRules,        FunnelStep::ClickRefuseRules,      FunnelStep::ClickInvitePanelNoBT,
    FunnelStep::ClickInvitePanelCloseBT, FunnelStep::ClickInvitePanelYesBT, FunnelStep::ClickRateUsNoBT,
    FunnelStep::ClickRateUsYesBT,        FunnelStep::OT_ID_StartGameClick,  FunnelStep::OT_ID_StartTutorialClick,
    FunnelStep::OT_TD_CloseTutorial,     FunnelStep::OT_TD_ContinueStep,    FunnelStep::OT_TD_StartGameClick,
};

bool IsOnABranch(FunnelStep step) {
    return std::ranges::find(kBranchSteps, step) != kBranchSteps.end();
}

// The one is widened before the shift because steps run past bit 31: LoadGameplayGame2 is 32 and
// LoadHomeAfterGame3 is 56.
std::int64_t BitOf(FunnelStep step) {
    return std::int64_t{1} << static_cast<int>(step);
}

// The mask is stored as decimal text. Text that does not parse counts as 0, meaning that no step
// has been sent.
std::int64_t SentSteps() {
    return platform::ParseInt64(Prefs().GetString(kSentStepsKey)).value_or(0);
}

// Without a profile manager each step counts as inside the funnel, even if `ignore` is true, so
// the login steps can go out early. Afterwards `ignore` shuts a step out, and so does a match
// count above the limit: 3 is still in, 4 is out.
bool IsOutOfFunnel(bool ignore) {
    if (!PlayerProfileManager::Instance()) return false;
    return ignore || PlayerProfileManager::playerProfile->matchCount > kMatchesInFunnel;
}

// The list is taken by value because the coroutine runs on over many frames, when the caller's
// vector may be gone. A step that is refused as a duplicate still costs its half-second wait.
Task<> SendGroupOnboardingFunnelEvents(std::vector<FunnelStep> steps) {
    co_await EndOfFrame();
    for (const FunnelStep step : steps) {
        co_await EndOfFrame();
        AnalyticsManager::SendOnboardingFunnelEvents(step);
        co_await Wait(Seconds(0.5));
        co_await EndOfFrame();
    }
}

}  // namespace

void AnalyticsManager::Awake() {
    // The service starts whatever the answer: it only has to be asked for first.
    if (Platform().device.platform == platform::Os::IOS) {
        _consent = Service().RequestTrackingConsent([this](platform::TrackingConsent) { Initialize(); });
    } else {
        Initialize();
    }
    Scenes().SceneLoaded.Add(*this, [](const std::string& name) {
        if (name == SceneNames::Shop) Service().SendDesign("store_opened_global");
    });
}

void AnalyticsManager::Initialize() {
    _initialization = Service().Initialize([] { Guarded("the start of the analytics", OnAnalyticsInitialized); });
}

// Group 0 reports abTest_A and group 19 abTest_T. A negative group sets no dimension, and 20 or
// more is logged as an error.
void AnalyticsManager::SetABTestGroup() {
    const int group = Statics->ABTestGroup;
    if (group < 0) return Log::Info("[AnalyticsManager] There is state for A/B-Test.");
    if (group >= std::ssize(kABTestLetters)) return Log::Error("[AnalyticsManager] Unknown A/B-test group {}.", group);
    const std::string dimension = fmt::format("abTest_{}", kABTestLetters[group]);
    Service().SetCustomDimension01(dimension);
    Log::Info("[AnalyticsManager] The A/B-test group is {}.", dimension);
}

void AnalyticsManager::SendGlobalEvents(GlobalEvents event) {
    SendDesignEvent("GlobalEvents", EnumName(event));
}

// With "XX" and "3", OT_TD_NextStepClick_XX goes out as OT_TD_NextStepClick_3.
void AnalyticsManager::SendGlobalEvents(GlobalEvents event, std::string_view replacementFormat,
                                        std::string_view customValue) {
    SendDesignEvent("GlobalEvents", platform::ReplaceAll(EnumName(event), replacementFormat, customValue));
}

void AnalyticsManager::SendGamePlayEvents(GamePlayEvents event, std::string_view leagueName) {
    SendDesignEvent("GamePlayEvents", fmt::format("{}.{}", EnumName(event), leagueName));
}

void AnalyticsManager::SendShopOpeningEvent(ShopUTM opener) {
    Service().SendDesign(fmt::format("store_opened_{}_{}", EnumName(opener), Scenes().ActiveName()));
}

void AnalyticsManager::CallUserOnBoardingFunnelEvent(UserOnBoarding step) {
    // The key holds the enumerator's spelling, so renaming a step would make devices send it
    // again.
    const std::string key = "Anal_Funnel_OnBoard:" + EnumName(step);
    if (Prefs().GetInt(key) != 0) return;
    try {
        Service().SendProgressionComplete(EnumName(step));
        Prefs().SetInt(key, 1);
    } catch (const std::exception&) {
        // The step stays unmarked, so the next call tries again.
    }
}

void AnalyticsManager::SendOnboardingFunnelEvents(FunnelStep step, bool ignore) {
    const std::string name = EnumName(step);
    const auto log = [&](const char* outcome) {
        Log::Info("[AnalyticsManager.OnboardingFunnel]\n{} `{}`", outcome, name);
    };
    if (IsOutOfFunnel(ignore)) return log("❌ Out of `OnboardingFunnel`, wants to send");
    if (SentSteps() & BitOf(step)) return log("❌ Ignore to send duplicated event:");
    Service().SendProgressionComplete(name);
    // Marked only after the send, so a send that throws leaves the step open for a later call.
    // With mask 5, the step of bit 1 makes the stored text "7".
    Prefs().SetString(kSentStepsKey, std::to_string(SentSteps() | BitOf(step)));
    log("✅ Send new event:");
}

void AnalyticsManager::SendOnboardingFunnelEvents(std::vector<FunnelStep> steps) {
    if (!steps.empty()) Instance()->Run(SendGroupOnboardingFunnelEvents(std::move(steps)));
}

// Follows the enumeration's order: for LoadMainMenuGame1, bit 13, it tries bits 0 to 13 but skips
// 11 and 12, the two answers to the rules. A `reached` that is itself a branch step is not sent
// here.
void AnalyticsManager::BackfillUpTo(FunnelStep reached) {
    if (IsOutOfFunnel(false)) return Log::Info("[OnboardingBackfill] Out of funnel, skip backfill.");
    for (int bit = 0; bit <= static_cast<int>(reached); ++bit) {
        const auto step = static_cast<FunnelStep>(bit);
        if (!IsOnABranch(step) && !(SentSteps() & BitOf(step))) SendOnboardingFunnelEvents(step);
    }
}

// The profile must be set before the call. A player with 1 match gets the second entry; an empty
// entry, or a count beyond the list, sends nothing.
void AnalyticsManager::BackfillByMatchCount(std::initializer_list<std::optional<FunnelStep>> steps) {
    const int played = PlayerProfileManager::playerProfile->matchCount;
    if (played >= 0 && played < std::ssize(steps) && steps.begin()[played]) BackfillUpTo(*steps.begin()[played]);
}

}  // namespace korvel
