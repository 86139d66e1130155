/*
 * Tests the video ads from the log line and the start of the networks up to whole shows. Two kinds
 * of doubles drive them: FakeAd replaces an adapter, so that the test decides what is loaded and
 * raises the events itself, while ScriptedAdNetworks sits below the real adapters and answers when
 * RunCallbacks is called. What a network reports goes through the job queue, so most tests need an
 * engine step between an answer and its effect. The checks before and after that step are what
 * prove the hand-over.
 */
#include "core/ads/video_ads.h"

#include <regex>
#include <thread>

#include <gmock/gmock.h>

#include "core/ads/ad_adapters.h"
#include "core/util/job_queue.h"
#include "engine/lifecycle.h"
#include "net/connection/settings.h"
#include "support/bare_engine.h"
#include "support/scripted_ads.h"

namespace korvel {
namespace {

using platform::TestAdBehaviour;
using platform::TestAdOutcome;
using testing::ElementsAre;
using testing::IsEmpty;

// The result holds addresses inside the scripted networks, so these must outlive every factory
// made from it.
AdNetworkSdks Sdks(ScriptedAdNetworks& scripted) {
    return {&scripted.networks.Admob(), &scripted.networks.Adivery(), &scripted.networks.Deema(), {}};
}

TEST(AdLog, ColoursTheTypeAndKeepsTheBlankBeforeAnEmptyMessage) {
    // Only the colour and word of the type differ between the two lines. With an empty message the
    // line still ends in the blank that would have parted it from the name.
    EXPECT_EQ(AdLog::Format(AdLogType::Info, "Show", "done"),
              "<color=#00b4d8><b>[AD]</b></color> <color=#43ee8b>[INFO]</color> <color=#ffb703><<Show>></color> done");
    EXPECT_EQ(AdLog::Format(AdLogType::Error, "Show", ""),
              "<color=#00b4d8><b>[AD]</b></color> <color=#ee2266>[ERROR]</color> <color=#ffb703><<Show>></color> ");
    EXPECT_EQ(VideoAdPlatform::FromValue(4).ToString(), "adivery");
    // A number without a platform becomes Dummy here, whereas PlatformName keeps the number, so
    // that a warning can tell which row was meant.
    EXPECT_EQ(VideoAdPlatform::FromValue(-1), VideoAdPlatform::Dummy);
    EXPECT_EQ(PlatformName(99), "unknown platform 99");
}

TEST(AdInitializationSystem, CountsEachCallAfreshSoAFailedNetworkNeverCountsAsStarted) {
    BareEngine engine;
    ScriptedAdNetworks scripted;
    AdInitializerFactory factory(Sdks(scripted));
    AdInitializationSystem system(factory);
    int raised = 0;
    system.Initialized.Add(*engine.Root(), [&] { ++raised; });

    // Deema starts at once; Adivery refuses a blank app id; twice would reach the count of two.
    for (int round = 0; round < 2; ++round) {
        // The exception leaves the call with one of two networks started. Were that one carried
        // over, the second round would make it two and raise the event.
        EXPECT_THROW(system.Initialize({{2, "deema"}, {4, " "}}), InvalidAppIdException);
    }
    EXPECT_EQ(raised, 0);

    // An unknown platform number starts nothing and stops nothing; AdMob reports through the job queue.
    system.Initialize({{99, ""}, {3, "admob"}, {1, ""}});
    // Neither 99 nor tapsell gets an initializer, and neither is waited for: AdMob's start alone
    // completes this call.
    EXPECT_THAT(engine.LogLines(), testing::Contains("AdInitializer, unknown platform 99 does not exist"));
    EXPECT_THAT(engine.LogLines(), testing::Contains("AdInitializer, tapsell does not exist"));
    EXPECT_FALSE(system.IsInitialized());
    // AdMob has answered by now, but its answer is still a job in the queue; the next engine step
    // runs it.
    scripted.RunCallbacks();
    EXPECT_FALSE(system.IsInitialized());
    engine.Step();
    EXPECT_TRUE(system.IsInitialized());
    EXPECT_EQ(raised, 1);
}

TEST(AdInitializationSystem, CountsANetworkThatTellsTwiceOfItsStartOnce) {
    BareEngine engine;
    // Starts nothing by itself, and opens the protected raise to the test, which so decides when
    // and how often a network reports.
    struct Network final : AdInitializer {
        void Initialize(const std::string&) override {}
        using AdInitializer::RaiseInitializedEvent;
    };
    struct Factory final : IAdInitializerFactory {
        std::shared_ptr<AdInitializer> Create(int) override { return made.emplace_back(std::make_shared<Network>()); }
        // In the order of the rows, and shared with the system, so that the test can still reach
        // each network after Initialize.
        std::vector<std::shared_ptr<Network>> made;
    } factory;
    AdInitializationSystem system(factory);
    system.Initialize({{3, ""}, {2, ""}});
    // If reports were counted instead of networks, these two would make the full count of two
    // while the second network is still silent.
    factory.made[0]->RaiseInitializedEvent();
    factory.made[0]->RaiseInitializedEvent();
    EXPECT_FALSE(system.IsInitialized());
    factory.made[1]->RaiseInitializedEvent();
    EXPECT_TRUE(system.IsInitialized());
}

// AdMob serves test ads on the devices of the settings, and tells of its start from a thread of its own.
TEST(AdmobInitializer, NamesTheSettingsTestDevicesAndStartsThroughTheJobQueue) {
    BareEngine engine;
    // Writes down the calls in their order, since the order is part of what is tested: the
    // configuration has to be set before the SDK starts.
    struct Admob final : platform::AdmobSdk {
        void SetIOSAppPauseOnBackground(bool pause) override { calls.push_back(pause ? "pause" : "no pause"); }
        void SetRequestConfiguration(platform::AdmobRequestConfiguration configuration) override {
            devices = configuration.testDeviceIds;
            calls.push_back("configuration");
        }
        void Initialize(std::function<void()> onInitialized) override {
            calls.push_back("initialize");
            // Kept, not called, so that the test can choose the moment and the thread of the
            // answer.
            started = std::move(onInitialized);
        }
        void LoadRewardedAd(const std::string&, LoadCallback) override {}
        void SetMediationConsentNonBehavioral() override {}
        std::vector<std::string> calls, devices;
        std::function<void()> started;
    } admob;
    const std::vector<std::string> devices = LoadSettings("").admobTestDeviceIds;
    ASSERT_EQ(devices.size(), 7u);
    // No id can match both patterns, so the 3 and 4 found below account for all 7: each id is
    // either 32 capital hex digits or the hyphenated 8-4-4-4-12 form.
    const std::regex hex("[0-9A-F]{32}"), hyphenated("[0-9A-F]{8}(-[0-9A-F]{4}){3}-[0-9A-F]{12}");
    EXPECT_EQ(std::ranges::count_if(devices, [&](const auto& id) { return std::regex_match(id, hex); }), 3);
    EXPECT_EQ(std::ranges::count_if(devices, [&](const auto& id) { return std::regex_match(id, hyphenated); }), 4);

    AdInitializerFactory factory({.admob = &admob, .admobTestDeviceIds = devices});
    const auto initializer = factory.Create(VideoAdPlatform::Admob.Value);
    initializer->Initialize("");
    EXPECT_THAT(admob.calls, ElementsAre("pause", "configuration", "initialize"));
    EXPECT_EQ(admob.devices, devices);
    // The join makes sure that the report has been made in full, so a flag that is still down can
    // only mean that the job waits for the main thread.
    std::thread(admob.started).join();
    EXPECT_FALSE(initializer->IsInitialized());
    engine.Step();
    EXPECT_TRUE(initializer->IsInitialized());
}

// An adapter whose loads the test fills.
class FakeAd final : public VideoAdvertisement {
public:
    // The log belongs to the factory and is shared by all its ads, which puts the calls to
    // different networks into one order. It must outlive the ads.
    FakeAd(std::optional<VideoAdPlatform> platform, std::vector<std::string>& log)
        : VideoAdvertisement({}), _platform(platform), _log(log) {}
    std::optional<VideoAdPlatform> Platform() const override { return _platform; }
    bool IsLoaded(AdUnitType unit) override { return loaded.contains(unit.Value); }
    // Only notes the request, as in "admob load 3"; nothing is loaded until the test fills the
    // set.
    void RequestToLoadAd(AdUnitType unit) override {
        _log.push_back(Name() + " load " + std::to_string(unit.Value));
        // Noted for one placement only, as the retry test needs one time per attempt and each
        // attempt may ask for other placements too.
        if (unit == AdUnitType::FreeCoin) freeCoinLoadTimes.push_back(Time::Now());
    }
    void Show(AdUnitType unit) override {
        // A loaded ad can be shown once, so the next show of the placement has to find another
        // network.
        loaded.erase(unit.Value);
        _log.push_back(Name() + " show " + std::to_string(unit.Value));
    }
    std::string Name() const { return _platform ? _platform->ToString() : "null"; }

