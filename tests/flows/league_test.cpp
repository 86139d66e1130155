/*
 * Plays the league scene from the main menu through the choice of a league and the search for
 * opponents to the table and back. The fixture is itself the simulated game: it signs a player up
 * with a chosen wallet and match count, records the search requests and can drop them on their
 * way. Tests change the server's accounts or catalogue, log in again to make the client see it,
 * and compare buttons, wallet and requests. The client's statics, profile and preferences are
 * global, and some tests set them directly.
 */
#include <set>

#include <gmock/gmock.h>

#include "core/data/player_profile_manager.h"
#include "core/images/remote_sprite_provider.h"
#include "core/match/game_play_player_data_controller.h"
#include "core/scene_names.h"
#include "core/statics.h"
#include "engine/application.h"
#include "engine/localization.h"
#include "net/network_manager.h"
#include "standin/match/matches.h"
#include "support/journeys.h"
#include "support/table_player.h"

namespace korvel {
namespace {

using namespace testing;
using realtime::DataObject;

class LeagueScene : public Test, protected Game {
protected:
    LeagueScene() {
        // A search is recorded even when a fault then drops it, so WaitForSearch works after
        // LoseNextSearch.
        Server().GetScript().observer = [this](const standin::Message& message) {
            if (message.command == "joinFindMatch") searches.push_back(message.params);
        };
    }

    // The default 900 coins and 3 tickets are the base of the wallet sums below. English is
    // selected because the tests compare literal texts.
    void SignUpWith(int matchCount, int coin = 900, int ticket = 3) {
        id = SignUpAsRegular(*this, [&](standin::Account& account) {
            account.matchCount = matchCount;
            account.coin = coin;
            account.ticket = ticket;
            Prefs().SetInt("TutorialsCompleted", 1);
        });
        Strings().Select(kEnglish);
    }

    void OpenLeagues() {
        RunFor(1s);
        Tap("playOnline");
        WaitForScene(SceneNames::League);
        RunFor(1s);
    }

    // Logs in anew, which is how changes to the server's account or catalogue reach the client.
    void ReopenLeagues() {
        Restart();
        FinishLoading(*this);
        OpenLeagues();
    }

    void WaitForSearch() {
        // The count is taken at the call, so this waits for a further search. Called after the
        // search has already gone out, it would wait for another one.
        RunUntil([this, before = searches.size()] { return searches.size() > before; });
    }

    void LoseNextSearch() {
        // With zero copies the request never reaches the server, which then sends no answer of its
        // own; the test can choose when and how the search ends.
        Server().GetScript().faults.push_back(
            {.command = "joinFindMatch", .direction = standin::Direction::ToServer, .copies = 0});
    }

    // The leagues of the next login: these ids, each with these members in place of the server's config.
    void OfferLeagues(const std::map<int, std::string>& configs) {
        realtime::DataArray leagues;
        for (const auto& [leagueId, members] : configs) {
            // The config travels as JSON text inside the object, not as a nested object. `members`
            // is spliced in after a comma, so it must be non-empty and bring neither outer braces
            // nor a leading comma.
            leagues.emplace_back(DataObject{{"id", leagueId}, {"config", "{\"is_competitive\":true," + members + "}"}});
        }
        Server().GetCatalogue().loginData.Put("leaguesData", std::move(leagues));
    }

    std::string Wallet() { return TextOf("coinBar/amount") + " " + TextOf("ticketBar/amount"); }

    static constexpr char kPicture[] = R"("en_image":{"MainActiveButton":{"LocalKey":"leagues/banners/1"}})";

