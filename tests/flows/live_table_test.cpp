// Whole matches over a sound connection.
#include "flows/live_table.h"

#include "core/scene_names.h"

namespace korvel {
namespace {

using realtime::DataObject;
using standin::CardMode;
using standin::Shuffle;

struct Variant {
    const char* name;
    CardMode mode;
    Shuffle shuffle;
    int seat;
    bool isHakem;
};

class WholeMatch : public LiveTable, public testing::WithParamInterface<Variant> {};

TEST_P(WholeMatch, EndsWithTheServersTotals) {
    script.mode = GetParam().mode;
    script.shuffle = GetParam().shuffle;
    script.seat = GetParam().seat;
    script.handCount = 2;
    if (GetParam().isHakem) WinEveryBidding();

    SitDownToPractise(*this);
    PlayUntil(Stage::Playing);
    // Player1 is the local player whatever the server seat. Without WinEveryBidding the bots
    // outbid the player, so the role must go to another.
    EXPECT_EQ(Table().Hakem == PlayerType::Player1, GetParam().isHakem);
    FinishMatch();

    // Nothing was lost, so nothing is asked for twice and no clock runs out.
    const auto hands = static_cast<std::size_t>(Truth().handNumber);
    // The player has 12 cards to play in a hand, so two hands make 24 requests, and a single
    // resend would break the count.
    EXPECT_EQ(Sent(ToServer, "playCard").size(), 12 * hands);
    EXPECT_EQ(Sent(ToServer, "startGameAfterDealing").size(), hands);
    EXPECT_EQ(Sent(ToServer, "getGroundStatus").size(), hands);
    for (const char* command : {"timeOut", "tarvoAndHakem", "GetFinishRoundData"}) {
        EXPECT_THAT(Sent(ToServer, command), testing::IsEmpty()) << command;
    }

    const bool won = IsPlayer1Team(Table().Screen().Winner);
    for (const char* event : {"first_Offline_Game", "clickGame", won ? "user_Win_Game" : "user_Lose_Game"}) {
        EXPECT_THAT(Fakes().analytics.events, testing::Contains(testing::HasSubstr(event)).Times(1));
    }

    RunFor(1s);
    Tap("endDialog/mainMenu");
    WaitForScene(SceneNames::MainMenu);
}

// Each seat occurs once, and each card mode both with and without the hakem's role. The names end
// up in the tests' names, so they must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(, WholeMatch,
                         testing::Values(Variant{"Standard", CardMode::Standard, Shuffle::Normal, 0, false},
                                         Variant{"StandardAsHakem", CardMode::Standard, Shuffle::Korvel, 1, true},
                                         Variant{"Joker", CardMode::Joker, Shuffle::Korvel, 2, false},
                                         Variant{"JokerAsHakem", CardMode::Joker, Shuffle::Normal, 3, true}),
                         [](const auto& info) { return info.param.name; });

TEST_F(LiveTable, TheServerMovesForAPlayerWhoLetsEveryClockRunOut) {
    // The bots pass, so the dealer's time-out is a forced bid.
    script.bidding = standin::BotBidding::Pass;
    // The forced bid then falls to the player, who becomes the hakem without bidding, so the clock
    // for the discards is reached too.
    script.dealer = script.seat;
    player.habits = {.bids = false, .discards = false, .plays = false};
    SitDownToPractise(*this);
    PlayUntilDiscarding();
    EXPECT_FALSE(IsShown("biddingDialog"));
    PlayUntilOwnTurn();
    EXPECT_FALSE(IsShown("finger"));

    // A card that is still in the air goes back to the hand.
    RunFor(1s);
    Press(GripOf(&Own().cards().front()->node()));
    // The card is held out on the table while the clock runs out. What then lands on the ground is
    // the server's move, and the late release must not send a second one.
    Move({});
    PlayUntil([] { return !Table().CardsOnGround.empty(); });
    Release({});
    EXPECT_TRUE(std::ranges::none_of(Table().Cards().Cards, [](const auto& card) { return card->isDragging(); }));
    EXPECT_THAT(Sent(ToServer, "playCard"), testing::IsEmpty());
    // Counted from the start of the match, so the forced bid and discards have sent no timeOut.
    // ASSERT, because front() needs an element.
    ASSERT_EQ(Sent(ToServer, "timeOut").size(), 1u);
    EXPECT_EQ(Sent(ToServer, "timeOut").front().GetInt("playerId"), script.seat);

    player.habits.plays = true;
    FinishMatch();
}

TEST_F(LiveTable, ACardIsPlayedOnlyOnTurnInSuitAndAboveTheHand) {
    UsePointer(Pointer::Finger);
    SitDownToPractise(*this);
    // True if the card ends where it lay and no playCard was sent. The first second lets the hand
    // settle, since a position taken in flight would not match.
    const auto comesBack = [&](Ref<Card> card, Vec2 to) {
        RunFor(1s);
        const Vec2 place = card->node().WorldPosition();
        const auto sent = Sent(ToServer, "playCard").size();
        Drag(&card->node(), to);
        RunFor(0.6s);
        return card->node().WorldPosition() == place && Sent(ToServer, "playCard").size() == sent;
    };
    // Asks the server, not the table, what is legal. An empty Ref means that there is no such
    // card, which lets the wait below look for a turn with a forbidden one.
    const auto find = [&](bool legal) -> Ref<Card> {
        for (const auto& card : Own().cards()) {
            if (standin::Contains(Truth().legalCards, card->id) == legal) return card;
        }
        return {};
    };

    PlayUntil(Stage::Bidding);
    EXPECT_TRUE(comesBack(Own().cards().front(), {}));

    PlayUntil([&] { return Own().isTurn && find(false); });
    EXPECT_TRUE(comesBack(find(false), {}));
    EXPECT_TRUE(IsShown("notAllowed"));
    EXPECT_GT(find(false)->node().Get<float>("dim"), 0);
    EXPECT_EQ(find(true)->node().Get<float>("dim"), 0);
    EXPECT_TRUE(comesBack(find(true), {3, -7}));
    // Comes last because it ends the turn. The height of the drop decides: a legal card came back
    // from y -7 and is taken at y -3, though far off the middle.
    EXPECT_FALSE(comesBack(find(true), {-4.5f, -3}));
}

TEST_F(LiveTable, TheHakemLaysNoMoreThanTheGroundAndTakesBackOnlyTheLast) {
    WinEveryBidding();
    SitDownToPractise(*this);
    PlayUntilDiscarding();
    const auto hand = Own().cards();
    for (int i = 0; i < 5; ++i) {
        // The button needs four laid cards, so it first shows at i = 4, before the fifth card is
        // tried.
        EXPECT_EQ(IsShown("finishDiscard"), i == 4);
        player.DragToTable(hand[i]);
        RunFor(0.6s);
    }
    Tap(&hand[0]->node());
    // 16 cards less the four laid: the fifth came back, and the tap on the first laid card
    // returned nothing.
    EXPECT_EQ(Own().cards().size(), 12u);

    Tap(&hand[3]->node());
    RunFor(0.6s);
    EXPECT_FALSE(IsShown("finishDiscard"));
    EXPECT_THAT(Sent(ToServer, "HakemCardBackOnGroundRequest").back().GetIntArray("hakemCardBackIds"),
                testing::ElementsAre(hand[0]->id, hand[1]->id, hand[2]->id));

    player.DragToTable(hand[9]);
    PlayUntilOwnTurn();
    EXPECT_THAT(Truth().ground, testing::UnorderedElementsAre(hand[0]->id, hand[1]->id, hand[2]->id, hand[9]->id));
}

TEST_F(LiveTable, TheSpecialGameplayLetsThePlayerLookAtAWonTrick) {
    script.handCount = 2;
    SitDownToPractise(*this);
    const auto showsOnTap = [&] {
        RunFor(1s);
        Tap("trick");
        RunFor(1s);
        return std::ranges::count_if(Table().Cards().Cards, [](const auto& card) {
            return card->Pile()->node().Name() == "trick" && card->node().template Get<bool>("faceUp");
        });
    };
    PlayUntil([] { return Own().isTurn && TricksFiled() == 4; });
    EXPECT_EQ(showsOnTap(), 0);

    Server().Send(id, "setSpecialGamePlayWithTicket", {{"isActive", true}});
    // The first hand still stands at four tricks on the player's turn, so without this wait the
    // next one would end at once, in the same hand.
    PlayUntil(Stage::Bidding);
    PlayUntil([] { return Own().isTurn && TricksFiled() == 4; });
    EXPECT_EQ(showsOnTap(), 4);
    FinishMatch();
}

TEST_F(LiveTable, ASilentTablePlaysToTheEndWithoutMessages) {
    DataObject& login = Server().GetCatalogue().loginData;
    realtime::DataArray leagues;
    for (const auto& row : login.GetArray("leaguesData")) {
        DataObject league = row.AsObject(), config = DataObject::FromJson(league.GetString("config"));
        // config is JSON text inside the league, so it is parsed, changed and written back as
        // text.
        leagues.push_back(league.Put("config", config.Put("is_silent", true).ToJson()));
    }
    login.Put("leaguesData", leagues);
    // The fixture signed up before this change, so a new login has to fetch the data.
    Restart();
    FinishLoading(*this);

    SitDownInLeague(*this, 1);
    PlayUntil([] { return TricksFiled() == 2; });
    EXPECT_FALSE(IsShown("messageButton") || IsShown("emojiButton"));
    FinishMatch();
}

TEST_F(LiveTable, APlayerWhoseTableNeverStartsCanLeaveIt) {
    Lose(ToClient, "startGame", 10);
    SitDownToPractise(*this);
    // The two waits pin the dialog between 44 and 46 seconds after sitting down.
    RunFor(44s);
    EXPECT_FALSE(IsShown("notJoined"));
    RunFor(2s);
    Tap("notJoined/confirm");
    WaitForScene(SceneNames::MainMenu);
    // Asks TableOf directly, since Truth() would throw once the table is gone.
    EXPECT_FALSE(Server().GetMatches().TableOf(id));
}

}  // namespace
}  // namespace korvel
