// The player's own controls at the live table, and what they tell the server.
#include "core/localization/localize.h"
#include "core/match/leagues_container.h"
#include "core/scene_names.h"
#include "core/shell/custom_scene_manager.h"
#include "core/ui/user_xp_bar.h"
#include "engine/application.h"
#include "engine/localization.h"
#include "flows/live_table.h"
#include "table/screen/bidding/bids.h"

namespace korvel {
namespace {

class TableControls : public LiveTable {
protected:
    // Counts over everything sent so far, so the number grows from hand to hand. The request's
    // name alone is not enough: the inner "cmd" tells a finished discard from other requests of
    // that name.
    auto FinishRequests() const {
        return std::ranges::count(Sent(ToServer, "HakemCardBackOnGroundRequest"), "FinishHakemCardBacking",
                                  [](const realtime::DataObject& request) { return request.GetString("cmd"); });
    }
};

// Decided once, at the first tarvo: away from friends every seat offers friendship, a bot's only pretends to send.
TEST_F(TableControls, AddFriendButtonsAskForPeopleAndPretendForBots) {
    std::vector<int> asked;
    Server().On("BuddyServerRequest", [&](const standin::Request& request) {
        if (request.params.GetString("cmd") == "addBuddyRequest")
            asked.push_back(request.params.GetInt("targetBuddyPlayerID"));
    });
    // A person on seat 1, whose realtime id is no number.
    Wire().tamper = [](realtime::DataObject& frame) {
        // The join is nested: the outer command is "findMatch" and the one inside its params is
        // "joinRoom", so both have to match before the frame is changed.
        if (frame.GetString("cmd") != "findMatch" || frame.GetObject("params").GetString("cmd") != "joinRoom")
            return true;
        realtime::DataObject params = frame.GetObject("params");
        // The realtime id and the database id differ on purpose. The friend request must carry
        // 777, which a client that used the realtime id could not produce.
        params.Put("playerId2", "guest").Put("playerIsNpc2", false).Put("playerDbId2", 777);
        frame.Put("params", std::move(params));
        return true;
    };
    SitDownInLeague(*this, LeagueItem::BEGINNER);
    // Has to be set before the first tarvo, since the buttons are not decided again afterwards.
    Statics->minLevelUsingFriendList = 0;
    EXPECT_FALSE(IsShown("seat1/addFriend"));
    PlayUntil([this] { return IsShown("seat2/addFriend"); });
    EXPECT_FALSE(IsShown("seat0/addFriend"));
    for (const char* seat : {"seat1/addFriend", "seat2/addFriend", "seat3/addFriend"}) EXPECT_TRUE(CanTouch(seat));

    Tap("seat2/addFriend");
    const std::string sent =
        GetLocalizedString("toast_friend_request_sent_string_value", LocalizeTableName::toast_message);
    RunUntil([&] { return ShowsText(sent); }, 5s);
    Tap("seat1/addFriend");
    RunFor(1s);
    // Seat 2 is a bot and was tapped first, so a request sent for it would stand here before 777.
    // Its toast is all that the player gets.
    EXPECT_THAT(asked, testing::ElementsAre(777));
    FinishMatch();
}

TEST_F(TableControls, BiddingHidesNeitherTheHandNorASeatsBid) {
    script.mode = standin::CardMode::Joker;
    SitDownToPractise(*this);
    WaitFor("biddingDialog");
    const Ref<Node> dialog = Find("biddingDialog");
    // The vertical gap between two nodes' edges: the distance of their centres less half of both
    // heights. With centres 300 apart and heights of 200 and 100 it is 150; at 120 apart it is
    // -30, which means they overlap.
    const auto distance = [&](const Node& node) {
        return std::abs(node.WorldPosition().y - dialog->WorldPosition().y) - (node.Size().y + dialog->Size().y) / 2;
    };
    for (const auto& card : Own().cards()) EXPECT_GT(distance(card->node()), 0);
    for (const char* seat : {"seat0", "seat1", "seat2", "seat3"})
        EXPECT_GT(distance(*Find(seat)->Find("bidBubble")), 0);

    Tap("pass");
    EXPECT_FALSE(IsShown("biddingDialog"));
    RunFor(1s);
    EXPECT_EQ(Sent(ToServer, "ScoreReading").back().GetInt("newScore"), kPassBid);
}

// The table never mirrors: Pass keeps the left in Persian too.
TEST_F(TableControls, TheBidPanelKeepsItsSidesInBothLanguages) {
    SitDownToPractise(*this);
    WaitFor("biddingDialog");
    // The language changes while the dialog is open, so this also covers a panel that is laid out
    // already.
    for (const std::string_view language : {kPersian, kEnglish}) {
        Strings().Select(language);
        RunFor(0.1s);
        EXPECT_LT(Find("biddingDialog/pass")->WorldPosition().x, Find("biddingDialog/korvel")->WorldPosition().x)
            << language;
    }
}

TEST_F(TableControls, TheFingerShowsANewHakemTheDragAndLaterWaitsForHesitation) {
    // With 1 stored, the first hand of this match still counts the player as new and the second no
    // longer does.
    Prefs().SetInt("Player0HakemCount", 1);
    script.handCount = 2;
    WinEveryBidding();
    SitDownToPractise(*this);

    // The value is both the hand being played and the total of finish requests expected after it.
    for (const int finished : {1, 2}) {
        const bool isLearned = finished == 2;
        PlayUntil(Stage::TakingGround);
        EXPECT_FALSE(IsShown("finger")) << "no card can be dragged yet";
        PlayUntil([] { return Table().IsDiscarding(); });
        RunFor(0.2s);
        // Shortly after discarding begins, only a new hakem sees the finger. The wait that follows
        // passes in both hands, at once in the first and after a hesitation in the second.
        EXPECT_EQ(IsShown("finger"), !isLearned);
        WaitFor("finger", 30s);

        PlayUntil([this] { return IsShown("finishDiscard"); });
        EXPECT_EQ(Table().hakemCardsBackToGround.size(), 4u);
        EXPECT_FALSE(IsShown("finger"));
        Tap("finishDiscard");
        EXPECT_FALSE(IsShown("finishDiscard") || Table().IsDiscarding());
        RunFor(0.5s);
        EXPECT_EQ(FinishRequests(), finished);
    }
}

// The server ends the phase a little later, by its own clock.
TEST_F(TableControls, AHakemWhoseTimeRunsOutCanDiscardNoMoreAndSendsNothing) {
    WinEveryBidding();
    player.habits.discards = false;
    SitDownToPractise(*this);
    PlayUntilDiscarding();
    RunUntil([] { return !Table().IsDiscarding(); }, 1min);
    // No finish message has come from the server yet, so it was the client's own clock that ended
    // the discarding.
    EXPECT_THAT(Sent(ToClient, "finishHakemCardBacking"), testing::IsEmpty());
    EXPECT_FALSE(IsShown("finger") || IsShown("finishDiscard"));
    // Reaching the player's turn shows that the match went on without a finish request from this
    // client.
    PlayUntilOwnTurn();
    EXPECT_EQ(FinishRequests(), 0);
}

// The clock runs on behind a panel, and the server would play for the player: each turn of the player's uncovers the
// hand and the turn's controls. The bots outbid the player, who bids on to the top, so every hand has all three turns.
TEST_F(TableControls, NoPanelOutlastsThePlayersTurn) {
    struct Row {
        const char* opener;
        const char* panel;
    };
    const auto openThenAwait = [this](const Row& row, const std::function<bool()>& mayOpen,
                                      const std::function<bool()>& isTurn) {
        // The panel must open before the turn begins; opened during it, the wait below would end
        // at once and prove nothing about closing.
        PlayUntil([&] { return mayOpen() && !isTurn() && CanTouch(row.opener); });
        Tap(row.opener);
        SCOPED_TRACE(row.panel);
        RunFor(0.3s);
        // A failed ASSERT leaves just this lambda, and the test goes on with its next row.
        ASSERT_TRUE(IsShown(row.panel));
        RunUntil(isTurn, 1min);
        EXPECT_FALSE(IsShown(row.panel));
    };
    // The inner lambda copies the stage, because it is called after the outer one has returned.
    const auto isStage = [](Stage stage) { return [=] { return Table().CurrentStage() == stage; }; };
    script.handCount = 2;
    player.habits.bidsUpTo = KorvelBid();
    SitDownInLeague(*this, 1);

    const auto isTrickTurn = [] { return Own().isTurn; };
    for (const Row& row : {Row{"messageButton", "messagePanel"}, Row{"emojiButton", "emojiPanel"},
                           Row{"seat2/gift", "giftPanel"}, Row{"scoresButton", "scoreTable"}}) {
        openThenAwait(row, isStage(Stage::Playing), isTrickTurn);
        EXPECT_TRUE(IsShown("seat0/turnRing"));
        EXPECT_TRUE(std::ranges::any_of(Own().cards(), [this](const auto& card) { return CanTouch(&card->node()); }));
    }

    // The next hand's bid and discards.
    openThenAwait({"emojiButton", "emojiPanel"}, isStage(Stage::Bidding), [this] { return IsShown("biddingDialog"); });
    EXPECT_TRUE(CanTouch("biddingDialog/pass"));
    // The hand is ready for the discards before the server starts their clock, and this one starts late.
    Inject({.command = "startHakemCardBacking", .delay = 4s});
    // Discarding alone does not mark the turn, as it begins before the server's clock does. The
    // ring is asked for too, which leaves the delayed seconds for opening the panel.
    openThenAwait(
        {"scoresButton", "scoreTable"}, [] { return Table().CurrentStage() >= Stage::TakingGround; },
        [this] { return Table().IsDiscarding() && IsShown("seat0/turnRing"); });
    FinishMatch();
}

TEST_F(TableControls, LeavingIsConfirmedFirst) {
    SitDownToPractise(*this);
    PlayUntil(Stage::Bidding);
    PressBack();
    Tap("leaveDialog/stay");
    Tap("menuButton");
    Tap("menu/leave");
    // Both ways to the dialog, back and the menu, have been used by now, and neither may send
    // anything before the confirmation.
    EXPECT_THAT(Sent(ToServer, "leaveRoom"), testing::IsEmpty());

    Tap("leaveDialog/confirm");
    WaitForScene(SceneNames::MainMenu);
    RunFor(1s);
    EXPECT_EQ(Sent(ToServer, "leaveRoom").size(), 1u);
}

TEST_F(TableControls, BackClosesWhatIsOpenBeforeItOffersToLeave) {
    script.handCount = 2;
    SitDownToPractise(*this);
    PlayUntil(Stage::Bidding);
    Tap("menuButton");
    PressBack();
    EXPECT_FALSE(IsShown("menu/leave"));
    EXPECT_FALSE(IsShown("leaveDialog"));

    // Otherwise the simulated player would close the score table itself and leave nothing for back
    // to close.
    player.habits.closesScoreTable = false;
    PlayUntil([&] { return IsShown("scoreTable"); });
    PressBack();
    EXPECT_FALSE(IsShown("scoreTable"));
    EXPECT_FALSE(IsShown("leaveDialog"));

    PressBack();
    EXPECT_TRUE(IsShown("leaveDialog"));
    PressBack();
    EXPECT_FALSE(IsShown("leaveDialog"));
    EXPECT_EQ(CustomSceneManager::GetDialogStackCount(), 0) << "back must not leave a dialog stacked behind";
}

// The server books the loss and says nothing, so the profile must come to what the next login brings.
TEST_F(TableControls, AfterLeavingAMatchTheMenuShowsWhatTheServerBooked) {
    standin::Account& account = Server().GetAccounts().At(id);
    PlayerProfile& profile = *PlayerProfileManager::playerProfile;
    // Client and server start from the same xp, so a later difference can come only from how each
    // books the loss.
    account.xp = profile.xp = UserXPBar::GetMaxXp(profile.level) - 10;  // The loss brings a new level.
    const int level = profile.level;
    SitDownInLeague(*this, 2);
    PlayUntil(Stage::Bidding);
    Tap("menuButton");
    Tap("menu/leave");
    Tap("leaveDialog/confirm");
    WaitForScene(SceneNames::MainMenu);
    RunFor(1s);
    // Without a new level the comparison below would miss the harder part, the carry from xp into
    // level.
    ASSERT_GT(account.level, level);

    // Fetches the profile anew on each call and returns copies, so the values taken before the
    // restart stay as they were. The first call shows what the client worked out by itself, the
    // second what the login brought.
    const auto shown = [this] {
        const PlayerProfile& now = *PlayerProfileManager::playerProfile;
        return std::tuple(TextOf("xpBar"), TextOf("playerLevel"), now.xp, now.level, now.score, now.weeklyScore,
                          now.coin);
    };
    const auto before = shown();
    Restart();
    FinishLoading(*this);
    RunFor(1s);
    EXPECT_EQ(before, shown());
}

TEST_F(TableControls, TheEndDialogReportsItsButtonsAndAsksTheServerNothing) {
    SitDownToPractise(*this);
    PlayUntil(Stage::Bidding);
    // This count ends up in the name of the progression event expected below, "ClickHomeBTGame2".
    PlayerProfileManager::playerProfile->matchCount = 2;
    // Ends the game on the screen alone, without the server having finished the match.
    Table().Screen().EndGame({.winner = PlayerType::Player2});
    RunFor(0.5s);
    Prefs().DeleteKey("gaEvent");  // The funnel steps that were sent already.
    Fakes().analytics.events.clear();
    Tap("showScores");
    Tap("scoreTable/close");
    Tap("endDialog/mainMenu");
    WaitForScene(SceneNames::MainMenu);
    // Cuts off later events. Were there fewer than three, the list would be padded with empty
    // strings and the comparison would still fail.
    Fakes().analytics.events.resize(3);  // The main menu's own follow.
    EXPECT_THAT(Fakes().analytics.events,
                testing::ElementsAre("design:show_scores_btn", "progression:complete:ClickHomeBTGame2",
                                     "design:back_to_menu_btn"));
    EXPECT_THAT(Sent(ToServer, "leaveRoom"), testing::IsEmpty());
}

TEST_F(TableControls, ATableThatNeverFillsHasAWayOut) {
    // Zero copies means the start never reaches the client, which leaves it waiting at the table.
    Inject({.command = "startGame", .times = 100, .copies = 0});
    SitDownToPractise(*this);
    WaitFor("notJoined");
    // Back must not stack the leave dialog on this notice, whose own button is the way out.
    PressBack();
    EXPECT_FALSE(IsShown("leaveDialog"));
    Tap("notJoined/confirm");
    WaitForScene(SceneNames::MainMenu);
}

}  // namespace
}  // namespace korvel