    // The numbers of the placements that are ready: 0 is the free coin, 3 the daily reward.
    std::set<int> loaded;
    std::vector<Seconds> freeCoinLoadTimes;

private:
    std::optional<VideoAdPlatform> _platform;
    std::vector<std::string>& _log;
};

struct FakeFactory final : IVideoAdFactory {
    std::unique_ptr<VideoAdvertisement> Create(const VideoAdUnitData& units) override {
        // Type 0 gives an ad without a platform, which the lazy policy is expected to skip.
        auto ad = std::make_unique<FakeAd>(
            units.Type == 0 ? std::nullopt : std::optional(VideoAdPlatform::FromValue(units.Type)), log);
        // The system owns the ad; this pointer is good only as long as the system keeps it.
        made.push_back(ad.get());
        return ad;
    }
    std::vector<std::string> log;
    std::vector<FakeAd*> made;
};

// The order of the members matters: the system uses the factory and the strategy and owns ads that
// write to the factory's log, so it is declared after them and destroyed first.
struct SystemFixture {
    BareEngine engine;
    FakeFactory factory;
    VideoAdRetryLoadingStrategy strategy;
    PreLoadBasedVideoAdSystem system{factory, strategy};
    std::vector<std::string> events;

    SystemFixture() {
        system.FailedToLoad.Add(*engine.Root(), [this](const AdErrorEventArgs& args) {
            events.push_back("failed to load " + args.AdUnitType.ToString());
        });
        system.PlayerEarnedReward.Add(*engine.Root(), [this](VideoAdPlatform platform, AdUnitType unit) {
            // Adds the newest line of the log, which shows what had already been asked of the
            // networks when the reward was told.
            events.push_back("reward " + platform.ToString() + " " + unit.ToString() + " after " + factory.log.back());
        });
    }
    void Start(std::vector<int> platforms, AdPlatformInitializationType type, AdPlatformSetting setting = {}) {
        std::vector<VideoAdUnitData> units;
        for (int platform : platforms) units.push_back({platform, {}});
        system.Initialize(units, setting, type);
        // Lets the loading that Initialize has set going reach the ads before the test looks at
        // the log.
        engine.Step();
    }
    // The platforms that were asked for the free-coin placement, in order.
    std::vector<std::string> FreeCoinLoads() {
        std::vector<std::string> loads;
        for (const auto& line : factory.log) {
            // Cuts the line at its first blank: "deema load 0" gives "deema", while "deema load 3"
            // and "deema show 0" are passed over.
            if (line.ends_with(" load 0")) loads.push_back(line.substr(0, line.find(' ')));
        }
        return loads;
    }
};

TEST(PreLoadBasedVideoAdSystem, EagerLoadsEveryPlacementOnEveryNetworkAndShowsOnTheFirstReady) {
    SystemFixture fixture;
    EXPECT_FALSE(fixture.system.IsReadyToShow(AdUnitType::FreeCoin));
    // Before Initialize a show is dropped without an event. Once initialized, a show with nothing
    // ready reports a failed load, as the third one below does.
    fixture.system.Show(AdUnitType::FreeCoin);
    EXPECT_THAT(fixture.events, IsEmpty());

    fixture.Start({2, 3, 4}, AdPlatformInitializationType::Eager);
    // Three networks times four placements.
    EXPECT_EQ(fixture.factory.log.size(), 12u);
    EXPECT_EQ(fixture.system.LastInitializedAdPlatformIdx(), 2);

    FakeAd& admob = *fixture.factory.made[1];
    FakeAd& adivery = *fixture.factory.made[2];
    // Adivery is filled first, yet AdMob is shown first: the order of the rows decides, not the
    // order of loading.
    adivery.loaded = {0};
    admob.loaded = {0};
    fixture.system.Show(AdUnitType::FreeCoin);
    EXPECT_EQ(fixture.factory.log.back(), "admob show 0");
    fixture.system.Show(AdUnitType::FreeCoin);
    EXPECT_EQ(fixture.factory.log.back(), "adivery show 0");
    fixture.system.Show(AdUnitType::FreeCoin);
    EXPECT_THAT(fixture.events, ElementsAre("failed to load free coin"));

    // The placement is asked for again on the same network before anyone hears of the reward.
    admob.PlayerEarnedReward(admob, AdUnitType::DailyReward);
    fixture.engine.Step();
    EXPECT_EQ(fixture.events.back(), "reward admob daily reward after admob load 3");
}

TEST(PreLoadBasedVideoAdSystem, LazyStartsTheNextNetworkOnlyWhenTheNewestFailsAndSkipsOnesWithoutAPlatform) {
    SystemFixture fixture;
    fixture.Start({0, 2, 3, 4}, AdPlatformInitializationType::Lazy);
    // The first row has no platform and is not asked at all, so the start falls to the second. In
    // the list of ads deema is therefore 1, admob 2 and adivery 3.
    EXPECT_THAT(fixture.FreeCoinLoads(), ElementsAre("deema"));
    auto& made = fixture.factory.made;
    const auto fail = [&](int index) {
        made[index]->FailedToLoad(*made[index], {"no fill", AdUnitType::FreeCoin});
        fixture.engine.Step();
    };
    fail(1);
    EXPECT_THAT(fixture.FreeCoinLoads(), ElementsAre("deema", "admob"));
    // Deema is no longer the newest, so its second failure starts nothing. AdMob's failure starts
    // Adivery, and after Adivery no network is left, however often it fails.
    fail(1);
    fail(2);
    fail(3);
    fail(3);
    EXPECT_THAT(fixture.FreeCoinLoads(), ElementsAre("deema", "admob", "adivery"));

    // A scene that pauses loading starts the policy again from the front when it ends.
    IVideoAdSystem::SetInstance(&fixture.system);
    const auto pause = fixture.engine.Root()->Attach<VideoAdLoadingHandler>();
    fixture.engine.Step();
    pause->Destroy();
    fixture.engine.Step();
    IVideoAdSystem::SetInstance(nullptr);
    // One more deema and nothing else: the policy starts over with a single network, not with all
    // those it had reached.
    EXPECT_THAT(fixture.FreeCoinLoads(), ElementsAre("deema", "admob", "adivery", "deema"));
}

TEST(PreLoadBasedVideoAdSystem, RetriesOnTheServersScheduleUntilLoaded) {
    // The setting holds the first delay, the delays between retries, both in milliseconds, and
    // whether the last of them repeats. The first case loads at 2, 2+1=3, 3+3=6 and 6+10=16
    // seconds. With the repeat, 26 and 36 follow, and 46 lies beyond the 40 seconds of the run.
    // Without any retry delays there is nothing to repeat, so the flag changes nothing.
    const std::pair<AdPlatformSetting, std::vector<int>> cases[] = {
        {{2000, {1000, 3000, 10000}, false}, {2, 3, 6, 16}},
        {{2000, {1000, 3000, 10000}, true}, {2, 3, 6, 16, 26, 36}},
        {{0, {}, false}, {0}},
        {{0, {}, true}, {0}},
        // A delay of -1 waits until loading is cancelled; any other below 0 cannot be waited at all.
        {{-1, {1000}, true}, {}},
        {{-2, {1000}, false}, {}},
    };
    for (const auto& [setting, expected] : cases) {
        SystemFixture fixture;
        const auto start = Time::Now();
        fixture.Start({3}, AdPlatformInitializationType::Lazy, setting);
        fixture.engine.RunFor(40s);
        std::vector<int> times;
        for (Seconds time : fixture.factory.made[0]->freeCoinLoadTimes) {
            // Rounded, because a load happens on an engine step and may come slightly off the full
            // second.
            times.push_back(static_cast<int>(std::lround((time - start).count())));
        }
        EXPECT_EQ(times, expected);

        // A placement that has loaded is asked for no more.
        fixture.factory.made[0]->loaded = {0};
        // Long enough to matter: the repeating case would load again at 46 and 56 seconds if a
        // loaded placement did not stop it.
        fixture.engine.RunFor(20s);
        EXPECT_EQ(fixture.factory.made[0]->freeCoinLoadTimes.size(), expected.size());
    }
}

// The factory makes the adapter of each known network, warns of the rest and keeps none of a row that names a placement
// twice.
TEST(AndroidVideoAdFactory, WarnsOfNetworksItCannotShowAndRefusesAPlacementNamedTwice) {
    BareEngine engine;
    ScriptedAdNetworks scripted;
    AndroidVideoAdFactory factory(Sdks(scripted));
    VideoAdRetryLoadingStrategy strategy;
    PreLoadBasedVideoAdSystem system(factory, strategy);
    engine.ForgetLog();
    // The exception about the doubled placement is caught and logged inside the system, so the
    // call returns and the system counts as initialized, though it has nothing to show.
    system.Initialize({{99, {{0, "x"}}}, {1, {{0, "tapsell"}}}, {3, {{0, "a"}, {0, "b"}}}}, {},
                      AdPlatformInitializationType::Eager);
    EXPECT_THAT(engine.LogLines(), testing::Contains("VideoAdvertisement, unknown platform 99 does not exist"));
    EXPECT_THAT(engine.LogLines(), testing::Contains("VideoAdvertisement, tapsell does not exist"));
    EXPECT_THAT(engine.LogLines(),
                testing::Contains(testing::HasSubstr(
                    "Exception when initializing VideoAdSystem: admob has two units for placement 0")));
    std::vector<std::string> events;
    system.FailedToLoad.Add(*engine.Root(), [&](const AdErrorEventArgs&) { events.push_back("failed to load"); });
    EXPECT_TRUE(system.IsInitialized());
    EXPECT_FALSE(system.IsReadyToShow(AdUnitType::FreeCoin));
    system.Show(AdUnitType::FreeCoin);
    EXPECT_THAT(events, ElementsAre("failed to load"));
    // A network that cannot be shown still gets an adapter instead of null, and that adapter keeps
    // the ids of its row.
    EXPECT_EQ(factory.Create({1, {{3, "daily"}}})->AdUnitIds, (AdUnitIds{{3, "daily"}}));
}

// What the system tells its handlers of one show on each network, and how each network orders it.
TEST(AdAdapters, EachNetworksCallbacksBecomeTheSystemsEventsOnTheMainThread) {
    // The outcome is how the player ends the ad; it stays empty where no ad gets as far as being
    // shown.
    struct Case {
        int platform;
        TestAdBehaviour behaviour;
        std::optional<TestAdOutcome> outcome;
        std::vector<std::string> expected;
    };
    // The lists are each network's own order, not a common one: AdMob tells of showing twice and
    // closes after the reward, while Adivery gives a single event, either the reward or the close.
    const Case cases[] = {
        {3, TestAdBehaviour::Fill, TestAdOutcome::Watched, {"showing", "showing", "reward", "closed"}},
        {3, TestAdBehaviour::Fill, TestAdOutcome::Skipped, {"showing", "showing", "closed"}},
        {3, TestAdBehaviour::FailToShow, {}, {"failed to show"}},
        {3, TestAdBehaviour::FailToLoad, {}, {"failed to load"}},
        {4, TestAdBehaviour::Fill, TestAdOutcome::Watched, {"reward"}},
        {4, TestAdBehaviour::Fill, TestAdOutcome::Skipped, {"closed"}},
        // Its show error reads as a load error, which only the log hears.
        {4, TestAdBehaviour::FailToShow, {}, {}},
        {2, TestAdBehaviour::Fill, TestAdOutcome::Watched, {"reward", "failed to show"}},
        {2, TestAdBehaviour::Fill, TestAdOutcome::LeftEarly, {"closed"}},
        {2, TestAdBehaviour::FailToShow, {}, {"failed to show"}},
        {2, TestAdBehaviour::FailToLoad, {}, {"failed to load"}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(PlatformName(test.platform) + " " + std::to_string(static_cast<int>(test.behaviour)));
        BareEngine engine;
        JobQueue::Instance();
        ScriptedAdNetworks scripted;
        scripted.outcome = test.outcome;
        AndroidVideoAdFactory factory(Sdks(scripted));
        VideoAdRetryLoadingStrategy strategy;
        PreLoadBasedVideoAdSystem system(factory, strategy);
        std::vector<std::string> events;
        system.Showing.Add(*engine.Root(), [&](VideoAdPlatform, AdUnitType) { events.push_back("showing"); });
        system.PlayerEarnedReward.Add(*engine.Root(), [&](VideoAdPlatform, AdUnitType unit) {
            // The placement has to survive the way through the network's callbacks, because the
            // reward is given by it.
            EXPECT_EQ(unit, AdUnitType::DailyReward);
            events.push_back("reward");
        });
        system.Closed.Add(*engine.Root(), [&](VideoAdPlatform, AdUnitType) { events.push_back("closed"); });
        system.FailedToShow.Add(*engine.Root(),
                                [&](VideoAdPlatform, const AdErrorEventArgs&) { events.push_back("failed to show"); });
        system.FailedToLoad.Add(
            *engine.Root(), [&](const AdErrorEventArgs& args) { events.push_back("failed to load " + args.Message); });
        // The load failure only shows in the log; the show then finds nothing ready.
        scripted.networks.SetBehaviour(PlatformName(test.platform), test.behaviour);
        system.Initialize({{test.platform, {{3, "daily-unit"}}}}, {}, AdPlatformInitializationType::Eager);
        scripted.RunCallbacks();
        // Adivery's readiness is the SDK's own; the others learn it through the job queue.
        EXPECT_EQ(system.IsReadyToShow(AdUnitType::DailyReward),
                  test.platform == 4 && test.behaviour != TestAdBehaviour::FailToLoad);
        engine.Step();
        // An ad that will fail to show has loaded like any other, so it is ready here and fails
        // only in the show.
        EXPECT_EQ(system.IsReadyToShow(AdUnitType::DailyReward), test.behaviour != TestAdBehaviour::FailToLoad);
        system.Show(AdUnitType::DailyReward);
        // The show needs the same two steps as the load: the network answers first, then the
        // engine step brings the answers to the handlers.
        scripted.RunCallbacks();
        engine.Step();
        if (test.behaviour == TestAdBehaviour::FailToLoad) {
            // This failure is the show's own, with an empty message, hence the blank at the end.
            // It is the only event: the network's failed load raised none.
            EXPECT_THAT(events, ElementsAre("failed to load "));
        } else {
            EXPECT_EQ(events, test.expected);
        }
    }
}

// A network answers on a thread of its own whenever it likes, also while the game ends or once it has ended.
TEST(AdAdapters, DropAnAnswerThatComesOnceTheGameEnds) {
    // Covers both networks in both states: while the game is ending, the engine and the system
    // still stand but the queue is gone; once it has ended, all three are gone.
    for (const bool ended : {false, true}) {
        for (const int platform : {2, 3}) {
            SCOPED_TRACE(PlatformName(platform) + (ended ? ", ended" : ", ending"));
            // Declared outside the optionals, because it holds the unanswered loads and must
            // outlive the engine and the system.
            ScriptedAdNetworks scripted;
            std::optional<BareEngine> engine(std::in_place);
            AndroidVideoAdFactory factory(Sdks(scripted));
            VideoAdRetryLoadingStrategy strategy;
            std::optional<PreLoadBasedVideoAdSystem> system(std::in_place, factory, strategy);
            // The loads are asked for here and stay unanswered until the thread at the end.
            system->Initialize({{platform, {{3, "daily-unit"}}}}, {}, AdPlatformInitializationType::Eager);
            if (ended) {
                // Taken down in the reverse order of their making, as the system's subscribers and
                // jobs live on the engine.
                system.reset();
                engine.reset();
            } else {
                // The services have heard of the quit, and the queue has gone with its node.
                Lifecycle::Get().AnnounceQuit();
                JobQueue::Instance()->node().Destroy();
                // The node is gone only after this step, which the check below makes sure of;
                // otherwise the answer would still find a queue.
                engine->Step();
                ASSERT_FALSE(JobQueue::Instance());
            }
            // The exception check is inside the thread, since an exception that left the thread's
            // function would end the whole test program. The join keeps the scripted networks
            // alive until the answers are through.
            std::thread([&] { EXPECT_NO_THROW(scripted.RunCallbacks()); }).join();
        }
    }
}

}  // namespace
}  // namespace korvel