    // Stays 0 when a test signs up without SignUpWith and does not assign it; such a test takes
    // the id from the profile.
    int id = 0;
    std::vector<DataObject> searches;
};

TEST_F(LeagueScene, LeaguesOpenWithTheMatchesPlayed) {
    SignUpWith(1);
    OpenLeagues();
    EXPECT_TRUE(CanTouch("league1") && CanTouch("league2"));
    EXPECT_FALSE(CanTouch("league3"));
    // League 3 opens at three matches: one played leaves two, and the account raised to 3 below
    // unlocks it.
    EXPECT_EQ(TextOf("league3/unlock"), "2 more matches");
    EXPECT_EQ(TextOf("league2/fee") + ", " + TextOf("league2/prize"), "Entry 300, 550");
    Tap("whyLocked");
    EXPECT_THAT(TextOf("mustPlayMoreDialog/text"), HasSubstr("2 more matches"));

    Server().GetAccounts().At(id).matchCount = 3;
    ReopenLeagues();
    EXPECT_TRUE(CanTouch("league3"));
    EXPECT_FALSE(IsShown("whyLocked"));
    PressBack();
    WaitForScene(SceneNames::MainMenu);
}

TEST_F(LeagueScene, ListsWhatThePlayerMaySeeAndScrollsFromFourLeaguesOn) {
    SignUpWith(3);
    OpenLeagues();
    EXPECT_FALSE(IsShown("bottomArrow"));

    const std::string picture = kPicture;
    // Of seven leagues, 11 asks for a level the new player lacks and 12 has no picture. The five
    // that remain are enough to need the arrow.
    OfferLeagues({{10, picture},
                  {11, picture + R"(,"min_level":2)"},
                  {12, R"("en_name":"No picture")"},
                  {13, picture},
                  {14, picture},
                  {15, picture},
                  {16, picture}});
    ReopenLeagues();
    EXPECT_FALSE(IsShown("league11") || IsShown("league12"));
    EXPECT_TRUE(IsShown("bottomArrow"));
    Tap("league16");
    WaitForSearch();
    EXPECT_EQ(searches.back().GetInt("league_id"), 16);
}

TEST_F(LeagueScene, ALeagueWithARemotePictureShowsOnceThatIsCachedAndNeedsNoWebAfterwards) {
    const auto pictureRequests = [this] {
        return std::ranges::count_if(Fakes().http.requests, [](const platform::HttpRequest& request) {
            return request.url.find("/leagues/") != std::string::npos;
        });
    };
    SignUpWith(3);
    RunFor(1s);
    ReopenLeagues();
    EXPECT_TRUE(IsShown("league3/background"));
    EXPECT_EQ(pictureRequests(), 0);

    // Without the cache the pictures have to be fetched again, and the latency set below keeps
    // league 3's from being there when the scene opens.
    platform::RemoveFolder(platform::JoinPath(DataFolder(), "img_cache"));
    Restart();
    Fakes().http.latency = 1.5;
    FinishLoading(*this);
    OpenLeagues();
    EXPECT_TRUE(IsShown("league2"));
    EXPECT_FALSE(IsShown("league3"));

    RunFor(10s);
    PressBack();
    WaitForScene(SceneNames::MainMenu);
    OpenLeagues();
    EXPECT_TRUE(IsShown("league3/background"));
    // The total covers both visits to the scene, so the second one was served from the cache.
    EXPECT_EQ(pictureRequests(), 5);
}

TEST_F(LeagueScene, AButtonWhosePictureIsLateShowsAndTakesPressesOnceItArrives) {
    SignUpWith(3);
    RunFor(1s);
    Fakes().http.latency = 5;
    RemoteSpriteProvider::PreloadSprites({{"slow", Server().WebAddress() + "/art/leagues/1.png"}});
    OpenLeagues();
    // League 2 takes presses while league 3 still waits, so a late picture holds back its own
    // button and not the whole list.
    EXPECT_TRUE(CanTouch("league2"));
    EXPECT_FALSE(IsShown("league3/face") || CanTouch("league3"));
    WaitFor("league3/face");
    EXPECT_TRUE(CanTouch("league3"));
}

TEST_F(LeagueScene, ANewcomersFirstSearchStartsByItself) {
    SignUp(*this);
    OpenLeagues();
    EXPECT_TRUE(IsShown("league6"));
    // The newcomer can neither press the league nor go back; both are given back once the search
    // has failed.
    EXPECT_FALSE(IsShown("league1") || CanTouch("league6") || CanTouch("topMenu/back"));
    EXPECT_EQ(Prefs().GetInt("ShowTutorials"), 2);

    // Has to be in place before the automatic search goes out. With no answer from the server, the
    // error sent below is what ends the search.
    LoseNextSearch();
    WaitForSearch();
    EXPECT_EQ(searches.back().GetInt("league_id"), 6);
    EXPECT_THAT(Fakes().analytics.events, Contains(HasSubstr("MatchmakingGame1")));

    Server().Send(PlayerProfileManager::playerProfile->playerId, "findMatchError");
    WaitUntilGone("findMatchPanel");
    EXPECT_TRUE(CanTouch("league6") && CanTouch("topMenu/back"));
}

TEST_F(LeagueScene, WithoutAnOnboardingLeagueANewcomerChooses) {
    // Offered before the sign-up, so the first login already carries it. League 6, where the
    // search would start by itself, is left out.
    OfferLeagues({{1, kPicture}, {2, kPicture}});
    SignUp(*this);
    Strings().Select(kEnglish);
    OpenLeagues();
    RunFor(5s);
    EXPECT_THAT(searches, IsEmpty());
    EXPECT_FALSE(IsShown("league1"));
    EXPECT_TRUE(CanTouch("league2"));
}

TEST_F(LeagueScene, TooFewCoinsStartNoSearch) {
    // Exactly the entry fee of league 2, which is therefore still open to the player, but too
    // little for league 3.
    SignUpWith(3, 300);
    OpenLeagues();
    Tap("league3");
    RunFor(5s);
    EXPECT_THAT(searches, IsEmpty());
    Tap("notEnoughDialog/ok");
    Tap("league2");
    WaitForSearch();
}

TEST_F(LeagueScene, ARefusedSearchGivesTheFeeBackAndTheNextChoiceWorks) {
    SignUpWith(4);
    OpenLeagues();
    // The order matters: the second refusal leaves 250 coins, too few for another 300 coin entry.
    for (const std::string refusal : {"findMatchError", "notEnoughCoin"}) {
        SCOPED_TRACE(refusal);
        const bool isShort = refusal == "notEnoughCoin";
        LoseNextSearch();
        Tap("league2");
        Tap("payTicket");
        WaitForSearch();
        // Neither the back button nor a long wait ends a search that has been sent.
        PressBack();
        RunFor(30s);
        EXPECT_TRUE(IsShown("findMatchPanel"));
        // The screen already shows the fee as paid, 900 - 300 coins and 3 - 1 tickets, while the
        // profile keeps its 900 until the search succeeds.
        EXPECT_EQ(Wallet(), "600 2");
        EXPECT_EQ(PlayerProfileManager::playerProfile->coin, 900);

        Server().Send(id, refusal, {{"coin", 250}});
        WaitUntilGone("findMatchPanel");
        // A plain error restores the old amounts. A shortage takes the server's 250 coins instead,
        // and the ticket comes back in both cases.
        EXPECT_EQ(Wallet(), isShort ? "250 3" : "900 3");
        EXPECT_EQ(ShowsText("The search for opponents failed"), !isShort);
        EXPECT_EQ(IsShown("notEnoughDialog"), isShort);
        EXPECT_FALSE(NetworkManager::Instance()->IsGameStarting());
    }
    PressBack();
    Tap("league1");
    WaitForScene(SceneNames::GamePlay);
}

TEST_F(LeagueScene, TheSpecialGameplayIsOfferedEveryNthMatch) {
    SignUpWith(3);
    // With 3, six matches played divide evenly and seven do not. Zero must offer nothing rather
    // than be used as a divisor. With -1 the offer depends on the matches played and the league:
    // league 3 after seven, but not league 2 after two or league 1 at all.
    const struct {
        int every, played;
        const char* league;
        bool offered;
    } cases[] = {{3, 6, "league2", true},   {3, 7, "league2", false}, {-1, 7, "league3", true},
                 {-1, 2, "league2", false}, {0, 6, "league2", false}, {-1, 7, "league1", false}};
    for (const auto& [every, played, league, offered] : cases) {
        Statics->EveryNGameSpecialVideoAd = every;
        PlayerProfileManager::playerProfile->matchCount = played;
        OpenLeagues();
        Tap(league);
        EXPECT_EQ(IsShown("specialDialog"), offered) << every << ' ' << played << ' ' << league;
        // The first press closes the dialog, the next one leaves the scene.
        if (offered) PressBack();
        PressBack();
        WaitForScene(SceneNames::MainMenu);
    }
}

TEST_F(LeagueScene, TheSpecialGameplayCanBeCancelledOrDeclinedAndNeedsATicket) {
    SignUpWith(4, 900, 0);
    OpenLeagues();
    Tap("league2");
    PressBack();
    Tap("league2");
    Tap("specialDialog/close");
    Tap("league2");
    Tap("payTicket");
    RunFor(0.5s);
    EXPECT_TRUE(ShowsText("enough tickets"));
    // The refused ticket leaves the dialog open, so the plain match can still be chosen there.
    Tap("plainMatch");
    WaitForSearch();
    EXPECT_EQ(searches.back().ToJson(),
              R"({"league_id":2,"doubleScore":false,"EnableSpecialGamePlayWithTicket":false})");
}

TEST_F(LeagueScene, LeavingBeforeTheSearchKeepsTheTicketOutOfTheNextMatch) {
    SignUpWith(4);
    OpenLeagues();
    Tap("league2");
    Tap("payTicket");
    // Pressed before the search has gone out, so it leaves the scene, unlike a press during a
    // running search.
    PressBack();
    WaitForScene(SceneNames::MainMenu);
    RunFor(5s);
    SitDownToPractise(*this);
    // The one search is that of the practice match; the abandoned choice sent none, and its ticket
    // flag must not leak into this one.
    ASSERT_THAT(searches, SizeIs(1));
    EXPECT_FALSE(searches.back().GetBool("EnableSpecialGamePlayWithTicket"));
    EXPECT_TRUE(searches.back().Contains("IsZerovadiMode"));
}

TEST_F(LeagueScene, ASpecialMatchLeadsToTheTableAndBackToTheMenuWithItsResult) {
    SignUpWith(4);
    Server().GetMatches().script = {.handCount = 1};
    // The server's answer arrives twice, and the match must still be entered and paid for once.
    Server().GetScript().faults.push_back({.command = "findMatch", .copies = 2});
    OpenLeagues();
    Tap("league3");
    Tap("payTicket");
    WaitForSearch();
    EXPECT_EQ(searches.back().ToJson(),
              R"({"league_id":3,"doubleScore":false,"EnableSpecialGamePlayWithTicket":true})");

    const auto& seats = GamePlayPlayerDataController::GetInstance();
    RunUntil([&] { return seats.isInintialized; });
    const Seconds found = Time::Now();
    // Each where the table will seat them.
    EXPECT_THAT((std::array{TextOf("partner/name"), TextOf("opponent1/name"), TextOf("opponent2/name")}),
                ElementsAre(seats.allPlayers[2].name, seats.allPlayers[1].name, seats.allPlayers[3].name));
    WaitForScene(SceneNames::GamePlay);
    EXPECT_NEAR((Time::Now() - found).count(), 5, 0.2);
    EXPECT_TRUE(Statics->EnableSpecialGamePlay);

    standin::Account& account = Server().GetAccounts().At(id);
    // Raised on the server during the match, so the new level has to reach the menu when the
    // player returns.
    account.xp += 500;
    TablePlayer(*this).PlayToTheEnd();
    RunFor(1s);
    Tap("endDialog/mainMenu");
    WaitForScene(SceneNames::MainMenu);
    Step();
    // The match may go either way. 900 coins less the entry of 800 leave 100; a win adds 1,500.
    // One ticket is gone in both cases.
    EXPECT_THAT(Wallet(), AnyOf("100 2", "1,600 2"));
    EXPECT_EQ(PlayerProfileManager::playerProfile->coin, account.coin);
    EXPECT_GT(account.level, 1);
    EXPECT_LT(Find("xpBar")->Get<float>("fill"), 1) << "a new level starts its bar anew";
    EXPECT_EQ(TextOf("playerLevel"), std::to_string(account.level));
}

// The names that flick through the seats while the search runs are others', never the player's own, and no name sits
// on two seats at once.
TEST_F(LeagueScene, TheSearchNeverShowsThePlayersOwnNameAmongTheOthersNorOneNameTwice) {
    id = SignUpAsRegular(*this, [](standin::Account& account) { account.name = "Sara"; });
    Strings().Select(kEnglish);
    OpenLeagues();
    Tap("league1");
    if (IsShown("specialDialog")) Tap("plainMatch");
    RunUntil([&] { return IsShown("partner/name"); });
    std::set<std::string> shown;
    for (int frame = 0; frame < 100; ++frame) {
        RunFor(0.05s);
        std::set<std::string> atOnce;
        for (const char* seat : {"partner/name", "opponent1/name", "opponent2/name"}) atOnce.insert(TextOf(seat));
        // A set drops duplicates, so three entries mean three different names.
        EXPECT_EQ(atOnce.size(), 3U) << "frame " << frame;
        shown.insert(atOnce.begin(), atOnce.end());
    }
    // Shows that the names really change over the five seconds sampled; otherwise the absence of
    // the player's own name would prove little.
    EXPECT_GT(shown.size(), 10U);
    EXPECT_FALSE(shown.contains("Sara"));
}

TEST_F(LeagueScene, ASearchOutlivesEveryCutAndIsPaidForOnce) {
    SignUpWith(4);
    OpenLeagues();
    Tap("league2");
    RunFor(0.5s);
    LoseNextSearch();
    Tap("payTicket");
    WaitForSearch();
    // Along with the search itself, the messages about the ticket and the found match are lost
    // once, so the client has to recover its state by other means.
    for (const char* command : {"setSpecialGamePlayWithTicket", "Wallet.OnTicketCountUpdated", "findMatch"}) {
        Server().GetScript().faults.push_back({.command = command, .copies = 0});
    }

    // The request is made good after a resume, and its answer after a new login.
    Network().Cut();
    // The kick waits until the server has seated the player, so that it falls between the found
    // match and its delivery.
    RunUntil([this] { return Server().GetMatches().TableOf(id).has_value(); });
    Server().Kick(id);
    WaitForScene(SceneNames::GamePlay, 8s);
    EXPECT_TRUE(Statics->EnableSpecialGamePlay);
    // Paid once although the search was sent again: 900 - 300 coins, 3 - 1 tickets.
    EXPECT_EQ(PlayerProfileManager::playerProfile->coin, 600);
    EXPECT_EQ(PlayerProfileManager::playerProfile->ticket, 2);
}

}  // namespace
}  // namespace korvel
