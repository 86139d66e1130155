// Watching a bots' table, which is held against the server's at every turn.
#include <algorithm>

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "core/localization/localize.h"
#include "core/match/leagues_container.h"
#include "core/scene_names.h"
#include "core/shell/custom_scene_manager.h"
#include "core/shell/waiting_panel.h"
#include "core/statics.h"
#include "engine/audio.h"
#include "net/network_manager.h"
#include "social/chat/chat_drawer.h"
#include "standin/match/guest.h"
#include "standin/match/watchers.h"
#include "standin/sessions.h"
#include "support/journeys.h"
#include "table/open_table.h"
#include "table/watched/spectator_game_manager.h"
#include "table/watched/spectator_ui_manager.h"

namespace korvel {
namespace {

using realtime::DataObject;
using standin::CardMode;
using standin::Phase;
using testing::ElementsAreArray;
using testing::UnorderedElementsAreArray;

constexpr char kReply[] = "SpectatorGamePlayResponseHandler";

class WatchedTable : public testing::Test, protected Game {
protected:
    WatchedTable() {
        // One hand is 48 played cards, so a match ends after 48 by default. Tests that need a
        // second hand raise handCount before they open the table.
        script = {.dealer = 2, .handCount = 1, .targetScore = 2000};
        Server().GetScript().observer = [this](const standin::Message& message) {
            if (message.command == "SpectatorGamePlayRequestHandler") requests.push_back(message.params);
        };
    }

    static SpectatorGameManager& Table() { return *korvel::OpenTable->SpectatorGameManager; }
    // Takes the server's state anew at each call, so a check that reads several fields keeps one
    // copy. A room must be open, as value() throws on an empty optional.
    standin::TableState Truth() { return matches.TableAt(room).value(); }
    void OpenTable() { room = matches.OpenBotsTable(LeagueItem::PRACTICAL); }
    void Tell(const char* cmd, DataObject reply = {}) { Server().Send(id, kReply, reply.Put("cmd", cmd)); }
    void Inject(standin::Fault fault) { Server().GetScript().faults.push_back(std::move(fault)); }
    auto CountRequests(std::string_view cmd) const {
        return std::ranges::count(requests, cmd, [](const DataObject& sent) { return sent.GetString("cmd"); });
    }

    // Loses the message of the play that brings the count to the given number: LosePlay(8) drops
    // the last card of the second trick. The number is captured by value because the condition
    // runs long after this method has returned.
    void LosePlay(int count) {
        Inject({.command = "playCard",
                .when = [=](const auto& message) { return message.params.GetInt("playedCardsCount") == count; },
                .copies = 0});
    }

    // Leaves the table paused and laid out.
    void JoinAt(Phase phase, int played = 0) {
        // The bots play unwatched until phase and card count both match, and the pause comes
        // before the watch, so the client loads a table that stands still. Script settings and
        // faults that concern the way to that point must be in place before this call.
        OpenTable();
        RunUntil([&] { return Truth().phase == phase && Truth().playedCardsCount == played; }, 10min);
        matches.SetPaused(room, true);
        WatchTable(*this, room);
        RunFor(standin::Watchers::kLoadingTime + 0.5s);
    }

    // The server stops as soon as the count is reached. The 12 seconds after that belong to the
    // client, which may still be showing cards and filing tricks that the server has long
    // finished.
    void PlayOnTo(int played) {
        matches.SetPaused(room, false);
        RunUntil([&] { return Truth().playedCardsCount == played; }, 10min);
        matches.SetPaused(room, true);
        RunFor(12s);
    }

    static std::vector<int> Ids(const std::vector<Ref<Card>>& cards) {
        std::vector<int> ids;
        for (const auto& card : cards) ids.push_back(card->id);
        return ids;
    }

    // One player from either team is enough, since the sum reaches 13 at a hand's end: twelve
    // tricks from 48 played cards and one for the hakem's discards.
    static int TricksFiled() {
        return Table().PlayerAt(PlayerType::Player1).TrickWinCount +
               Table().PlayerAt(PlayerType::Player2).TrickWinCount;
    }

