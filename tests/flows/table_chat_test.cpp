#include <filesystem>
#include <limits>

#include "core/data/player_data_manager.h"
#include "core/data/static_data_manager.h"
#include "core/match/game_play_player_data_controller.h"
#include "core/match/match_config.h"
#include "engine/application.h"
#include "engine/localization.h"
#include "flows/live_table.h"
#include "net/network_manager.h"
#include "standin/match/guest.h"

namespace korvel {
namespace {

using realtime::DataArray;
using realtime::DataObject;
using testing::ElementsAre;

// A part of the refusal's text, enough to find the notice for gifts and packs alike.
constexpr char kNoCoins[] = "enough coins";

// The player holds server seat 3. A second person, the neighbour, holds server seat 0, which shows as "seat1".
class TableChatFlow : public LiveTable {
protected:
    // English is chosen first because the tests compare shown texts. The pump starts before any
    // guest exists and simply finds an empty list until one arrives.
    TableChatFlow() {
        Strings().Select(kEnglish);
        Pump();
    }

    // Gifts are offered from the first card on. The table then stands still.
    void SitDown() {
        SitDownInLeague(*this, 1);
        // Waits for the screen and the server's own state both, so the pause cannot fall before
        // the suit is chosen.
        player.PlayUntil([&] { return IsShown("tarvoBox") && Truth().tarvo != standin::Suit::None; });
        Server().GetMatches().SetPaused(Truth().roomId, true);
        RunFor(4s);
    }

    // Seats both people at one table. The neighbour has to be online before the player searches,
    // and the observer has to be set before SitDown, which sends the request it waits for.
    void SitDownWithNeighbour() {
        neighbour = &Arrive();
        // The server also returns a sender's own messages, so these are left out and heard holds
        // just what came from others.
        neighbour->client.AddEventListener(realtime::EventType::PrivateMessage, [this](const realtime::Event& event) {
            if (!event.sender->isItMe) heard.emplace_back(event.message, event.data);
        });
        // The neighbour starts searching when the player's own request reaches the server, which
        // brings both searches together. Requests of other players are passed over by the check on
        // the id.
        Server().GetScript().observer = [this](const standin::Message& message) {
            if (message.command == "joinFindMatch" && message.player == id) neighbour->Search(1);
        };
        SitDown();
    }

    // Returns only once the server has the guest online, so the caller can send or search at once.
    // The reference stays good when more guests arrive.
    standin::Guest& Arrive() {
        standin::Guest& guest = _guests.emplace_back(Network(), Server());
        RunUntil([&] { return Server().IsOnline(guest.account.id); });
        return guest;
    }

    // Adds the current room's name unless the record brings one, which lets a case name another
    // table, such as "elsewhere".
    static DataObject AtThisTable(DataObject record) {
        if (record.Contains("roomName")) return record;
        return record.Put("roomName", GamePlayPlayerDataController::GetInstance().GetRoomName());
    }

    // Sends a record to the player as the given guest, whatever seat the record claims, then gives
    // it half a second to arrive and show.
    void Hear(standin::Guest& from, std::string_view kind, DataObject record) {
        from.client.SendPrivateMessage(kind, Server().UserIdOf(id), AtThisTable(std::move(record)));
        RunFor(0.5s);
    }

    // Sender and receiver are server seats, not places on the screen: Gift(4, 0, 3) goes from the
    // neighbour to the player and lands on "seat0".
    static DataObject Gift(int giftId, int sender, int receiver, int packId = 1) {
        return {{"giftId", giftId}, {"packId", packId}, {"senderPlayerId", sender}, {"receiverPlayerId", receiver}};
    }

    void Choose(std::string_view opener, std::string_view item) {
        Tap(opener);
        RunFor(0.3s);
        Tap(item);
    }

    // The picture's path counts packs from 0: gift 2 of pack 1 reads "gifts/0/2". A seat without a
    // gift gives an empty string.
    std::string GiftOn(const std::string& seat) { return Find(seat + "/gift")->Get<std::string>("gift"); }
    // A reference into the server's account. Writing through it sends nothing to the client, so
    // the two balances can be made to differ.
    int& Coins() { return Server().GetAccounts().At(id).coin; }

