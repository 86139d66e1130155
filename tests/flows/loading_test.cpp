#include <fmt/core.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/data/player_profile_manager.h"
#include "core/scene_names.h"
#include "core/shell/custom_scene_manager.h"
#include "core/statics.h"
#include "engine/application.h"
#include "engine/localization.h"
#include "platform/transport.h"
#include "support/journeys.h"

namespace korvel {
namespace {

using realtime::DataObject;
using testing::ElementsAre;

void AnswerGetServer(Game& game, const DataObject& reply) {
    game.Server().On(
        "$getServer", [reply](const auto& request) { request.Reply(reply); }, standin::Server::Zones::Both);
}

TEST(Loading, FirstStartSignsUpAndSecondStartAsksNothing) {
    Game game;
    const int id = SignUp(game);
    EXPECT_NE(game.Server().GetAccounts().Find(id), nullptr);

    game.Restart();
    game.WaitForScene(SceneNames::MainMenu, 6s);
    EXPECT_TRUE(game.Server().IsOnline(id));
    EXPECT_EQ(Prefs().GetInt("sessionCount"), 2);
}

// What the README promises: the stand-in reports the region by the system's language, and the first start speaks it.
TEST(Loading, TheFirstScreenSpeaksTheLanguageOfTheRegion) {
    for (const auto& [region, button] :
         {std::pair{"Native", "شروع با حساب تازه"}, {"NonNative", "Start as a new player"}}) {
        Game game({.launch = false});
        game.Server().GetScript().region = region;
        game.Launch();
        game.WaitFor("newAccount");
        EXPECT_EQ(game.TextOf("newAccount"), button) << region;
    }
}

TEST(Loading, DeclinedTermsQuitAndAreShownAgain) {
    Game game;
    game.WaitFor("newAccount");
    game.Tap("newAccount");
    game.WaitFor("userAgreement");
    EXPECT_EQ(game.TextOf("userAgreement/title"), "قوانین بازی");
    EXPECT_EQ(game.TextOf("loginPercent"), "100%");
    game.Tap("decline");
    EXPECT_TRUE(game.GetEngine().HasQuit());

    game.Restart();
    game.WaitFor("userAgreement");
}

// The terms are a question for a new player: once accepted, no later login of the run asks them again, also one that
// starts over in the loading scene after a long pause.
TEST(Loading, TermsAcceptedOnceAreNotAskedAgainAfterAReconnect) {
    Game game;
    game.WaitFor("newAccount");
    game.Tap("newAccount");
    game.WaitFor("userAgreement");
    game.Tap("userAgreement/accept");
    game.WaitForScene(SceneNames::MainMenu);
    const int player = PlayerProfileManager::playerProfile->playerId;

    game.Server().Kick(player);
    game.RunUntil([&] { return !game.Server().IsOnline(player); });
    game.RunUntil([&] { return game.Server().IsOnline(player); }, 20s);
    game.RunFor(3s);
    EXPECT_FALSE(game.IsShown("userAgreement"));

    game.Suspend(60s);
    game.RunUntil([&] { return Scenes().ActiveName() == SceneNames::Loading; }, 20s);
    game.RunUntil([&] { return Scenes().ActiveName() == SceneNames::MainMenu || game.IsShown("userAgreement"); }, 1min);
    EXPECT_FALSE(game.IsShown("userAgreement"));
    EXPECT_EQ(Scenes().ActiveName(), SceneNames::MainMenu);
}

// A fast double click on "accept" must not also tap "playOnline", which the menu puts in the same place.
TEST(Loading, AcceptingTheTermsWithADoubleClickStartsNoMatch) {
    Game game;
    game.WaitFor("newAccount");
    game.Tap("newAccount");
    game.WaitFor("userAgreement");
    const Vec2 accept = game.GripOf(game.Find("userAgreement/accept"));
    game.Press(accept);
    game.Release(accept);
    const Seconds clicked = Time::Real();
    game.RunUntil([&] { return game.CanTouch("playOnline"); });
    ASSERT_LT(Time::Real() - clicked, 300ms) << "the menu came too late for a double click to reach it";
    game.Press(accept);
    game.Release(accept);

    game.RunFor(3s);
    EXPECT_EQ(Scenes().ActiveName(), SceneNames::MainMenu);
    EXPECT_TRUE(game.CanTouch("playOnline"));
}

TEST(Loading, ASilentTutorialServerDelaysTheStartButDoesNotBlockIt) {
    Game game;
    game.Server().GetCatalogue().loginData.Put("OnboardingTutorialIsActive", true);
    game.Server().On("TutorialDataRequest", [](const auto&) {});
    game.WaitFor("newAccount");
    game.Tap("newAccount");
    game.RunFor(19s);
    EXPECT_TRUE(game.IsShown("preloadBar"));
    game.WaitFor("userAgreement", 7s);
}

TEST(Loading, AnUnknownVersionStatusOpensNothing) {
    Game game;
    AnswerGetServer(game, {{"status", 3}});
    game.RunFor(5s);
    EXPECT_EQ(game.TextOf("loginPercent"), "30%");
    EXPECT_EQ(CustomSceneManager::GetDialogStackCount(), 0);
}

// The coordinator ends the session of a client whose pass it does not take, and would end it again: the player is told
// that this version cannot use this server, not to check a connection that works.
TEST(Loading, APassThatTheServerRefusesIsNamedAsSuch) {
    Game game({.settingsJson = R"({"serverConfig": {"coordinatorPass": "another server's"}})"});
    game.WaitFor("notAvailableDialog");
    EXPECT_EQ(game.TextOf("notAvailableDialog/title"), Strings().Get("login_progress", "server_refused_title"));
    EXPECT_EQ(game.TextOf("notAvailableDialog/message"), Strings().Get("login_progress", "server_refused"));

    // A server that cannot be reached on the next try is named as that again.
    game.StopServer();
    game.Tap("notAvailableDialog/tryAgain");
    game.WaitUntilGone("notAvailableDialog");
    game.WaitFor("notAvailableDialog");
    EXPECT_EQ(game.TextOf("notAvailableDialog/title"), Strings().Get("login_progress", "not_available_title"));
    EXPECT_EQ(game.TextOf("notAvailableDialog/message"), Strings().Get("login_progress", "not_available"));
}

// A server whose certificate is refused, or that refuses the handshake, is no connection that failed: told to check it,
// the player would try again for ever. The host that was meant is named as outside text, whatever the settings or a
// resolver made of it, and the next try goes through once the network does.
TEST(Loading, ARefusedServerIsNamedWithTheHostThatWasMeant) {
    using Refusal = platform::Link::Refusal;
    const std::string longHost = "\u202E" + std::string(100, 'a') + ".example";
    struct Case {
        Refusal refusal;
        std::string key, host, shown;
    };
    const Case cases[] = {
        {Refusal::Certificate, "certificate_refused", "127.0.0.1", "\u2068127.0.0.1\u2069"},
        {Refusal::Handshake, "handshake_refused", longHost, "\u2068" + std::string(62, 'a') + "…\u2069"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.key);
        Game game(
            {.settingsJson = fmt::format(
                 R"({{"localServerResolvers": [{{"type": "BuildTimeAddressProvider", "IP": "{}", "Port": 9960}}]}})",
                 test.host),
             .launch = false});
        game.Network().Refuse(test.refusal);
        game.Launch();
        game.WaitFor("notAvailableDialog");
        EXPECT_FALSE(game.IsShown("notAvailableDialog/networkEmblem"));
        for (const char* language : {"fa", "en"}) {
            Strings().Select(language);
            game.RunFor(0.1s);
            EXPECT_EQ(game.TextOf("notAvailableDialog/title"), Strings().Get("login_progress", test.key + "_title"));
            EXPECT_EQ(game.Find("notAvailableDialog/message")->Get<std::string>("text"),
                      Strings().Get("login_progress", test.key, {test.shown}));
        }

        game.Network().Refuse(Refusal::None);
        game.Tap("notAvailableDialog/tryAgain");
        game.WaitFor("newAccount");
    }
}

TEST(UpdateDialog, WithoutLinksItOffersTheStorePageAndItsOwnText) {
    Game game;
    AnswerGetServer(game, {{"status", -1}, {"extraUrl", "myket://details?id=korvel"}, {"dynamicLinks", "not JSON"}});
    game.WaitFor("updateDialog");
    EXPECT_NE(game.TextOf("updateDialog/message"), "");
    game.Tap("download");
    EXPECT_EQ(game.Fakes().links.stores["myket://details?id=korvel"], SettingsBag::GetMarketPackageName());
    game.Tap("continue");
    game.WaitFor("newAccount");
}

TEST(UpdateDialog, EachLinkOpensItsOwnWayAlsoWithoutItsIcon) {
    Game game;
    game.ExpectError("HTTP 404");
    AnswerGetServer(game, {{"status", -2}, {"statusMsg", "Too old"}, {"dynamicLinks", R"({"links": [
        {"type": "IntentLink", "url": "https://store.test/korvel", "title_fa": "فروشگاه", "iconUrl": "http://a.test/gone.png"},
        {"url": "https://site.test/korvel.apk", "title_fa": "مستقیم"},
        {"url": "file:///etc/passwd"}]})"}});
    game.WaitFor("updateDialog");
    game.RunFor(1s);
    EXPECT_TRUE(game.ShowsText("Too old") && game.ShowsText("فروشگاه"));
    EXPECT_FALSE(game.IsShown("linkIcon") || game.IsShown("continue"));

    for (const auto& row : game.Find("links/content")->Children()) game.Tap(row->Find("openLink"));
    EXPECT_THAT(game.Fakes().links.opened, ElementsAre("https://store.test/korvel", "https://site.test/korvel.apk"));
    EXPECT_THAT(game.Fakes().links.stores, ElementsAre(testing::Key("https://store.test/korvel")));
    game.Tap("updateDialog/exit");
    EXPECT_TRUE(game.GetEngine().HasQuit());
}

}  // namespace
}  // namespace korvel
