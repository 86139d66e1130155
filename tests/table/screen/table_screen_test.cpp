// The live table's screen on its own, told what to show as the table controller would tell it.
#include <set>

#include <gmock/gmock.h>

#include "core/data/player_profile_manager.h"
#include "core/match/game_play_player_data_controller.h"
#include "core/match/match_config.h"
#include "core/shell/waiting_panel.h"
#include "core/statics.h"
#include "engine/audio.h"
#include "engine/localization.h"
#include "support/bare_engine.h"
#include "table/screen/bidding/bids.h"
#include "table/screen/tarvo_box.h"
#include "table/screen/ui_manager.h"

namespace korvel {
namespace {

using enum PlayerType;
using testing::ElementsAre;

// Shares one league and one match among the tests, reached both by the fixture and through
// Statics, so a test that changes a field here changes what the screen reads. The usual order is
// to set league, match and profile, then call Open, then drive `ui` with events and read widgets
// by path. Seat paths count from 0 while players count from 1: Player2 sits at seat1.
class TableScreenTest : public testing::Test, protected BareEngine {
protected:
    // The four records differ on purpose: seat0 is the person playing, seat1 a bot with coins and
    // VIP, seat2 has an avatar code without a picture, and seat3 is an ordinary person.
    TableScreenTest() {
        league->ID = LeagueItem::BEGINNER;
        league->config.IsPlayerIdPanelActive = league->config.IsPlayerCoinPanelActive = true;
        match->league = league;
        Statics->LastLoadedMatchConfig = match;
        seats = {{
            {.id = 51, .name = "Sara", .level = 7, .avatarCode = 3, .coin = 900},
            {.id = 50, .name = "ربات 3", .level = 8, .avatarCode = 4, .coin = 800, .isNpc = true, .isVip = true},
            {.id = 60, .name = "Nima", .level = 9, .avatarCode = 999},
            {.id = 70, .name = "Mina", .level = 10, .avatarCode = 6},
        }};
    }

    // Replaces the table that is open.
    void Open() {
        // A test may open several tables in a loop. The old one has to go first, or lookups by
        // path could find its widgets instead of the new ones.
        if (ui) ui->node().Destroy();
        Step();
        ui = Root()->Spawn("table/Table.qml")->Attach<UiManager>();
        ui->SetPlayersInfo();
        ui->ActiveMessegingButtons();
        ui->EnterPlayersToScene();
        ui->EnterTarvoPanelToScreen();
        ui->scoreInfoPanelManager->ActiveButton();
        RunFor(1s);
        WaitingPanel::DisplayWaitingDialog(false);
    }

    std::string SpriteOf(std::string_view widget) { return Image(Find(widget)).GetSprite().Name(); }
    // The player's own team stands on the left. When the other team holds the bid, its side
    // carries it too, as in "0 : 5/140".
    std::string Points() { return TextOf("mainTeamScore") + " : " + TextOf("otherTeamScore"); }

