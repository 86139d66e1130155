/*
 * Runs the native banner system against scripted networks, which answer only when a test calls
 * RunCallbacks. A test registers a maker for platform 3, initializes the system with rows of units
 * and requests a banner; Heard then holds the events in the order they came. An answer takes
 * effect only after an engine step, and a banner needs two such rounds, one for the load and one
 * for the prepared content.
 */
#include "core/ads/native_banners.h"

#include <gmock/gmock.h>

#include "core/ads/ad_adapters.h"
#include "core/util/job_queue.h"
#include "support/bare_engine.h"
#include "support/scripted_ads.h"

namespace korvel {
namespace {

using platform::TestAdBehaviour;
using testing::Contains;
using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;

// Records what the system tells a screen.
struct Heard {
    // The handlers capture this object's address, so it must stay where it was made for as long as
    // the system can raise events.
    Heard(INativeBannerSystem& system, Object& owner) {
        system.Initialized.Add(owner, [this] { events.push_back("initialized"); });
        system.Loaded.Add(owner, [this](const NativeBannerData& data) {
            events.push_back("loaded " + data.Title);
            last = data;
        });
        system.LoadingFailed.Add(owner, [this](const std::string& message) { events.push_back("failed " + message); });
    }
    std::vector<std::string> events;
    // Kept whole, so that a test can look at the pictures and click the banner after the event has
    // passed.
    NativeBannerData last;
};

// Which banner the factory makes of the server's rows, and what its warning says; none stops the system.
TEST(NativeBannerSystem, ChoosesTheFirstPlatformWithUnitsAndFallsBackToTheEmptyBanner) {
    // An empty list of warnings also means that the case ends with a loaded banner.
    struct Case {
        std::vector<BannerUnitData> units;
        bool registered;
        std::vector<std::string> warnings;
    };
    // A row without units is passed over, so platform 4 gives way to 3 in the last case. A row
    // with units is final even if nothing can be made of it: 99 is chosen, and the registered 3
    // behind it is not tried.
    const Case cases[] = {
        {{}, false, {"Banner, there is no banner ad platform"}},
        {{{2, {}}}, false, {"Banner, there is no banner ad platform"}},
        {{{3, {{0, "admob-banner"}}}}, false, {"Banner, admob does not exist"}},
        // A number that names no platform is told by its number.
        {{{99, {{0, "x"}}}, {3, {{0, "admob-banner"}}}}, true, {"Banner, unknown platform 99 does not exist"}},
        {{{4, {}}, {3, {{0, "admob-banner"}}}}, true, {}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.units.size());
        BareEngine engine;
        JobQueue::Instance();
        ScriptedAdNetworks scripted;
        NativeBannerFactory factory;
        if (test.registered) {
            factory.Register(3, [&](const std::string& unit) {
                return std::make_unique<NetworkNativeBanner>(unit, scripted.networks.NativeAds());
            });
        }
        NativeBannerSystem system(factory);
        Heard heard(system, *engine.Root());
        // Drops what the setup logged, so that a warning found below comes from Initialize.
        engine.ForgetLog();
        system.Initialize(test.units);
        for (const std::string& warning : test.warnings) EXPECT_THAT(engine.LogLines(), Contains(warning));
        system.Request({});
        scripted.RunCallbacks();
        engine.Step();
        scripted.RunCallbacks();
        engine.Step();
        // True in each case: the empty banner counts as a start too, and only its requests fail.
        EXPECT_TRUE(system.IsInitialized());
        const bool fills = test.warnings.empty();
        EXPECT_EQ(system.IsLoaded(), fills);
        EXPECT_THAT(heard.events,
                    ElementsAre("initialized", fills ? "loaded Test banner" : "failed Null pattern (Empty Banner)"));
    }
}

// A load is the network's ad, and the content comes only when the loaded ad has been prepared; each failure clears
// the loaded state.
TEST(NativeBannerSystem, TellsTheNetworksFailuresAndDropsAnOlderRequestsAd) {
    BareEngine engine;
    JobQueue::Instance();
    ScriptedAdNetworks scripted;
    NativeBannerFactory factory;
    factory.Register(3, [&](const std::string& unit) {
        return std::make_unique<NetworkNativeBanner>(unit, scripted.networks.NativeAds());
    });
    NativeBannerSystem system(factory);
    // Comes before Heard exists, so the log is the only witness of this early request.
    system.Request({});
    EXPECT_THAT(engine.LogLines(), Contains("[AD] NativeBannerSystem, Banner System has not been initialized"));
    Heard heard(system, *engine.Root());
    system.Initialize({{3, {{0, "admob-banner"}}}});

    const auto settle = [&] {
        for (int i = 0; i < 2; ++i) {
            scripted.RunCallbacks();
            engine.Step();
        }
    };
    scripted.networks.SetBehaviour("banner", TestAdBehaviour::FailToLoad);
    system.Request({});
    settle();
    // Here the load succeeds and the preparing fails, which gives the second of the two failure
    // messages.
    scripted.networks.SetBehaviour("banner", TestAdBehaviour::FailToShow);
    system.Request({});
    settle();
    EXPECT_FALSE(system.IsLoaded());

    // Two requests before the network answers: one banner, the newer one's.
    scripted.networks.SetBehaviour("banner", TestAdBehaviour::Fill);
    // Counts how often content is made. The title "ad 1" in a single loaded event shows that the
    // older request's ad was dropped before its content was asked for.
    int made = 0;
    scripted.networks.SetBannerContent(
        [&] { return platform::NativeAdContent{.title = "ad " + std::to_string(++made), .icon = "ads/banner-icon"}; });
    system.Request({});
    system.Request({});
    settle();
    EXPECT_TRUE(system.IsLoaded());
    EXPECT_THAT(heard.events,
                ElementsAre("initialized", "failed No fill", "failed [AD] Banner, Failed to show", "loaded ad 1"));
    EXPECT_EQ(heard.last.IconTexture.Name(), "ads/banner-icon");
    EXPECT_TRUE(heard.last.PortraitMainTexture.Empty());

    std::vector<std::string> clicks;
    // Set after the banner has loaded, and the click must still reach it, with the unit that the
    // banner was made from.
    scripted.networks.SetBannerClick([&](const std::string& unit) { clicks.push_back(unit); });
    heard.last.AdClicked();
    EXPECT_THAT(clicks, ElementsAre("admob-banner"));
}

}  // namespace
}  // namespace korvel