    // Call it when the client has had time to catch up, as it compares at once and waits for
    // nothing. Hands may lie in any order, but the trick must show its cards in the order in which
    // they were played.
    void ExpectTheServersTable() {
        const standin::TableState truth = Truth();
        SCOPED_TRACE(testing::Message() << "after " << truth.playedCardsCount << " cards");
        for (int seat = 0; seat < kSeatCount; ++seat) {
            const Player& player = Table().PlayerAt(SeatAt(seat));
            EXPECT_THAT(Ids(player.cards()), UnorderedElementsAreArray(truth.hands[seat]));
            EXPECT_EQ(player.isTurn, truth.phase == Phase::Playing && truth.turn == seat);
            for (const auto& card : player.cards()) EXPECT_TRUE(card->node().Get<bool>("faceUp"));
        }
        EXPECT_THAT(Ids(Table().CardsOnGround), ElementsAreArray(truth.trick));
        // Before there is a hakem the server's value is empty, and -1 stands in as the seat.
        EXPECT_EQ(Table().Hakem, SeatAt(truth.hakem.value_or(-1)));
        EXPECT_EQ(static_cast<int>(Table().tarvo), static_cast<int>(truth.tarvo));
        // The discards count as the first trick once they are filed. With 35 cards played, 35 % 48
        // / 4 gives 8 full tricks, so 9 are expected. The remainder starts the count over in a
        // second hand: 50 played cards give 2 / 4 = 0, so 1.
        EXPECT_EQ(TricksFiled(), truth.phase >= Phase::Filing ? 1 + truth.playedCardsCount % 48 / 4 : 0);
        EXPECT_EQ(Table().Screen().scoreInfoPanelManager->Player1TeamSumScore, truth.totals[0]);

        // By a trick's last turn the chips of the one before have reached the box.
        if (truth.trick.size() != 3 || TricksFiled() < 2) return;
        for (const int team : {0, 1}) {
            EXPECT_EQ(std::stoi(TextOf(team == 0 ? "mainTeamScore" : "otherTeamScore")), truth.points[team]);
        }
    }

    // Returns how many turns were compared.
    int WatchToTheEnd() {
        // Sets the table going and compares it whenever a turn begins, up to the winner, then
        // checks the result. It starts with nobody on turn, so a turn that is already running when
        // it is called is compared and counted too.
        matches.SetPaused(room, false);
        int turns = 0;
        PlayerType onTurn = PlayerType::None;
        const auto compareEachTurn = [&] {
            const auto& players = Table().Cards().players;
            const auto player = std::ranges::find_if(players, &Player::isTurn);
            const PlayerType seat = player == players.end() ? PlayerType::None : player->playerType;
            // The condition runs again and again during one turn, and the exchange lets just the
            // first run compare. While nobody is on turn the stored seat goes back to None, so a
            // player who ends a trick and leads the next counts twice.
            if (std::exchange(onTurn, seat) != seat && seat != PlayerType::None) {
                ExpectTheServersTable();
                ++turns;
            }
            // A failed comparison ends the watch, so one difference is not reported again at each
            // later turn.
            return HasFailure() || Table().Screen().Winner != PlayerType::None;
        };
        RunUntil(compareEachTurn, 20min);
        ExpectTheServersResult();
        return turns;
    }

    void ExpectTheServersResult() {
        const standin::TableState truth = Truth();
        EXPECT_EQ(TextOf("endDialog/team0/total"), std::to_string(truth.totals[0]));
        EXPECT_EQ(TextOf("endDialog/team1/total"), std::to_string(truth.totals[1]));
        EXPECT_EQ(IsPlayer1Team(Table().Screen().Winner), truth.winningTeam == 0);
        // The score panel holds one record for every hand that was played.
        EXPECT_EQ(Table().Screen().scoreInfoPanelManager->roundScoreInfoRecordCount(), truth.handNumber);
        EXPECT_EQ(TricksFiled(), 13);
    }

    void RunWithGuestsUntil(const std::function<bool()>& condition) {
        const auto pumpFirst = [&] {
            // Guests have clients of their own, whose events are processed here before the
            // condition is looked at. A wait with plain RunUntil would leave a guest's client
            // without this.
            for (auto& guest : _guests) guest.client.ProcessEvents();
            return condition();
        };
        RunUntil(pumpFirst, 20min);
    }

    standin::Guest& AddGuest() {
        standin::Guest& guest = _guests.emplace_back(Network(), Server());
        // The guest is handed out once its client knows its own user, so the caller can send or
        // search straight away.
        RunWithGuestsUntil([&] { return guest.client.MySelf() != nullptr; });
        return guest;
    }

    void AddWatchers(int count) {
        while (count-- > 0) {
            AddGuest().client.SendExtension("SpectatorGamePlayRequestHandler",
                                            {{"cmd", "JoinSpectatorRoom"}, {"roomId", room}});
        }
        RunFor(1s);
    }

    // The waiting panel is put up first, as a real ask would have it. The main menu's button can
    // be touched afterwards only if the refusal has taken the panel down again.
    void ExpectRefusal(std::string_view toastKey) {
        WaitingPanel::DisplayWaitingDialog(true);
        NetworkManager::Instance()->JoinSpectatorRoom(room);
        ExpectToastAndMenu(toastKey);
    }