    const std::shared_ptr<LeagueItem> league = std::make_shared<LeagueItem>();
    const std::shared_ptr<MatchConfig> match = std::make_shared<MatchConfig>();
    // A reference into the controller's single instance, which outlives a test. That is why the
    // constructor fills all four seats afresh.
    decltype(TableSeats::allPlayers)& seats = GamePlayPlayerDataController::GetInstance().allPlayers;
    Ref<UiManager> ui;
};

// The switch to thousands comes at exactly 85,000: one less is still written in full, with a space
// after it. Zero is written as dashes, and a half thousand keeps its decimal.
TEST(TarvoBox, WritesLargePrizesInThousands) {
    EXPECT_EQ(PrizeText(0), "----");
    EXPECT_EQ(PrizeText(84'999), "84999 ");
    EXPECT_EQ(PrizeText(85'000), "85 K");
    EXPECT_EQ(PrizeText(85'500), "85.5 K");
}

TEST_F(TableScreenTest, SeatsShowTheirRecordsAndAnUnknownAvatarIsTheFirst) {
    Open();
    EXPECT_EQ(TextOf("seat0/id"), "#51");
    EXPECT_EQ(TextOf("seat0/coins"), "900");
    // The bot's record does hold 800 coins, so the dashes prove that the seat hides them rather
    // than that there are none.
    EXPECT_EQ(TextOf("seat1/coins"), "---");
    EXPECT_EQ(TextOf("seat1/name"), "Bot 3");
    EXPECT_TRUE(IsShown("seat1/vip"));
    EXPECT_EQ(SpriteOf("seat2/avatar"), "avatars/0");

    // Player3 of seat2 appears as team0/left in the end dialog, which must fall back to the first
    // avatar just as the seat does.
    ui->EndGame({.winner = Player1});
    EXPECT_EQ(SpriteOf("team0/left/avatar"), "avatars/0");
}

// A dash for botLevel also means that the bot's id is hidden and its mark shown. A silent table
// loses the extras but keeps people's levels; a practice table loses both; a friend table marks
// its bots and keeps the extras.
TEST_F(TableScreenTest, PracticeSilentAndFriendTablesMarkTheirBotsAndOnlyOthersOfferExtras) {
    const struct {
        int league;
        bool silent, extras;
        const char *botLevel, *personLevel;
    } cases[] = {
        {LeagueItem::BEGINNER, false, true, "8", "10"},
        {LeagueItem::BEGINNER, true, false, "-", "10"},
        {LeagueItem::PRACTICAL, false, false, "-", "-"},
        {LeagueItem::FRIENDS, false, true, "-", "10"},
    };
    for (const auto& table : cases) {
        SCOPED_TRACE(table.league);
        league->ID = table.league;
        match->isTableSilent = table.silent;
        Open();
        EXPECT_EQ(TextOf("seat0/level"), "7");
        EXPECT_EQ(TextOf("seat1/level"), table.botLevel);
        EXPECT_EQ(TextOf("seat3/level"), table.personLevel);
        // One side is made a std::string so that the texts are compared; two plain pointers would
        // compare addresses.
        EXPECT_EQ(IsShown("seat1/id"), table.botLevel != std::string("-"));
        EXPECT_EQ(IsShown("seat1/botMark"), table.botLevel == std::string("-"));

        ui->SetTarvoImage(Suit::CLUBS);
        for (const char* extra : {"messageButton", "emojiButton", "seat2/gift"}) {
            EXPECT_EQ(IsShown(extra), table.extras) << extra;
        }
        // The gift button belongs to the hand in play, so clearing the table takes it away even
        // where extras are offered.
        ui->ResetGroundUi();
        EXPECT_FALSE(IsShown("seat2/gift"));

        // Each wears at the seat the face and level that the score sheet and the end dialog show.
        ui->scoreInfoPanelManager->ShowPanel();
        ui->EndGame({.winner = Player2});
        // Seats 0 and 2 form team0 and seats 1 and 3 team1, hence seat2 is the player's partner on
        // the left of team0.
        const std::pair<int, const char*> places[] = {{1, "team1/right"}, {2, "team0/left"}, {3, "team1/left"}};
        for (const auto& [seat, place] : places) {
            const std::string panel = "seat" + std::to_string(seat), person = std::string(place);
            EXPECT_EQ(SpriteOf(panel + "/avatar"), SpriteOf("scoreTable/player" + std::to_string(seat) + "/avatar"));
            EXPECT_EQ(SpriteOf(panel + "/avatar"), SpriteOf(person + "/avatar")) << seat;
            EXPECT_EQ(TextOf(panel + "/level"), TextOf(person + "/level")) << seat;
            EXPECT_EQ(TextOf(panel + "/name"), TextOf(person + "/name")) << seat;
        }
    }
}

TEST_F(TableScreenTest, ABidThatComesWhileTheBubblesOpenStays) {
    Open();
    ui->OpenPlayersScorePanel();
    // The bids must land while the opening is still under way; a later start would not show
    // whether its end wipes them out.
    RunFor(0.1s);
    ui->OnReceiveScore(160, Player2);
    ui->OnReceiveScore(kPassBid, Player3);
    ui->OnReceiveScore(165, Player4);
    RunFor(1s);
    // Seat0 has not bid and keeps its dashes. In this mode 165 is read as "Korvel", and being
    // above 160 it takes the lead from seat1.
    EXPECT_THAT((std::array{TextOf("seat0/bid"), TextOf("seat1/bid"), TextOf("seat2/bid"), TextOf("seat3/bid")}),
                ElementsAre("---", "160", "Pass", "Korvel"));
    EXPECT_FALSE(Find("seat1/bidBubble")->Get<bool>("leading"));
    EXPECT_TRUE(Find("seat3/bidBubble")->Get<bool>("leading"));

    ui->SetHakemImage(Player4);
    // The winning bid stays readable for at least 1.4 seconds after the hakem is named; by 2
    // seconds the bubbles have given way to the crown.
    RunFor(1.4s);
    EXPECT_EQ(TextOf("seat3/bid"), "Korvel");
    RunFor(0.6s);
    EXPECT_TRUE(IsShown("seat3/crown"));
    EXPECT_FALSE(IsShown("bidBubble"));

    // BidText gets only the number, so the mode reaches it through the shared match: in Joker mode
    // 165 is an ordinary bid and 200 takes the name.
    match->gameCoreMode = GameCoreMode::Joker;
    EXPECT_EQ(BidText(165), "165");
    EXPECT_EQ(BidText(200), "Korvel");
}

TEST_F(TableScreenTest, OnlyTheSeatOnTurnShowsItsTime) {
    Open();
    ui->SetScoreReadingPlayerTurn(Player2, 20);
    // Of 20 seconds 14.8 remain, shown as 15, and 15 / 20 gives a ring filled to 0.75.
    RunFor(5.2s);
    EXPECT_EQ(TextOf("seat1/secondsLeft"), "15");
    EXPECT_NEAR(Image(Find("seat1/turnRing")).Fill(), 0.75, 0.01);

    ui->SetTurnImage(Player3);
    // Here the time comes from updates instead of one call. The first says 10 and the last 8, so
    // the ring stands near 8 / 10, and the ring of the earlier turn must be gone.
    for (const Seconds left : {10s, 9s, 8s}) {
        ui->OnUpdateTime(left, Player3);
        RunFor(1s);
    }
    EXPECT_FALSE(IsShown("seat1/turnRing"));
    EXPECT_EQ(TextOf("seat2/secondsLeft"), "8");
    EXPECT_NEAR(Image(Find("seat2/turnRing")).Fill(), 0.8, 0.05);
}

TEST_F(TableScreenTest, AnUnknownSeatShowsNothing) {
    Open();
    ui->SetScoreReadingPlayerTurn(None, 10);
    ui->OnReceiveScore(120, None);
    ui->SetHakemImage(None);
    ui->OnUpdateTime(10s, None);
    // The hand is still listed although it has no hakem. Opening the sheet puts its row on screen,
    // so that the missing hakem mark is really tested.
    ui->UpdateScore({.hakem = None, .roundNumber = 1}, 0, 0);
    Tap("scoresButton");
    for (const char* mark : {"turnRing", "crown", "hand1/hakem"}) EXPECT_FALSE(IsShown(mark)) << mark;
}

TEST_F(TableScreenTest, TheBiddingDialogOffersOnlyHigherBidsAndClosesWhenItsTimeIsUp) {
    Open();
    // Any bid fails the test, so running out of time must close the dialog without choosing one.
    ui->scoreReadingDialog->BidChosen.Add(*ui, [](int score) { ADD_FAILURE() << "bid " << score; });
    ui->OnReceiveScore(120, Player4);
    // The arguments put 120 as the bid to beat and 4 seconds on the clock. Passing false makes the
    // pass button untouchable.
    ui->scoreReadingDialog->ShowDialog(120, 4, false);
    EXPECT_FALSE(CanTouch("bid120"));
    EXPECT_FALSE(CanTouch("pass"));
    EXPECT_TRUE(CanTouch("bid125"));
    EXPECT_TRUE(CanTouch("korvel"));
    EXPECT_EQ(Find("bid120")->Get<int>("team"), 1);
    // A bid without a known seat still marks its number as taken, but for team -1, neither of the
    // two.
    ui->OnReceiveScore(130, None);
    EXPECT_TRUE(Find("bid130")->Get<bool>("taken"));
    EXPECT_EQ(Find("bid130")->Get<int>("team"), -1);

    // After 2.5 of the 4 seconds, 1.5 remain and read as 2. At 3.5 the clock is urgent, and at 4.1
    // the dialog has closed.
    RunFor(2.5s);
    EXPECT_EQ(TextOf("clock/seconds"), "2");
    EXPECT_FALSE(Find("clock")->Get<bool>("urgent"));
    RunFor(1s);
    EXPECT_TRUE(Find("clock")->Get<bool>("urgent"));
    RunFor(0.6s);
    EXPECT_FALSE(IsShown("biddingDialog"));

    // Clearing the table must also forget which bids were taken, or the next auction would open
    // with the old marks.
    ui->ResetGroundUi();
    ui->scoreReadingDialog->ShowDialog(0, 15, true);
    EXPECT_TRUE(CanTouch("bid100"));
    EXPECT_FALSE(Find("bid120")->Get<bool>("taken"));
}

TEST_F(TableScreenTest, ThePointsWaitForTheChipsOnceTheHakemHasScored) {
    Statics->ScoreVFXIsActive = true;
    Open();
    // Player2 is the hakem, so hakemTeam's points appear on the right of Points, beside the bid of
    // 140.
    const auto report = [&](int hakemTeam, int otherTeam) {
        ui->UpdateTarvoBoxCurrentScore(Player2, 140, hakemTeam, otherTeam);
        Step();
    };
    // The points are written by the callback, which runs when the chips are done, not by the
    // report itself.
    const auto collect = [&] { ui->scoreVFXManager->ShowNewHandScoreVFX({}, {}, [&] { ui->UpdateGamePlayScores(); }); };
    report(0, 0);
    report(5, 0);
    EXPECT_EQ(Points(), "0 : 5/140");

    // These two reports are held back, while the hakem's first 5 above showed at once.
    report(5, 15);
    report(5, 35);
    // Three cards yield only two chips; the third chip is the trick's own 5, added by collect.
    // Together they make 20, the step from 15 to 35.
    for (const int id : {3, 11, 21}) ui->scoreVFXManager->ShowNewCardScoreVFX({}, CardValue::FromId(id));
    collect();
    RunFor(1.2s);
    std::vector<std::string> chips;
    for (const auto& chip : Find("chipRow")->Children()) chips.push_back(Text(chip->Find("value")).GetText());
    EXPECT_THAT(chips, ElementsAre("+5", "+10", "+5")) << "the king counts nothing";
    EXPECT_EQ(Points(), "0 : 5/140");
    RunFor(1s);
    EXPECT_EQ(Points(), "35 : 5/140");
    EXPECT_FALSE(IsShown("chip"));

    // With the effect switched off there is nothing to wait for, so a single step after collect is
    // enough.
    Statics->ScoreVFXIsActive = false;
    report(20, 35);
    collect();
    Step();
    EXPECT_EQ(Points(), "35 : 20/140");

    // The last trick's chips arrive after the table was cleared.
    report(40, 35);
    // The reset drops the points that were waiting, so the late callback writes zeros and not 40.
    ui->ResetGroundUi();
    collect();
    Step();
    EXPECT_EQ(Points(), "0 : 0");
}

TEST_F(TableScreenTest, AChipsBadgeFollowsTheLanguage) {
    Statics->ScoreVFXIsActive = true;
    Open();
    for (const auto& [locale, badge] : {std::pair{"en", "table/chip-5"}, {"fa", "table/chip-5-fa"}}) {
        Strings().Select(locale);
        ui->scoreVFXManager->ShowNewHandScoreVFX({}, {}, {});
        EXPECT_EQ(SpriteOf("chip/badge"), badge);
        // The old chip must be gone before the next language, or the lookup could find its badge
        // again.
        WaitUntilGone("chip", 3s);
    }
}

TEST_F(TableScreenTest, EachEventHasItsSound) {
    Statics->ScoreVFXIsActive = true;
    Open();
    Scenes().SpawnKept()->Attach<BaseSoundManager>();
    std::string heard;
    Audio().Played.Add(*ui, [&](const std::string& clip) { heard += clip + " "; });
    // Two seconds pass after the event so that delayed clips are heard too; the answer lists them
    // in order, each followed by a space.
    const auto soundsOf = [&](const std::function<void()>& event) {
        heard.clear();
        event();
        RunFor(2s);
        return heard;
    };
    EXPECT_EQ(soundsOf([&] { ui->SetTurnImage(Player2); }), "");
    EXPECT_EQ(soundsOf([&] { ui->SetTurnImage(Player1); }), "turn ");
    EXPECT_EQ(soundsOf([&] { ui->OpenPlayersScorePanel(); }), "");
    EXPECT_EQ(soundsOf([&] { ui->OnReceiveScore(120, Player2); }), "hit ");
    EXPECT_EQ(soundsOf([&] { ui->SetTarvoImage(Suit::CLUBS); }), "tarvo ");
    EXPECT_EQ(soundsOf([&] { ui->ResetGroundUi(); }), "hakem ");
    EXPECT_EQ(soundsOf([&] { ui->scoreVFXManager->ShowNewHandScoreVFX({}, {}, {}); }), "score_give score_clear ");
    // Called outside soundsOf, so nothing it plays is counted. It gives the sheet a hand of 100
    // against -140, which the player's team wins, hence round_win.
    ui->UpdateScore({Player2, 1, 140, 100, 65, 100, -140, ""}, 100, -140);
    EXPECT_EQ(soundsOf([&] { ui->scoreInfoPanelManager->ShowPanel(0s, 10s); }), "round_slide round_collect round_win ");
}

TEST_F(TableScreenTest, TheBackKeyClosesTheScoresAndThenAsksToLeaveUntilTheMatchIsOver) {
    Open();
    Tap("scoresButton");
    PressBack();
    EXPECT_FALSE(IsShown("scoreTable") || IsShown("leaveDialog"));
    PressBack();
    EXPECT_TRUE(CanTouch("leaveDialog/stay"));
    // The leave dialog is still open at this point. One press must close the scores and leave no
    // question behind, with the end dialog untouched.
    ui->EndGame({.winner = Player2});
    ui->scoreInfoPanelManager->ShowPanel();
    PressBack();
    EXPECT_FALSE(IsShown("scoreTable") || IsShown("leaveDialog"));
    EXPECT_TRUE(IsShown("endDialog"));
}

TEST_F(TableScreenTest, ACutBurstsInTheLeaguesTierAndTheSecondIsGreater) {
    Open();
    const auto burst = [&](TrumpMode tier, int depth) {
        league->config.TrumpMode = tier;
        ui->particleTrumpManager->PlayTrump({}, depth, 0.2s, false);
        RunFor(0.3s);
        std::set<std::string> sprites;
        // The set folds many particles into distinct sprite names and sorts them, so the expected
        // lists are alphabetical. Depth 2 adds the burst sprite to the ring and spark.
        for (const auto& particle : Find("trumpBurst")->Children()) sprites.insert(Image(particle).GetSprite().Name());
        WaitUntilGone("trumpBurst", 4s);
        return sprites;
    };
    EXPECT_THAT(burst(TrumpMode::Bronze, 1), ElementsAre("effects/bronze-ring", "effects/bronze-spark"));
    EXPECT_THAT(burst(TrumpMode::Gold, 2),
                ElementsAre("effects/gold-burst", "effects/gold-ring", "effects/gold-spark"));
}

TEST_F(TableScreenTest, TheScoreTableListsEachHandOnceAndNamesEveryOutcome) {
    Open();
    int hand = 0;
    for (const char* key :
         {"hand_result_made", "hand_result_all_points", "hand_result_failed", "hand_result_failed_double", "unheard"}) {
        ui->UpdateScore({Player2, ++hand, 140, 100, 65, 100, -280, key}, 0, 0);
    }
    // Hand 1 is told again with new totals: the count stays at 5 and its row keeps 100 and -280,
    // but the totals change. Their difference is 165 - 120 = 45.
    ui->UpdateScore({.roundNumber = 1}, 120, 165);
    EXPECT_EQ(ui->scoreInfoPanelManager->roundScoreInfoRecordCount(), 5);

    EXPECT_EQ(TextOf("totals/team0") + ":" + TextOf("totals/team1"), "120:165");

    Tap("scoresButton");
    EXPECT_EQ(TextOf("hand1/main/result") + TextOf("hand1/other/result"), "100-280");
    EXPECT_EQ(TextOf("difference"), "Difference: 45");
    EXPECT_EQ(TextOf("shuffle"), "Random shuffle");
    for (const char* locale : {"en", "fa"}) {
        Strings().Select(locale);
        std::set<std::string> outcomes;
        for (const char* row : {"hand1", "hand2", "hand3", "hand4"})
            outcomes.insert(Text(Find(row)->Find("outcome")).GetText());
        // An outcome left blank must not pass for one of the four texts. The unknown key gets no
        // text of its own and must not show up raw.
        outcomes.erase("");
        EXPECT_EQ(outcomes.size(), 4u) << locale;
        EXPECT_FALSE(ShowsText("unheard"));
    }
}

TEST_F(TableScreenTest, TheScoreTableCallsBackOnceHoweverItCloses) {
    Open();
    int calls = 0;
    const auto show = [&] { ui->scoreInfoPanelManager->ShowPanel(0s, 10s, [&] { ++calls; }); };
    show();
    // Half a second remains and reads as 1. The limit then closes the table and makes the first
    // call; closing by hand makes the second.
    RunFor(9.5s);
    EXPECT_EQ(TextOf("scoreTable/seconds"), "1");
    EXPECT_EQ(calls, 0);
    RunFor(1s);
    EXPECT_EQ(calls, 1);

    show();
    RunFor(1s);
    Tap("scoreTable/close");
    EXPECT_EQ(calls, 2);

    // Opened by the button the table has no time limit, and closing it must not run the callback
    // left from the earlier showing.
    Tap("scoresButton");
    RunFor(11s);
    EXPECT_TRUE(IsShown("scoreTable"));
    Tap("scoreTable/close");
    EXPECT_EQ(calls, 2);
}

TEST_F(TableScreenTest, TheEndDialogShowsWhatEachTeamGains) {
    const struct {
        int league;
        PlayerType winner;
        bool isVip;
        const char *headline, *ourCup, *theirCup, *coins, *botName;
    } cases[] = {
        {LeagueItem::BEGINNER, Player3, false, "You won!", "40", "-5", "180", "Bot 3"},
        {LeagueItem::BEGINNER, Player1, true, "You won!", "40", "-5", "200", "Bot 3"},
        {LeagueItem::BEGINNER, Player4, true, "You lost", "-5", "20", "180", "Bot 3"},
        {LeagueItem::FRIENDS, Player2, false, "You lost", "-", "-", "180", "Bot 3"},
    };
    // The flag is true in all rows and only endOfSubscription varies, so the extra 20 coins (180 +
    // 20 = 200) depend on the subscription and on winning.
    PlayerProfileManager::playerProfile->isVip = true;
    for (const auto& end : cases) {
        league->ID = end.league;
        PlayerProfileManager::playerProfile->endOfSubscription = end.isVip ? 100 : 0;
        Open();
        Fakes().analytics.events.clear();
        // The end is told twice, yet there must be one dialog, and one analytics event for a win
        // or none for a loss. A win shows twice the 20 cups told; friend tables show dashes.
        for (int told = 0; told < 2; ++told) ui->EndGame({end.winner, 20, -5, 180, 20, true});

        EXPECT_EQ(TextOf("headline"), end.headline);
        EXPECT_EQ(TextOf("team0/cupScore"), end.ourCup);
        EXPECT_EQ(TextOf("team1/cupScore"), end.theirCup);
        EXPECT_EQ(TextOf(IsPlayer1Team(end.winner) ? "team0/coins" : "team1/coins"), end.coins);
        EXPECT_EQ(TextOf("team1/right/name"), end.botName);
        EXPECT_EQ(Find("dialogs")->Children().size(), 1u);
        EXPECT_EQ(Fakes().analytics.events.size(), IsPlayer1Team(end.winner) ? 1u : 0u);
    }
}

}  // namespace
}  // namespace korvel