    // Null until SitDownWithNeighbour has run; a test that uses plain SitDown must not touch it.
    // It points into _guests, which owns the guest.
    standin::Guest* neighbour = nullptr;
    std::vector<std::pair<std::string, DataObject>> heard;

private:
    // Each run books the next one 0.1 s later, so guests keep hearing for as long as simulated
    // time moves on.
    void Pump() {
        for (standin::Guest& guest : _guests) guest.client.ProcessEvents();
        _pump = Server().After(0.1s, [this] { Pump(); });
    }

    // A list, because neighbour and the references from Arrive must survive later arrivals, which
    // could move the elements of a vector.
    std::list<standin::Guest> _guests;
    // Declared after the guests and therefore destroyed before them.
    standin::Timer _pump;
};

TEST_F(TableChatFlow, TwoPeopleReachEachOther) {
    SitDownWithNeighbour();

    Choose("messageButton", "message2");
    EXPECT_FALSE(IsShown("messagePanel"));
    // Looks at each of the 50 frames, since a message hidden for a single frame would escape one
    // check at the end.
    for (int frame = 0; frame < 50; ++frame, Step()) ASSERT_TRUE(IsShown("seat0/message")) << "the echo made it blink";
    EXPECT_EQ(TextOf("seat0/message"), "Good luck!");

    Choose("emojiButton", "rent");
    WaitUntilGone("emojiPanel/offer");
    Tap("emoji7");
    EXPECT_TRUE(IsShown("seat0/emoji"));

    Choose("seat1/gift", "gift1-2");
    WaitFor("flyingGift");
    RunFor(1.04s);
    EXPECT_EQ(GiftOn("seat1"), "gifts/0/2");
    EXPECT_FALSE(IsShown("flyingGift")) << "the echo flew too";

    // The player writes server seat 3 into the records although the screen shows them at seat0.
    // Seats turn by the player's own: the neighbour's 0 becomes (0 - 3 + 4) % 4 = 1, hence
    // "seat1".
    EXPECT_THAT(heard, ElementsAre(testing::Pair("sendMessage", AtThisTable({{"messageId", 2}, {"playerTypeId", 3}})),
                                   testing::Pair("sendEmoji", AtThisTable({{"emojiIndex", 7}, {"playerTypeId", 3}})),
                                   testing::Pair("sendGift", AtThisTable(Gift(2, 3, 0)))));

    Hear(*neighbour, "sendEmoji", {{"emojiIndex", 3}, {"playerTypeId", 0}});
    EXPECT_TRUE(IsShown("seat1/emoji"));
    Hear(*neighbour, "sendGift", Gift(4, 0, 3));
    Hear(*neighbour, "sendMessage", {{"messageId", 1}, {"playerTypeId", 0}});
    RunFor(4s);
    EXPECT_EQ(GiftOn("seat0"), "gifts/0/4");

    // A newer message gets its own six seconds.
    Hear(*neighbour, "sendMessage", {{"messageId", 4}, {"playerTypeId", 0}});
    // The second message is now 5.5 s old and the first 10 s. Had the first one's time still
    // counted, it would have cleared the seat at 6 s, about 1.5 s after the second was sent.
    RunFor(5s);
    EXPECT_EQ(TextOf("seat1/message"), "Thank you");
    WaitUntilGone("seat1/message", 1.5s);
}

// Each case spoils a good record in one way: a sender from outside the table, someone else's seat,
// another room, an unknown message, emoji, gift or pack, a number sent as text, a missing seat, or
// receiver 4 where seats run from 0 to 3.
TEST_F(TableChatFlow, ForgedAndBrokenMessagesChangeNothing) {
    SitDownWithNeighbour();
    standin::Guest& stranger = Arrive();
    const struct {
        standin::Guest& from;
        const char* kind;
        DataObject record;
    } cases[] = {
        {stranger, "sendMessage", {{"messageId", 1}, {"playerTypeId", 0}}},
        {stranger, "sendGift", Gift(6, 0, 3)},
        {*neighbour, "sendMessage", {{"messageId", 1}, {"playerTypeId", 3}}},
        {*neighbour, "sendEmoji", {{"emojiIndex", 1}, {"playerTypeId", 1}}},
        {*neighbour, "sendMessage", {{"messageId", 1}, {"playerTypeId", 0}, {"roomName", "elsewhere"}}},
        {*neighbour, "sendMessage", {{"messageId", 999}, {"playerTypeId", 0}}},
        {*neighbour, "sendMessage", {{"messageId", "1"}, {"playerTypeId", 0}}},
        {*neighbour, "sendMessage", {{"messageId", 1}}},
        {*neighbour, "sendEmoji", {{"emojiIndex", 999}, {"playerTypeId", 0}}},
        {*neighbour, "sendGift", Gift(99, 0, 3)},
        {*neighbour, "sendGift", Gift(6, 0, 3, 9)},
        {*neighbour, "sendGift", Gift(6, 0, 4)},
    };
    for (const auto& [from, kind, record] : cases) {
        Hear(from, kind, record);
        for (const std::string seat : {"seat0", "seat1", "seat2", "seat3"}) {
            EXPECT_FALSE(IsShown(seat + "/message") || IsShown(seat + "/emoji") || IsShown("flyingGift"))
                << realtime::Value(record).ToJson();
        }
    }

    // Nobody is the user of a seat whose record names none, and nobody is heard without a match.
    const DataObject greeting{{"messageId", 1}, {"playerTypeId", 0}};
    // The match is put back before the next greeting, or that one would be ignored for want of a
    // match and would prove nothing about the user id.
    const auto match = std::exchange(Statics->LastLoadedMatchConfig, {});
    Hear(*neighbour, "sendMessage", greeting);
    Statics->LastLoadedMatchConfig = match;
    GamePlayPlayerDataController::GetInstance().allPlayers[1].userId = "nobody";
    Hear(*neighbour, "sendMessage", greeting);
    EXPECT_FALSE(IsShown("seat1/message"));

    // The player still sees their own gift fly, but the neighbour's seat no longer names their
    // user, so nothing is sent to them.
    Choose("seat0/gift", "gift1-1");
    WaitFor("flyingGift", 1s);
    RunFor(1s);
    EXPECT_THAT(heard, testing::IsEmpty());
}

TEST_F(TableChatFlow, APersonWhoLogsInAgainIsStillHeardButNotOnASilentTable) {
    SitDownWithNeighbour();
    neighbour->client.Disconnect();
    RunFor(1s);
    neighbour->Connect();
    RunFor(1s);
    neighbour->Ask("backToGame");
    RunFor(1s);
    Hear(*neighbour, "sendMessage", {{"messageId", 1}, {"playerTypeId", 0}});
    EXPECT_TRUE(IsShown("seat1/message"));

    // Changes a copy and swaps it in, which leaves the loaded config as it was for others that
    // hold it.
    auto silent = std::make_shared<MatchConfig>(*Statics->LastLoadedMatchConfig);
    silent->isTableSilent = true;
    Statics->LastLoadedMatchConfig = silent;
    Hear(*neighbour, "sendEmoji", {{"emojiIndex", 1}, {"playerTypeId", 0}});
    EXPECT_FALSE(IsShown("seat1/emoji"));
}

TEST_F(TableChatFlow, AGiftGoesWhereItWasBoughtForAndARefusalLeavesNoTrace) {
    SitDown();
    const int coins = Coins();
    // The two seconds leave time to open the panel for seat3 while the order for seat2 is still
    // pending; the gift must follow the order, not the open panel.
    Inject({.command = "purchaseItem", .delay = 2s});
    Choose("seat2/gift", "gift1-3");
    Tap("seat3/gift");
    EXPECT_TRUE(IsShown("giftPanel/waiting"));
    RunFor(4s);
    EXPECT_EQ(GiftOn("seat2"), "gifts/0/3");
    EXPECT_EQ(GiftOn("seat3"), "");
    EXPECT_EQ(TextOf("giftPanel/wallet"), std::to_string(coins - 15));

    Choose("seat2/gift", "gift1-3");
    RunUntil([&] { return ShowsText("more expensive"); }, 1s);
    // Still one request in all: the second try is turned down by the client without asking the
    // server.
    EXPECT_EQ(Sent(ToServer, "purchaseItem").size(), 1u);

    // Only the server knows of the 30 coins, so the client lets the order go out and the refusal
    // comes from the server.
    Coins() = 30;
    Choose("seat2/gift", "gift1-6");
    RunUntil([&] { return ShowsText(kNoCoins); }, 5s);
    Tap("seat2/gift");
    EXPECT_FALSE(IsShown("giftPanel/waiting"));
    // The third gift costs 15 and 30 coins would cover it, so it is grey because seat2 already
    // holds that gift. The fourth is dearer and within reach.
    EXPECT_TRUE(Find("gift1-3")->Get<bool>("greyed"));
    EXPECT_FALSE(Find("gift1-4")->Get<bool>("greyed"));
    Tap("gift1-4");
    RunUntil([&] { return GiftOn("seat2") == "gifts/0/4"; }, 3s);
}

TEST_F(TableChatFlow, ThePlayersOwnCoinsAreTheServersFromTheFeeOn) {
    SitDown();
    EXPECT_EQ(TextOf("seat0/coins"), std::to_string(Coins())) << "the fee is paid";
    Choose("seat2/gift", "gift1-3");
    RunUntil([&] { return GiftOn("seat2") == "gifts/0/3"; }, 5s);
    EXPECT_EQ(TextOf("seat0/coins"), std::to_string(Coins()));
    Choose("emojiButton", "rent");
    WaitUntilGone("emojiPanel/offer");
    EXPECT_EQ(TextOf("seat0/coins"), std::to_string(Coins()));

    Coins() += 1000;  // bought in the store
    Server().Send(id, "getPlayerCoin", {{"coin", Coins()}});
    RunFor(0.5s);
    EXPECT_EQ(TextOf("seat0/coins"), std::to_string(Coins()));
}

TEST_F(TableChatFlow, APaidGiftArrivesEvenAfterItsOrderWasGivenUp) {
    SitDown();
    Inject({.command = "purchaseItem", .delay = 2s});
    Choose("seat2/gift", "gift1-3");
    // Hands the client a resume event without breaking the connection, so it gives up the order
    // while the delayed answer is still on its way.
    RealtimeConnection::instance->RealtimeEvent({.type = realtime::EventType::ConnectionResume});
    Tap("seat2/gift");
    EXPECT_FALSE(IsShown("giftPanel/waiting"));
    RunUntil([&] { return GiftOn("seat2") == "gifts/0/3"; }, 5s);
}

TEST_F(TableChatFlow, PacksAreBoughtOnceAndKept) {
    SitDown();
    EXPECT_EQ(Prefs().GetInt("setContentBoxNumber"), 3) << "pack 1 stands behind the recent pack and packs 3 and 2";
    Choose("messageButton", "pack3");
    // The stored number is a place in the row, not a pack's id: recent pack 0, pack 3 at 1, pack 2
    // at 2, pack 1 at 3.
    EXPECT_EQ(Prefs().GetInt("setContentBoxNumber"), 1);
    EXPECT_FALSE(CanTouch("message17"));
    const int coins = std::exchange(Coins(), 0);
    Tap("buyPack");
    RunUntil([&] { return ShowsText(kNoCoins); }, 1s);
    EXPECT_FALSE(IsShown("messagePanel/waiting"));

    Coins() = coins;
    Tap("buyPack");
    WaitUntilGone("messagePanel/lock", 1s);
    EXPECT_EQ(PlayerProfileManager::playerProfile->coin, coins - 150);
    // Reads the file back, since a purchase held only in memory would be lost at the next start.
    EXPECT_TRUE(
        PlayerDataManager::LoadFromBinaryFile<PlayerMessagePacks>(PlayerDataFileName::MessagePacks).Contains(3));
    Tap("message17");
    // This is the recent pack, which now offers the message just sent.
    Choose("messageButton", "pack100");
    EXPECT_TRUE(CanTouch("message17"));

    // Each panel takes the place of the last.
    Choose("emojiButton", "rent");
    EXPECT_FALSE(IsShown("messagePanel"));
    WaitFor("rentLeft", 1s);
    EXPECT_TRUE(PlayerDataManager::LoadFromBinaryFile<PlayerEmojiPacks>(PlayerDataFileName::EmojiPacks).Contains(1));
    Choose("seat2/gift", "giftPanel/close");
    EXPECT_FALSE(IsShown("emojiPanel") || IsShown("giftPanel"));
}

TEST_F(TableChatFlow, LockedEmojiLookLockedAndATapPointsToTheRent) {
    SitDown();
    Tap("emojiButton");
    EXPECT_TRUE(Find("emoji7")->Get<bool>("locked"));
    Tap("emoji7");
    // Checked straight after the tap, before time runs on and the bar returns to its size.
    EXPECT_GT(Find("emojiPanel/offer/bar")->Scale(), 1.f) << "the offer stands out";
    RunFor(1s);
    EXPECT_TRUE(IsShown("emojiPanel") && CanTouch("rent"));
    EXPECT_FALSE(IsShown("seat0/emoji"));

    Tap("rent");
    WaitUntilGone("emojiPanel/offer");
    EXPECT_FALSE(Find("emoji7")->Get<bool>("locked"));
    Tap("emoji7");
    EXPECT_TRUE(IsShown("seat0/emoji"));
    // The one purchase is the rent; the tap on the locked emoji asked the server for nothing.
    EXPECT_THAT(Sent(ToServer, "purchaseItem"), testing::SizeIs(1));
}

TEST_F(TableChatFlow, BotsAnswerAVipWhoNeedsNoRent) {
    // A VIP's time runs on, or the VIP view, which each scene refreshes, takes the flag back.
    PlayerProfileManager::playerProfile->isVip = true;
    PlayerProfileManager::playerProfile->endOfSubscription = std::numeric_limits<int>::max();
    SitDown();
    Tap("emojiButton");
    EXPECT_FALSE(IsShown("emojiPanel/offer") || IsShown("rentLeft"));
    EXPECT_TRUE(CanTouch("emoji1"));

    // Ten messages give the bots ten occasions to answer, and a reply from one of the three seats
    // is enough.
    for (int sent = 0; sent < 10; ++sent) Choose("messageButton", "message1");
    RunUntil([&] { return IsShown("seat1/message") || IsShown("seat2/message") || IsShown("seat3/message"); }, 5s);
}

TEST_F(TableChatFlow, OnlyATableOfFriendsTellsItsWatchers) {
    SitDown();
    Choose("messageButton", "message1");
    auto friends = std::make_shared<MatchConfig>(*Statics->LastLoadedMatchConfig);
    friends->league = LeaguesContainer::GetLeagueByID(LeagueItem::FRIENDS);
    Statics->LastLoadedMatchConfig = friends;
    Choose("messageButton", "message2");
    RunFor(1s);

    const DataObject record = AtThisTable({{"messageId", 2}, {"playerTypeId", 3}}).Put("message", "sendMessage");
    // The list must hold exactly this one entry, which also proves that the first message, sent at
    // a league table, was not passed on.
    EXPECT_THAT(Sent(ToServer, "SpectatorGamePlayRequestHandler"),
                ElementsAre(DataObject{{"cmd", "SendMainGamePlayMessage"}, {"data", record}}));
}

TEST_F(TableChatFlow, TheTablePlaysWithoutCatalogues) {
    using namespace StaticDataFileName;
    for (const auto file : {MessagePack, StaticDataFileName::MessageItem, StaticDataFileName::EmojiItem, EmojiPack,
                            StaticDataFileName::GiftItem}) {
        // Removal returns false for a file that is not there, so a wrong path stops the test
        // instead of letting it pass with the catalogues in place.
        ASSERT_TRUE(std::filesystem::remove(kStaticStore.PathOf(file)));
    }
    SitDown();
    Tap("messageButton");
    EXPECT_TRUE(IsShown("messagePanel/empty"));
    // With no packs to choose from, no place in the row may be stored.
    EXPECT_FALSE(Prefs().HasKey("setContentBoxNumber"));
    Tap("emojiButton");
    EXPECT_FALSE(IsShown("emojiPanel/offer"));
    Choose("seat2/gift", "giftPanel/close");
}

}  // namespace
}  // namespace korvel
