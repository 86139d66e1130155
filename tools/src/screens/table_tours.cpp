// The table in every phase: played, lost on the way, and watched.
#include "core/localization/localize.h"
#include "core/scene_names.h"
#include "core/statics.h"
#include "screens/tour.h"
#include "standin/match/matches.h"
#include "support/deals.h"
#include "support/table_player.h"
#include "table/live/game_manager.h"
#include "table/open_table.h"

namespace korvel {
namespace {

using standin::BotBidding;
using standin::CardMode;

// Both counts are lower bounds, so a look that comes a little late still succeeds: (4, 2) asks for
// a last played card of at least 4 and two or more cards on the ground, while (0, 0) accepts an
// empty table. It reads the open table's manager directly, so ask only while the player sits at a
// table.
bool IsOwnTurnAfter(int playedCards, std::size_t onTable) {
    const GameManager& table = *OpenTable->GameManager;
    return table.LocalPlayer().isTurn && table.lastServerPlayedCard >= playedCards &&
           table.CardsOnGround.size() >= onTable;
}

TEST_F(Tour, FirstMatch) {
    // The script is set before the player sits down, as the match is dealt from it.
    Server().GetMatches().script = {.deals = {WinningDeal()}, .seat = 0, .bidding = BotBidding::Pass, .handCount = 1};
    SignUp(*this);
    Picture(SceneNames::MainMenu, "newcomer", 1.5s);
    Tap("playOnline");
    WaitFor("league6/face");
    Picture(SceneNames::League, "newcomer");
    Picture("inviteDialog", {}, 1s);
    Tap("startTutorial");
    // The tap is the loop's last step, so leaving on the page with "startGame" skips it: three
    // pages would give variants 1, 2 and 3 with two taps between them.
    for (int page = 1;; ++page, Tap("nextPage")) {
        Picture("tutorialPanel", std::to_string(page));
        if (IsShown("startGame")) break;
    }
    Tap("startGame");

    TablePlayer player(*this);
    player.habits.bidsUpTo = 100;
    player.PlayUntil([this] { return IsShown("finger"); });
    Picture(SceneNames::GamePlay, "discarding");
    // On its way the finger passes the hint's line.
    Find("finger")->Set("travel", 0.55f);
    Picture(SceneNames::GamePlay, "discarding-finger-on-its-way");
    player.PlayUntil([this] { return IsShown("finishDiscard"); });
    Picture(SceneNames::GamePlay, "discarded");
    player.PlayToTheEnd();
    TapWhenReady("endDialog/mainMenu");
    Picture("firstNameDialog");
    Tap("firstNameDialog/confirm");
    Picture("referralDialog");
}

TEST_F(Tour, WonMatch) {
    Server().GetMatches().script = {
        .deals = {WinningDeal(), WinningDeal()}, .seat = 0, .bidding = BotBidding::Pass, .handCount = 2};
    ArriveAsRegular();
    SitDownInLeague(*this, 3);
    Picture("biddingDialog");
    TablePlayer player(*this);
    // The score table between the two hands would be closed by the player before it could be
    // pictured, so that habit is off at first.
    player.habits = {.bidsUpTo = 100, .closesScoreTable = false};
    player.PlayUntil([this] { return IsShown("scoreTable"); });
    Picture("scoreTable");
    // From here the player closes the score table again, or the second hand would not be reached.
    // The other habits stay as set above.
    player.habits.closesScoreTable = true;
    player.PlayToTheEnd();
    Picture("endDialog", "won", 1.3s);
    RunFor(5s);
    Tap("showScores");
    Picture("scoreTable", "final");
}

TEST_F(Tour, LostMatch) {
    Server().GetMatches().script = {.dealer = 0, .seat = 0, .bidding = BotBidding::Outbid, .handCount = 1};
    ArriveAsRegular();
    SitDownInLeague(*this, 2);
    Picture("biddingDialog", "jokers");
    Tap("biddingDialog/korvel");

    TablePlayer player(*this);
    player.PlayUntil([] { return OpenTable->GameManager->IsDiscarding(); });
    Picture(SceneNames::GamePlay, "full-hand");
    player.PlayUntil([] { return IsOwnTurnAfter(4, 2); });
    Picture(SceneNames::GamePlay);

    const int room = Server().GetMatches().TableOf(OwnAccount().id)->roomId;
    // The match stands still while the panels are opened, bought from and pictured; otherwise
    // turns would pass meanwhile. It has to be resumed before PlayToTheEnd, which needs the other
    // seats to move.
    Server().GetMatches().SetPaused(room, true);
    Tap("messageButton");
    Picture("messagePanel");
    Tap("pack3");
    Picture("messagePanel", "locked");
    Tap("buyPack");
    TapWhenReady("message17");
    Tap("emojiButton");
    Picture("emojiPanel", "locked");
    Tap("rent");
    // The offer must be gone first, as this picture shows the panel unlocked, beside the "locked"
    // one above.
    WaitUntilGone("emojiPanel/offer");
    Picture("emojiPanel");
    Tap("emoji7");
    Tap("seat2/gift");
    Picture("giftPanel");
    Tap("gift1-3");
    Picture(SceneNames::GamePlay, "chatting", 1.8s);
    Server().GetMatches().SetPaused(room, false);

    player.PlayToTheEnd();
    Picture("endDialog", "lost", 1s);
    Tap("freeCoinVideo");
    // The expected text is built from the client's own string table, with 100 as the value, so the
    // check holds in whichever language the view has.
    const std::string reward =
        GetLocalizedString("toast_video_ad_reward_received_string_value", LocalizeTableName::toast_message, {100});
    RunUntil([&] { return ShowsText(reward); }, 10s);
    Picture("endDialog", "video-taken", 1s);
    Tap("endDialog/mainMenu");
    WaitForScene(SceneNames::MainMenu);
    // The copy closes the client, so it can only be the last step of a tour.
    KeepDataFolder();
}

TEST_F(Tour, Interruptions) {
    Server().GetMatches().script = {.dealer = 0, .seat = 1};
    ArriveAsRegular();
    SitDownToPractise(*this);
    // This player exists for one statement only. Afterwards nobody plays the player's cards, and
    // the turn stays open while the menu and the dialog are pictured.
    TablePlayer(*this).PlayUntil([] { return IsOwnTurnAfter(0, 0); });
    Tap("menuButton");
    Picture(SceneNames::GamePlay, "menu", 1.5s);
    Tap("menu/leave");
    Picture("leaveDialog");
    Tap("leaveDialog/stay");

    Network().SetOnline(false);
    Picture("retryToConnect");
    Picture("connectionLost");
    // The table is closed while the player is offline, so that the return finds no match to
    // resume. Closed earlier, the client would have heard of it over its connection.
    Server().GetMatches().Close(Server().GetMatches().TableOf(OwnAccount().id)->roomId);
    Network().SetOnline(true);
    Tap("connectAgain");
    Picture("incompleteGame");
    Tap("notFoundToMenu");

    // The fault is added only now, because the first table of this tour needed its start to
    // arrive.
    Server().GetScript().faults.push_back({.command = "startGame", .times = 100, .copies = 0});
    SitDownToPractise(*this);
    Picture("notJoined");
}

// A server that refuses the tries to resume a table is named in the lost dialog.
TEST_F(Tour, RefusedAtTheTable) {
    ArriveAsRegular();
    SitDownToPractise(*this);
    // The refusal is set before the cut. The other way round, the client might be back at the
    // table before it is refused.
    Network().Refuse(platform::Link::Refusal::Certificate);
    Network().Cut();
    Picture("connectionLost", "refused");
    Network().Refuse(platform::Link::Refusal::None);
}

TEST_F(Tour, WatchedMatch) {
    standin::Matches& matches = Server().GetMatches();
    matches.script = {.dealer = 1, .handCount = 1};
    ArriveAsRegular();
    const int room = matches.OpenBotsTable(2);
    WatchTable(*this, room);
    RunUntil([&] { return matches.TableAt(room)->highestBid > 0; });
    Picture(SceneNames::SpectatorGamePlay, "bidding");
    // Exactly 15 cards are asked for, so that the picture shows the same moment in each run. The
    // count is the server's, and the settling time below lets the watching client catch up.
    RunUntil([&] { return matches.TableAt(room)->playedCardsCount == 15; }, 5min);
    Picture(SceneNames::SpectatorGamePlay, {}, 0.6s);
    WaitFor("endDialog", 10min);
    Picture("endDialog", "watched", 1.3s);
}

}  // namespace
}  // namespace korvel
