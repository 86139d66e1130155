/*
 * Tests how a running game gets over a lost connection. A short cut resumes the same login, while
 * a kick or a long cut needs a new one. What follows depends on the scene: a menu logs in silently
 * or goes back to loading, whereas a table asks the player in the lost dialog. The server's user
 * id tells a resumed login from a new one, and the message counts tell whether the lookup was
 * repeated.
 */
#include "core/shell/custom_scene_manager.h"
#include "core/shell/waiting_panel.h"
#include "core/statics.h"
#include "engine/localization.h"
#include "net/connected_game.h"
#include "platform/transport.h"
#include "standin/sessions.h"

namespace korvel {
namespace {

using namespace SceneNames;

struct Recovery : testing::Test {
    // If the status background has not come up yet, this wait may pass at once, so a caller first
    // waits for a sign of the loss or taps a button that starts the way back.
    void ExpectToBeBackIn(std::string_view scene) {
        game.WaitUntilGone("statusBackground");
        EXPECT_TRUE(game.IsLoggedIn());
        EXPECT_EQ(Scenes().ActiveName(), scene);
    }

    ConnectedGame game;
};

TEST_F(Recovery, TheKeepAliveGoesOnAcrossScenesOnOneLogin) {
    game.Server().GetCatalogue().loginData.Put("sendEmptyRequestTime", 4);
    game.Reach(FriendGame);
    game.messages.clear();
    // One request every 4 s falls at about 4, 8 and 12 s, which makes three. The count starts from
    // an emptied record, so a login caused by the scene change would show as well.
    game.RunFor(13s);
    EXPECT_EQ(game.CountOf("noneFunctionalRequest"), 3);
    EXPECT_EQ(game.CountOf("JoinZoneReceiveData"), 0);

    // A zero interval must not send on every frame: with the three from before, fewer than twelve
    // may be added in ten seconds.
    Statics->SendEmptyRequestTime = 0s;
    game.RunFor(10s);
    EXPECT_LT(game.CountOf("noneFunctionalRequest"), 15);
}

TEST_F(Recovery, ACutThatResumesKeepsTheLoginAndLeavesNoTimeOutBehind) {
    game.Reach();
    const int userId = game.Server().UserIdOf(game.player);
    WaitingPanel::DisplayWaitingDialog(true);
    // The second round must show the same two dots after the same time, so the count has to start
    // afresh with each retry.
    for (int cut = 0; cut < 2; ++cut) {
        game.Network().Cut(3s);
        game.WaitFor("retryToConnect");
        EXPECT_FALSE(WaitingPanel::IsDisplayed());
        game.RunFor(1.5s);
        EXPECT_EQ(game.TextOf("retryDots"), "..");
        ExpectToBeBackIn(MainMenu);
    }
    // A time-out left over from a retry would strike within this time and cost the player the
    // login, which would change the user id.
    game.RunFor(Statics->TimeoutRetryToConnect + 1s);
    EXPECT_EQ(game.Server().UserIdOf(game.player), userId);
}

TEST_F(Recovery, ARetryGoesOnInTheNextScene) {
    game.Reach();
    game.Network().Cut(3s);
    game.WaitFor("retryToConnect");
    // The scene changes while the cut still lasts, so the retry and its notice cannot belong to
    // the scene that was left.
    game.Reach(FriendGame);
    EXPECT_TRUE(game.IsShown("retryToConnect"));
    ExpectToBeBackIn(FriendGame);
}

TEST_F(Recovery, ALossDuringARetryDoesNotLaterDropTheNextConnection) {
    game.Reach();
    game.Network().Cut(2s);
    game.WaitFor("retryToConnect");
    game.Server().Kick(game.player);
    ExpectToBeBackIn(MainMenu);

    // Read only now, as it is the connection made after the kick that has to outlast the old
    // retry's time-out.
    const int userId = game.Server().UserIdOf(game.player);
    game.RunFor(Statics->TimeoutRetryToConnect + 1s);
    EXPECT_EQ(game.Server().UserIdOf(game.player), userId);
}

TEST_F(Recovery, AMenuLogsInAgainSilentlyAndKeepsItsLoginData) {
    game.Reach();
    // Changed after the first login, so 99 would turn up in Statics only if the silent login
    // applied its data.
    game.Server().GetCatalogue().loginData.Put("EasyGamesCount", 99);
    game.Server().Kick(game.player);
    game.RunUntil([&] { return game.CountOf("JoinZoneReceiveData") == 2; });
    ExpectToBeBackIn(MainMenu);
    EXPECT_EQ(game.CountOf("$getServer"), 2) << "the first login's request and reply";
    EXPECT_NE(Statics->EasyGamesCount, 99);
    game.RunFor(30s);
    EXPECT_FALSE(game.IsShown("connectionLost")) << "no deadline of the login may be left";
}

TEST_F(Recovery, AKickAtTheTableIsToldAndCannotBeDismissed) {
    game.Reach(GamePlay);
    game.Server().Kick(game.player);
    game.WaitFor("kickedText");
    EXPECT_FALSE(game.IsShown("disconnectedText"));
    // Going back must not close the dialog; the tap on its button after it is the proof.
    CustomSceneManager::Back();
    game.Tap("connectAgain");
    ExpectToBeBackIn(GamePlay);
}

TEST_F(Recovery, ACutThatLastsEndsATableInTheLostDialog) {
    game.Reach(GamePlay);
    game.Network().SetOnline(false);
    game.WaitFor("retryToConnect");
    // The two waits bracket the time-out: one second before it the game is still trying, one
    // second after it the dialog must be there.
    game.RunFor(Statics->TimeoutRetryToConnect - 1s);
    EXPECT_FALSE(game.IsShown("connectionLost"));
    game.WaitFor("disconnectedText", 2s);
    EXPECT_FALSE(game.IsShown("retryToConnect"));

    // Still offline, so this try fails and has to come back to the same dialog instead of leaving
    // the player without one.
    game.Tap("connectAgain");
    game.WaitFor("connectionLost");
    game.Network().SetOnline(true);
    game.Tap("exitGame");
    game.WaitForScene(Loading);
    game.WaitForScene(MainMenu);
}

TEST_F(Recovery, ALossAtAFriendTableAsksThePlayer) {
    game.Reach(FriendGame);
    // An empty room is enough to count as sitting at a friend's table. The loss must clear it, as
    // the room went with the connection.
    Statics->FriendRoom = std::make_shared<realtime::Room>();
    game.Server().Kick(game.player);
    game.WaitFor("disconnectedText");
    EXPECT_EQ(Statics->FriendRoom, nullptr);
    game.Tap("connectAgain");
    ExpectToBeBackIn(FriendGame);
}

TEST_F(Recovery, ACutThatLastsSendsAMenuBackToLoading) {
    game.Reach();
    game.Network().SetOnline(false);
    game.WaitForScene(Loading);
}

TEST_F(Recovery, ALossDuringAPauseSendsAMenuBackToLoading) {
    game.Reach();
    game.Suspend(60s);
    game.WaitForScene(Loading);
    game.WaitForScene(MainMenu);
}

TEST_F(Recovery, AWaitThatALossCutsShortDoesNotCoverTheLoadingScene) {
    game.Reach();
    WaitingPanel::DisplayWaitingDialog(true);
    game.Server().Kick(game.player);
    game.Suspend(1s);
    game.Network().SetOnline(false);
    game.WaitFor("notAvailableDialog");
    game.RunFor(1s);
    // A waiting panel left from the menu would lie over the button and take the touch.
    EXPECT_TRUE(game.CanTouch("tryAgain"));
}

TEST_F(Recovery, ASecondFailureInAMenuEndsInTheLostDialog) {
    game.Reach();
    // Nothing answers on port 1, so the direct login fails and the game falls back to the lookup,
    // which finds the right port again. That is why the port has to be spoilt a second time below,
    // where the lost dialog must come instead.
    Statics->ActiveServerPort = 1;
    game.Server().Kick(game.player);
    game.RunUntil([&] { return game.CountOf("JoinZoneReceiveData") == 2; });
    ExpectToBeBackIn(MainMenu);  // by way of the lookup

    Statics->ActiveServerPort = 1;
    game.Server().Kick(game.player);
    game.WaitFor("connectionLost");
    EXPECT_FALSE(game.IsShown("retryToConnect"));
}

// A refusal is no network that failed: the lost dialog names it, and the host that was meant, as the loading scene's
// does, in the menu at once and at a table after its tries, whether the table's patience or the server's time to
// resume ends them.
TEST_F(Recovery, ARefusedServerIsNamedInTheLostDialog) {
    using Refusal = platform::Link::Refusal;
    // Kept because the loop changes the shared value, and the last part of the test needs it back.
    const Seconds patience = Statics->TimeoutRetryToConnect;
    for (const auto& [scene, refusal, key, outwaitsTheServer] :
         {std::tuple{MainMenu, Refusal::Certificate, "certificate_refused", false},
          std::tuple{GamePlay, Refusal::Handshake, "handshake_refused", false},
          std::tuple{GamePlay, Refusal::Certificate, "certificate_refused", true}}) {
        SCOPED_TRACE(testing::Message() << scene << (outwaitsTheServer ? ", the server's time ends the tries" : ""));
        if (Scenes().ActiveName() != scene) game.Reach(scene);
        // Ten minutes is more than the two that the test waits, so in that case the table's own
        // patience cannot be what ends the tries.
        Statics->TimeoutRetryToConnect = outwaitsTheServer ? 10min : patience;
        // Set before the cut, so that the very first reconnect already meets the refusal.
        game.Network().Refuse(refusal);
        game.Network().Cut();
        game.WaitFor("refusedText", 2min);
        EXPECT_FALSE(game.IsShown("disconnectedText"));
        EXPECT_EQ(game.TextOf("connectionLost/title"), Strings().Get("login_progress", std::string(key) + "_title"));
        // The two marks around the host are Unicode isolates, which keep a left-to-right address
        // in order inside right-to-left text.
        EXPECT_EQ(game.Find("refusedText")->Get<std::string>("text"),
                  Strings().Get("login_progress", key, {"\u2068127.0.0.1\u2069"}));

        game.Network().Refuse(Refusal::None);
        game.Tap("connectAgain");
        ExpectToBeBackIn(scene);
    }
    // A loss of another cause after a refusal is told as itself.
    Statics->TimeoutRetryToConnect = patience;
    game.Network().SetOnline(false);
    game.WaitFor("disconnectedText", 2min);
    EXPECT_FALSE(game.IsShown("refusedText"));
    EXPECT_EQ(game.TextOf("connectionLost/title"), Strings().Get("game_status", "lost_title"));
}

TEST_F(Recovery, ARefusedSilentLoginEndsInTheLostDialog) {
    game.Reach();
    // The ban both ends the connection and refuses the silent login that follows, so no kick is
    // needed.
    game.Server().BanPlayer(game.player, {});
    game.WaitFor("connectionLost");

    game.Server().GetScript().bans.clear();
    game.Tap("connectAgain");
    ExpectToBeBackIn(MainMenu);
}

// Only the loading scene can offer another account; a connection dialog would only repeat the refusal.
TEST_F(Recovery, AnAccountRefusedOnASilentLoginLeadsToTheAccountPanel) {
    game.Reach();
    const int userId = game.Server().UserIdOf(game.player);
    // The account goes first, so that the silent login after the disconnect already finds it
    // missing.
    game.Server().GetAccounts().Remove(game.player);
    game.Server().GetSessions().DisconnectUser(userId, realtime::DisconnectReason::Unknown, "forgotten");
    game.WaitForScene(Loading);
    game.WaitFor("accountPanel/refusal");
    EXPECT_FALSE(game.IsShown("connectionLost"));
    EXPECT_FALSE(CustomSceneManager::IsShowingMainDialog());
}

TEST_F(Recovery, ASceneWithoutAConnectionGivesWayToLoading) {
    game.Reach();
    // Takes the connection away before the scene loads, so the scene has to notice on arrival that
    // there is none; no loss is reported to it later.
    NetworkManager::Instance()->DestroyRealtimeInstance();
    Scenes().Load(FriendGame);
    game.WaitForScene(Loading, 1s);
}

}  // namespace
}  // namespace korvel