    void ExpectToastAndMenu(std::string_view toastKey) {
        RunFor(1s);
        EXPECT_TRUE(ShowsText(GetLocalizedString(toastKey, LocalizeTableName::toast_message)));
        EXPECT_TRUE(CanTouch("practice"));
    }

    // These members are initialised in this order and before the constructor's body: the account
    // signs up first, and script refers into matches, so it must stay below it. The body can then
    // fill in the script.
    const int id = SignUpAsRegular(*this);
    standin::Matches& matches = Server().GetMatches();
    standin::MatchScript& script = matches.script;
    // Stays 0 until a table is opened, and 0 serves as a room that does not exist.
    int room = 0;
    std::vector<DataObject> requests;

private:
    // A list keeps its elements in place, so the references that AddGuest returns stay valid when
    // more guests join.
    std::list<standin::Guest> _guests;
};

// A point at which a watcher comes in: the phase, the cards played by then over the whole match,
// and the number of hands the match has.
struct Moment {
    const char* name;
    Phase phase;
    int played = 0;
    int hands = 1;
};

class Joining : public WatchedTable, public testing::WithParamInterface<std::tuple<Moment, CardMode>> {};

TEST_P(Joining, ShowsTheServersTableToTheEndDialog) {
    const auto& [moment, mode] = GetParam();
    script.mode = mode;
    script.shuffle = standin::Shuffle::Korvel;
    script.handCount = moment.hands;
    JoinAt(moment.phase, moment.played);
    // Between two hands there is nothing to compare yet: the whole deck lies in the pile and a
    // hint is shown. At the other moments the cards are dealt and the pile is empty.
    if (moment.phase == Phase::Waiting) {
        EXPECT_EQ(Table().Cards().cardsPile->CardsCount(), std::ssize(Table().Cards().Cards));
        EXPECT_TRUE(IsShown("hint"));
    } else {
        ExpectTheServersTable();
        EXPECT_EQ(Table().Cards().cardsPile->CardsCount(), 0);
        EXPECT_EQ(IsShown("bidBubble"), moment.phase <= Phase::Bidding);
    }

    const int turns = WatchToTheEnd();
    // Every card still to be played is one compared turn. In a match of two hands, coming in after
    // 35 cards leaves 96 - 35 = 61 turns.
    EXPECT_EQ(turns, Truth().playedCardsCount - moment.played);
    // No message was lost, so the client has no reason to ask for a trick again.
    EXPECT_EQ(CountRequests("GetLastTrickData"), 0);
}

INSTANTIATE_TEST_SUITE_P(
    , Joining,
    testing::Combine(testing::Values(Moment{"Deal", Phase::Dealing}, Moment{"Bidding", Phase::Bidding},
                                     Moment{"Discards", Phase::Discarding}, Moment{"Filing", Phase::Filing},
                                     Moment{"MidTrick", Phase::Playing, 35, 2},
                                     Moment{"BetweenHands", Phase::Waiting, 48, 2}),
                     testing::Values(CardMode::Standard, CardMode::Joker)),
    [](const auto& info) {
        // Gives names such as "MidTrick" and "MidTrickJoker", which keeps all pairs of moment and
        // mode apart.
        return std::string(std::get<0>(info.param).name) + (std::get<1>(info.param) == CardMode::Joker ? "Joker" : "");
    });

TEST_F(WatchedTable, BetweenHandsTheDeckIsGatheredBeforeTheTableWaitsForTheNextHand) {
    script.handCount = 2;
    OpenTable();
    RunUntil([&] { return Truth().phase == Phase::Waiting; }, 10min);
    matches.SetPaused(room, true);
    WatchTable(*this, room);
    // Waits for the loaded cards and not for a fixed time, because the time from here to the hint
    // is what gets measured.
    RunUntil([] { return korvel::OpenTable->SpectatorGameManager && Table().Cards().AreCardsLoaded(); }, 10s);
    const Seconds loaded = Time::Now();
    const std::string waiting = GetLocalizedString("hint", LocalizeTableName::gameplay, {HintMode::WaitingForHand});
    RunUntil([&] { return IsShown("hint") && TextOf("hint") == waiting; }, 5s);
    // The hint may appear only after the deck has had time to move to the pile, so the gap must be
    // longer than one move.
    EXPECT_GT(Time::Now() - loaded, CardsPile::moveDuration);
    EXPECT_EQ(Table().Cards().cardsPile->CardsCount(), std::ssize(Table().Cards().Cards));

    matches.SetPaused(room, false);
    RunUntil([&] { return Truth().phase == Phase::Bidding; }, 1min);
    matches.SetPaused(room, true);
    RunFor(5s);
    ExpectTheServersTable();
}

TEST_F(WatchedTable, KeepsUpWithAPersonWhoWaitsForNobody) {
    script.handCount = 2;
    // The bots pass and the person wants to be hakem, so the bidding is left to the person.
    script.bidding = standin::BotBidding::Pass;
    standin::Guest& person = AddGuest();
    person.wantsHakem = true;
    person.Search(LeagueItem::PRACTICAL);
    // The watch begins late in the first hand, with at least 41 cards counted, and has to run
    // through the second hand at the person's pace.
    RunWithGuestsUntil([&] { return person.lastCount >= 41; });
    // The search chose this table, not OpenTable, so its room must be looked up before the watch
    // and before Truth can be used.
    room = matches.TableOf(person.account.id)->roomId;
    NetworkManager::Instance()->JoinSpectatorRoom(room);
    RunWithGuestsUntil(
        [] { return korvel::OpenTable->SpectatorGameManager && Table().Screen().Winner != PlayerType::None; });

    ExpectTheServersResult();
    EXPECT_EQ(TextOf(fmt::format("seat{}/name", person.seat)), person.account.name);
    for (const Player& player : Table().Cards().players) EXPECT_EQ(player.cardHand->CardsCount(), 0);
    EXPECT_EQ(CountRequests("GetLastTrickData"), 0);
}

TEST_F(WatchedTable, OfTwoJokersTheRedOneIsMarked) {
    script.mode = CardMode::Joker;
    standin::Cards deck{52};
    for (int card = 0; card < 52; ++card) deck.push_back(card);
    // Card 52 lies first in the deck and 53 at index 12, with 54 cards in all. The plays sent
    // below take 52 from seat 0 and 53 from seat 1.
    deck.insert(deck.begin() + 12, 53);
    script.deals = {standin::Deal::From(deck)};
    JoinAt(Phase::Filing);
    // The server's table is paused, so the tarvo and the two plays are sent to the watcher by
    // hand. The joker 52 comes first and must lose its mark when 53 is played.
    Server().Send(id, "setTarvo", {{"tarvo", 3}});
    for (const int seat : {0, 1}) Server().Send(id, "playCard", {{"playerId", seat}, {"cardId", 52 + seat}});
    RunFor(1s);
    EXPECT_FALSE(Find("Card_BLACK_JOKER_52")->Get<bool>("highestCardOuter"));
    EXPECT_TRUE(Find("Card_RED_JOKER_53")->Get<bool>("highestCardOuter"));
}

TEST_F(WatchedTable, AMissedCardIsPutAwayAndAWaitingLeadStays) {
    JoinAt(Phase::Playing, 4);
    // Four cards are one finished trick, so cards 5 to 8 are the second. Without the sixth it
    // stays at three cards and cannot end by its count.
    LosePlay(6);
    // The next lead comes while the short trick still lies on the table.
    Inject({.command = "playCard",
            .when = [](const auto& message) { return message.params.GetInt("playedCardsCount") == 8; },
            .delay = 3s});
    // The ninth card is the lead of the third trick, the one that must still lie on the table when
    // the short trick has been put away.
    PlayOnTo(9);
    ExpectTheServersTable();
    EXPECT_EQ(CountRequests("GetLastTrickData"), 1);
    EXPECT_EQ(requests.back().GetInt("round"), 1);
    EXPECT_EQ(requests.back().GetInt("trick"), 2);

    // An answer that names the waiting lead as part of the last trick must not take it away. After
    // nine plays the server's trick holds just that one card, and it has to stay on its owner's
    // place.
    Tell("GetLastTrickData", {{"lastTrickWinner", 0}, {"lastTrickCards", Truth().trick}});
    RunFor(1s);
    const auto lead = Table().CardsOnGround.at(0);
    EXPECT_EQ(lead->Pile(), Table().Cards().PlayedCardPlaceHolders[IndexOf(lead->owner)]);
    WatchToTheEnd();
}

TEST_F(WatchedTable, ARepeatedCardEndsNoTurnAndNoTrick) {
    JoinAt(Phase::Playing, 38);
    // All ten plays left of the 48 arrive twice. A copy taken for a new play would end a turn or
    // fill a trick, and the count of ten turns below would not hold.
    Inject({.command = "playCard", .times = 10, .copies = 2});
    EXPECT_EQ(WatchToTheEnd(), 10);
}

// A watcher hears the prize at the end whichever team won; the live table plays it only for the player's own win.
TEST_F(WatchedTable, TheEndPanelPlaysThePrize) {
    // Only the last trick is still to come, which keeps the way to the end panel short.
    JoinAt(Phase::Playing, 44);
    std::vector<std::string> played;
    Object listener;
    Audio().Played.Add(listener, [&](const std::string& clip) { played.push_back(clip); });
    WatchToTheEnd();
    RunFor(2s);
    EXPECT_THAT(played, testing::Contains(testing::HasSubstr("prize")));
}

TEST_F(WatchedTable, AGatheredTrickRestsAlsoWithoutScoreEffects) {
    Statics->ScoreVFXIsActive = false;
    JoinAt(Phase::Playing, 3);
    matches.SetPaused(room, false);
    RunUntil([&] { return Table().CardsOnGround.size() == 4; });
    // The one trick filed so far is the discards. The four played cards must still lie there after
    // 2.3 seconds and be filed by 3 seconds, also with the score effects off.
    RunFor(2.3s);
    EXPECT_EQ(TricksFiled(), 1);
    RunFor(0.7s);
    EXPECT_EQ(TricksFiled(), 2);
}

TEST_F(WatchedTable, ATrickWhoseEndWasMissedGivesWayToTheNext) {
    JoinAt(Phase::Playing, 4);
    // Play 8 is the last of the second trick, so nothing tells the client that this trick is full.
    // The third one, cards 9 to 12, must still find its places free and leave them empty.
    LosePlay(8);
    PlayOnTo(12);
    for (const auto& place : Table().Cards().PlayedCardPlaceHolders) EXPECT_EQ(place->CardsCount(), 0);
}

TEST_F(WatchedTable, AWholeHandInOneBurstAndWithoutItsTarvoIsShownInOrderAndCollectedOnce) {
    JoinAt(Phase::Bidding);
    std::vector<standin::Message> held;
    // Takes the place of the fixture's observer, so requests are not recorded from here on. It
    // keeps everything sent to the client, including the messages that the faults below hold back
    // from it.
    Server().GetScript().observer = [&](const standin::Message& message) {
        if (message.direction == standin::Direction::ToClient) held.push_back(message);
    };
    for (const char* command : {"setHakem", "updateHakemHand", "finishHakemCardBacking", "HakemGetFirstTrickRequest",
                                "setTarvo", "playCard", "endGame"}) {
        Inject({.command = command, .times = 100, .copies = 0});
    }
    PlayOnTo(48);
    // Clearing the script removes the faults, which would swallow the messages again, and the
    // observer, which would add to the list while the loop below walks through it.
    Server().GetScript() = {};
    for (const auto& message : held) {
        if (message.command != "setTarvo") Server().Send(id, message.command, message.params);
    }

    WaitFor("endDialog");
    EXPECT_EQ(TricksFiled(), 13);
    // Thirteen piles of four are the whole deck of 52. A trick collected twice, or a card left in
    // a hand, would give a pile of another size.
    EXPECT_TRUE(
        std::ranges::all_of(Table().Cards().Cards, [](const auto& card) { return card->Pile()->CardsCount() == 4; }));
}

TEST_F(WatchedTable, DiscardsThatWereNeverShownTakeNoTrickForTheHakem) {
    // The message that shows the discards is lost, and it has to be lost before the table gets
    // that far.
    Inject({.command = "finishHakemCardBacking", .copies = 0});
    JoinAt(Phase::Bidding);
    PlayOnTo(5);
    // Five plays are one full trick and a lead. Had the discards been filed as well there would be
    // 2, so the single trick must belong to the player who leads now.
    EXPECT_EQ(TricksFiled(), 1);
    EXPECT_EQ(Table().PlayerAt(Table().CardsOnGround.at(0)->owner).TrickWinCount, 1);
    EXPECT_THAT(Ids(Table().CardsOnGround), ElementsAreArray(Truth().trick));
}

TEST_F(WatchedTable, ADealThatOvertakesTheLastHandHasItsOwnCardsAndDropsPlays) {
    script.handCount = 2;
    JoinAt(Phase::Playing, 46);
    // The last two plays of the first hand are held back for 13 seconds, so the next hand's deal
    // reaches the client before them.
    Inject({.command = "playCard", .times = 2, .delay = 13s});
    matches.SetPaused(room, false);
    RunUntil([&] { return Truth().phase == Phase::Dealing; });
    RunFor(1s);
    // A play that arrives during the deal is dropped, although its card is in seat 0's new hand.
    // Otherwise that hand would be a card short in the comparison below.
    Server().Send(id, "playCard", {{"playerId", 0}, {"cardId", Truth().hands[0].front()}});
    RunUntil([&] { return Truth().phase == Phase::Bidding; });
    ExpectTheServersTable();
    EXPECT_EQ(Table().CurrentStage(), TableCore::Stage::Bidding);
}

TEST_F(WatchedTable, ShowsWhatItsOwnPlayersSayAndHowManyWatch) {
    JoinAt(Phase::Playing, 2);
    const auto say = [&](int roomId, DataObject message) {
        Tell("MainGamePlayMessages", message.Put("roomName", std::to_string(roomId)));
        RunFor(2s);
    };
    const DataObject emoji{{"message", "sendEmoji"}, {"emojiIndex", 1}, {"playerTypeId", 3}};
    // The same message under another room's number must show nothing, so the number decides and
    // not the content.
    say(room + 1, emoji);
    EXPECT_FALSE(IsShown("emoji"));
    say(room, emoji);
    EXPECT_TRUE(IsShown("seat3/emoji"));
    // The gift appears at the receiver's seat 2, and a watcher gets no buttons for sending
    // messages or emojis.
    say(room, {{"message", "sendGift"}, {"giftId", 1}, {"packId", 1}, {"senderPlayerId", 0}, {"receiverPlayerId", 2}});
    EXPECT_EQ(Find("seat2/gift")->Get<std::string>("gift"), "gifts/0/1");
    EXPECT_FALSE(IsShown("seat1/gift") || IsShown("messageButton") || IsShown("emojiButton"));

    EXPECT_EQ(TextOf("spectators"), "1");
    AddWatchers(1);
    EXPECT_EQ(TextOf("spectators"), "2");
}

TEST_F(WatchedTable, TheMenuAsksBeforeLeavingAndTheBackKeyDoesNot) {
    JoinAt(Phase::Playing, 2);
    // The first pass through the menu ends with staying and the second with leaving, so this loop
    // sends one request to leave.
    for (const char* control :
         {"menuButton", "leave", "leaveDialog/stay", "menuButton", "leave", "leaveDialog/confirm"}) {
        RunFor(0.5s);
        Tap(control);
    }
    // The way back is the watch tab, with the main menu behind it.
    WaitForScene(SceneNames::FriendGame);
    RunFor(1s);
    EXPECT_TRUE(IsShown("spectatorPanel"));
    PressBack();
    WaitForScene(SceneNames::MainMenu);

    // Also before the table's data, which then finds no table.
    Inject({.command = kReply,
            .when = [](const auto& message) { return message.params.GetString("cmd") == "loadInitializeData"; },
            .delay = 3s});
    // This watch is asked for by the table's number and left by the back key while the table's
    // data is still held back. The extra second in the watch tab comes before the last checks, and
    // the server must have heard of both departures.
    NetworkManager::Instance()->JoinSpectatorRoomWithGameLogId(Truth().tableNumber);
    WaitForScene(SceneNames::SpectatorGamePlay);
    RunFor(1s);
    PressBack();
    WaitForScene(SceneNames::FriendGame);
    RunFor(1s);
    EXPECT_TRUE(IsShown("spectatorPanel"));
    EXPECT_EQ(CountRequests("LeaveSpectatorRoom"), 2);
}

// One that ends while its watch is asked says so; a finished match leaves the list of matches to watch at once.
TEST_F(WatchedTable, AWatchTooLateSaysSoAndAFinishedMatchLeavesTheList) {
    // Opened before the list looks, so that the stand-in starts no other table to watch.
    OpenTable();
    CustomSceneManager::OpenScene(SceneNames::FriendGame);
    WaitForScene(SceneNames::FriendGame);
    RunFor(1s);
    Tap("spectatorTab");
    // Reads the number at each call, so it names whichever table is open then. The second match's
    // row is therefore kept in a string before that match ends.
    const auto row = [&] { return "#" + std::to_string(Truth().tableNumber); };
    RunUntil([&] { return ShowsText(row()); });
    // The match ends while the ask is on its way.
    Inject({.command = "SpectatorGamePlayRequestHandler", .direction = standin::Direction::ToServer, .delay = 1s});
    Tap("watchables/join");
    matches.Close(room);
    RunFor(2s);
    EXPECT_TRUE(
        ShowsText(GetLocalizedString("toast_table_game_flow_ended_string_value", LocalizeTableName::toast_message)));
    EXPECT_FALSE(WaitingPanel::IsDisplayed());
    EXPECT_EQ(Scenes().ActiveName(), SceneNames::FriendGame);

    OpenTable();
    const std::string playing = row();
    RunUntil([&] { return ShowsText(playing); });
    RunUntil([&] { return Truth().phase == Phase::Over; }, 20min);
    RunFor(0.5s);
    EXPECT_FALSE(ShowsText(playing));
}

// As at the player's own table, back first closes what is open, the watchers' chat too, and then leaves at once.
TEST_F(WatchedTable, BackClosesWhatIsOpenBeforeItLeaves) {
    Statics->minLevelUsingPublicChat = 0;
    JoinAt(Phase::Playing, 2);
    const auto chat = Find("watchersChat")->Children().front()->GetComponent<SpectatorChat>();
    ASSERT_TRUE(IsShown("watchersChat/toggle"));
    // Each of the three is opened alone, and one press of back must close it without leaving the
    // table.
    for (const char* opener : {"watchersChat/toggle", "scoresButton", "menuButton"}) {
        SCOPED_TRACE(opener);
        Tap(opener);
        RunFor(1s);
        PressBack();
        RunFor(1s);
        EXPECT_FALSE(chat->IsOpen() || IsShown("scoreTable") || IsShown("menu/leave"));
        EXPECT_EQ(CustomSceneManager::GetActiveScene(), SceneNames::SpectatorGamePlay);
    }
    // With chat and menu both open, the first back closes the menu, the second the chat, and just
    // the third leaves and tells the server.
    Tap("watchersChat/toggle");
    Tap("menuButton");
    RunFor(1s);
    PressBack();
    EXPECT_TRUE(chat->IsOpen());
    PressBack();
    RunFor(1s);
    EXPECT_FALSE(chat->IsOpen() || IsShown("menu/leave"));
    EXPECT_EQ(CountRequests("LeaveSpectatorRoom"), 0);
    PressBack();
    WaitForScene(SceneNames::FriendGame);
    EXPECT_EQ(CountRequests("LeaveSpectatorRoom"), 1);
}

// The turn clock runs for the watched table's own speed, not for the speed of the table that the player last sat at.
TEST_F(WatchedTable, TurnsLastAsLongAsTheTablesSpeedGivesItsPlayers) {
    // Stands for the speed of a table played earlier. The expected time is taken from the league's
    // own speed in the catalogue.
    Statics->GameDuration = 7s;
    JoinAt(Phase::Playing, 2);
    const standin::Catalogue& catalogue = Server().GetCatalogue();
    const Seconds turn = catalogue.GetSpeedMode(catalogue.FindLeague(LeagueItem::PRACTICAL)->speedMode).turn;
    matches.SetPaused(room, false);
    RunUntil([&] { return Truth().playedCardsCount == 3; }, 1min);
    matches.SetPaused(room, true);
    RunFor(2s);
    const auto onTurn = std::ranges::find_if(Table().Cards().players, &Player::isTurn);
    ASSERT_NE(onTurn, Table().Cards().players.end());
    const int shown = std::stoi(TextOf(fmt::format("seat{}/secondsLeft", IndexOf(onTurn->playerType))));
    // Two seconds of the turn have passed since the play, and one second either way allows for
    // rounding and for the message's way.
    EXPECT_NEAR(shown, turn.count() - 2, 1);
}

TEST_F(WatchedTable, AFullOrMissingRoomSaysSoAndFreesTheScreen) {
    ExpectRefusal("toast_table_game_flow_ended_string_value");
    OpenTable();
    // Guests fill every place, so the client's own ask is the one too many.
    AddWatchers(standin::Watchers::kCapacity);
    ExpectRefusal("toast_table_spectator_capacity_full_string_value");

    RunFor(5s);  // Toasts take turns.
    WaitingPanel::DisplayWaitingDialog(true);
    Tell("hasError");
    ExpectToastAndMenu("toast_error_occurred_string_value");
}

// The server ends the session, so that the watcher has left the table's room by the new login.
TEST_F(WatchedTable, AfterANewLoginTheWatcherIsBackInTheTablesRoom) {
    JoinAt(Phase::Playing, 2);
    // Demands exactly one membership: a watcher who was put into the room twice would fail as well
    // as one who is not back.
    const auto watches = [&] {
        const auto* watchers = Server().GetRooms().Find(room);
        return watchers && std::ranges::count(watchers->members, id) == 1;
    };
    ASSERT_TRUE(watches());
    Server().GetSessions().DisconnectUser(Server().UserIdOf(id), realtime::DisconnectReason::Unknown, "lost");
    ASSERT_FALSE(watches());
    RunUntil([&] { return watches() && !IsShown("retryToConnect"); }, 1min);
    RunFor(standin::Watchers::kLoadingTime + 0.5s);
    EXPECT_EQ(Scenes().ActiveName(), SceneNames::SpectatorGamePlay);
    EXPECT_FALSE(ShowsText(GetLocalizedString("toast_error_occurred_string_value", LocalizeTableName::toast_message)));
    EXPECT_EQ(TextOf("spectators"), "1");
    PlayOnTo(9);
    ExpectTheServersTable();

    // A table gone meanwhile turns the watcher away, and the watcher is told so.
    Server().GetSessions().DisconnectUser(Server().UserIdOf(id), realtime::DisconnectReason::Unknown, "lost");
    // The table closes while the watcher is still logged out, so the way back in finds no room.
    matches.Close(room);
    WaitFor("notFoundToMenu", 1min);
    Tap("notFoundToMenu");
    WaitForScene(SceneNames::MainMenu);
}

// The ask for the way back in, or its answer, can go with the next cut: the session that comes back asks again.
TEST_F(WatchedTable, AWayBackInLostWithTheLinkIsAskedForAgain) {
    JoinAt(Phase::Playing, 2);
    const auto watches = [&] {
        const auto* watchers = Server().GetRooms().Find(room);
        return watchers && std::ranges::count(watchers->members, id) == 1;
    };
    Server().GetSessions().DisconnectUser(Server().UserIdOf(id), realtime::DisconnectReason::Unknown, "lost");
    const auto asksAgain = [] {
        return korvel::OpenTable->SpectatorGameManager && korvel::OpenTable->SpectatorGameManager->IsJoiningAgain();
    };
    // Stops at the moment when the client has asked for its way back and has no answer yet, so
    // that the cut falls into that gap.
    RunUntil(asksAgain, 1min);
    Network().Cut(3s);
    RunUntil([&] { return watches() && !IsShown("retryToConnect"); }, 1min);
    RunFor(standin::Watchers::kLoadingTime + 0.5s);
    EXPECT_EQ(Scenes().ActiveName(), SceneNames::SpectatorGamePlay);
    EXPECT_FALSE(WaitingPanel::IsDisplayed());
    PlayOnTo(9);
    ExpectTheServersTable();
}

// A resumed session brings back the rooms that it is still in, and nothing of what was said to it while its link was
// down. A match that ended meanwhile took its watchers' room with it: left there, the watcher would watch a table that
// plays no more, whose chat lets nobody in, for as long as the finished match lingers on the server.
TEST_F(WatchedTable, AMatchThatEndsWhileTheLinkIsDownTurnsTheResumedWatcherAway) {
    // One card is left, so the match can end within the three seconds for which the link is down.
    JoinAt(Phase::Playing, 47);
    const int session = Server().UserIdOf(id);
    Network().Cut(3s);
    matches.SetPaused(room, false);
    RunUntil([&] { return Truth().phase == Phase::Over; }, 1min);
    WaitFor("notFoundToMenu", 30s);
    // The same user id shows that the session was resumed. With a new login this would go through
    // the other way back, which has its own test.
    EXPECT_EQ(Server().UserIdOf(id), session) << "the session was not resumed";
    const std::string ended =
        GetLocalizedString("toast_table_game_flow_ended_string_value", LocalizeTableName::toast_message);
    EXPECT_TRUE(ShowsText(ended));

    // Turned away, the watcher asks no more: another cut brings no second telling.
    RunUntil([&] { return !ShowsText(ended); }, 15s);
    Network().Cut(1s);
    // A toast shows for a while and goes, so one look at the end could miss it. Looking every
    // second catches it.
    for (int second = 0; second < 10; ++second) {
        RunFor(1s);
        EXPECT_FALSE(ShowsText(ended)) << second;
    }
    Tap("notFoundToMenu");
    WaitForScene(SceneNames::MainMenu);
}

TEST_F(WatchedTable, ARemovedRoomLeadsBackToTheMenuUnlessItsMatchIsOver) {
    const auto goBack = [&](std::string_view button) {
        RunFor(1s);
        Tap(button);
        WaitForScene(SceneNames::MainMenu);
    };
    JoinAt(Phase::Bidding);
    matches.Close(room);
    goBack("notFoundToMenu");

    OpenTable();
    NetworkManager::Instance()->JoinSpectatorRoom(room);
    // The first request came from JoinAt. The room closes as soon as the second is sent, before
    // the table has been shown.
    RunUntil([&] { return CountRequests("JoinSpectatorRoom") == 2; });
    matches.Close(room);
    goBack("notFoundToMenu");

    JoinAt(Phase::Bidding);
    matches.Close(room);
    WaitFor("notFoundToMenu");
    // The back key leads to the watch tab, unlike the button, which leads to the main menu.
    PressBack();
    WaitForScene(SceneNames::FriendGame);

    JoinAt(Phase::Playing, 46);
    WatchToTheEnd();
    // With the match over, closing the room must not cover the end dialog, whose own button still
    // has to work.
    matches.Close(room);
    goBack("endDialog/mainMenu");
}

}  // namespace
}  // namespace korvel
