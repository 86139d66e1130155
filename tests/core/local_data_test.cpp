/*
 * Checks the files that keep catalogue, player and other data on disk. Samples by another writer
 * must be readable and its class descriptions reproducible. Rows as a login delivers them are then
 * saved, loaded again and compared as JSON, which pins both the values and the order of the
 * members. Saving the settings also updates the shared Statics, so what one save leaves there is
 * seen by the next within a test. The rest covers missing, damaged and half-written files, and
 * lookups in the loaded records.
 */
#include <csignal>

#include <gmock/gmock.h>
#include <sys/resource.h>

#include "core/data/others_data_manager.h"
#include "core/data/player_data_manager.h"
#include "core/data/static_data_manager.h"
#include "core/statics.h"
#include "platform/files.h"
#include "platform/object_graph.h"
#include "support/bare_engine.h"
#include "support/temp_folder.h"

namespace korvel {
namespace {

using platform::ToJson;
using realtime::DataArray;
using realtime::DataObject;
using Store = StaticDataManager;
namespace File = StaticDataFileName;

// The engine works in a temporary folder of its own, so a test starts without stored files.
class LocalData : public testing::Test {
protected:
    TempFolder folder;
    BareEngine engine{folder.Path()};
};

template <class T>
T Sample(const std::string& name) {
    // The path is relative, so the tests depend on being run where the data folder lies.
    return platform::FromObjectGraph<T>(platform::ReadFile("data/" + name));
}

template <class T>
std::string Stored(std::string_view fileName) {
    // A file that doesn't exist loads as an empty optional, and value() then throws, which fails
    // the test.
    return ToJson(Store::LoadFromBinaryFile<T>(fileName).value());
}

TEST(LocalFiles, FromAnotherWriterAreRead) {
    const auto avatars = Sample<AvatarData>("Avatars.dat");
    EXPECT_EQ(avatars.avatarPrices.size(), 5u);
    EXPECT_EQ(avatars.Item(AvatarType{21}), 750);
    EXPECT_EQ(ToJson(Sample<PlayerAvatars>("PlayerAvatars.dat")), R"({"purchasedAvatars":[0,3,35]})");
    EXPECT_EQ(Sample<std::string>("CompetitionList.dat"), R"({"topPlayers":[]})");

    const auto packs = Sample<CoinShopData>("CoinShop.dat").coinShopItems;
    ASSERT_EQ(packs.size(), 2u);
    // Null and a present string are kept apart on reading: the first pack has an English name, the
    // second has null.
    EXPECT_FALSE(packs[0].shopNameEn.IsNull());
    EXPECT_EQ(ToJson(packs[1]),
              R"({"id":2,"shopName":"کیسه سکه","shopNameEn":null,"shopItem":"coin_2","cost":40000,"gpCost":1.98,)"
              R"("coin":10000,"vipCoin":0,"vipPackageType":-1,"vipPackageTime":0,"label":0,"active":0,"priority":0,)"
              R"("isVisible":true,"iconIndex":0})");
}

// Ids, library names and spare capacity are each writer's own choice; the members and their types are not.
TEST(LocalFiles, DescribeTheirClassesByteForByteAsAnotherWriterDoes) {
    // Cuts out the piece from the last occurrence of first up to and including last. With first at
    // 10 and a last of 12 bytes at 40, the length is 40 + 12 - 10 = 42. If first isn't found,
    // substr throws, so two empty pieces can't pass as equal.
    const auto description = [](const std::string& bytes, std::string_view first, std::string_view last) {
        const auto from = bytes.rfind(first);
        return bytes.substr(from, bytes.find(last, from) + last.size() - from);
    };
    // Writes the record that was read from the sample again, then compares the same stretch of
    // both outputs.
    const auto compare = [&](const auto& record, const std::string& name, const char* first, const char* last) {
        EXPECT_EQ(description(platform::ToObjectGraph(record), first, last),
                  description(platform::ReadFile("data/" + name), first, last));
    };
    // The end marker takes in the byte after the class name, so a longer name that merely begins
    // the same way doesn't match.
    compare(Sample<CoinShopData>("CoinShop.dat"), "CoinShop.dat", "Item.CoinShopItem", "Shop.PriceData\x02");
    compare(Sample<AvatarData>("Avatars.dat"), "Avatars.dat", "Item.AvatarItem", "AvatarType\x02");
    compare(Sample<PlayerAvatars>("PlayerAvatars.dat"), "PlayerAvatars.dat", "_items", "AvatarType[]\x02");
    // A plain string is compared as a whole file, not just in its description.
    EXPECT_EQ(platform::ToObjectGraph(Sample<std::string>("CompetitionList.dat")),
              platform::ReadFile("data/CompetitionList.dat"));
}

TEST_F(LocalData, CatalogueRowsKeepTheirKeysAndOrder) {
    // One row carries the keys of all these tables, nearly all with different values, so a field
    // filled from the wrong key shows up in the result.
    const DataArray rows{DataObject::FromJson(
        R"({"id":1,"enumId":2,"price":3,"name":"fa","nameEn":"en","name_english":"","isActive":2,"packageId":4,)"
        R"("message":"m","type":5,"emojiId":6,"emojiPack":7,"time":8,"giftId":9,"giftPackId":10})")};
    Store::SaveAvatarsData(rows);
    Store::SaveCardPackData(rows);
    Store::SaveMessagePackData(rows);
    Store::SaveMessageItemData(rows);
    Store::SaveEmojiItemData(rows);
    Store::SaveEmojiPackData(rows);
    Store::SaveGiftItemData(rows);
    Store::SaveGiftPackData(rows);

    // The avatar's type comes from enumId, which is 2, and not from id, which is 1.
    EXPECT_EQ(Stored<AvatarData>(File::Avatars), R"({"avatarPrices":[{"avatarType":2,"price":3}]})");
    EXPECT_EQ(Stored<CardPackData>(File::CardPack),
              R"({"cardPacks":[{"cardPackType":2,"name":"fa","nameEn":"en","price":3}]})");
    // The English name is taken from name_english, not nameEn, and an isActive of 2 counts as true
    // here.
    EXPECT_EQ(Stored<MessagePackData>(File::MessagePack),
              R"({"messagePackItems":[{"packageId":1,"packageName":"fa","packageNameInEnglish":"","price":3,)"
              R"("isActive":true}]})");
    // The row has no key for the English message, so that field is stored as null.
    EXPECT_EQ(Stored<MessageItemData>(File::MessageItem),
              R"({"messageItems":[{"id":1,"packageId":4,"message":"m","messageInEnglish":null,"type":5}]})");
    // The package comes from emojiPack, 7, although the row also has a packageId of 4.
    EXPECT_EQ(Stored<EmojiItemData>(File::EmojiItem), R"({"emojiItems":[{"id":1,"emojiId":6,"packageId":7}]})");
    EXPECT_EQ(Stored<EmojiPackData>(File::EmojiPack),
              R"({"emojiPackItems":[{"id":1,"packName":"fa","packNameEn":"en","price":3,"time":8}]})");
    EXPECT_EQ(Stored<GiftItemData>(File::GiftItem), R"({"giftItems":[{"id":1,"giftId":9,"giftPackId":10,"price":3}]})");
    EXPECT_EQ(Stored<GiftPackData>(File::GiftPack),
              R"({"giftPackItems":[{"id":1,"packName":"fa","packNameEn":"en"}]})");
}

TEST_F(LocalData, ShopRowsKeepTheirKeysAndOrder) {
    const DataArray rows{DataObject::FromJson(
        R"({"id":1,"shopName":"fa","shopNameEn":"en","shopItem":"p","cost":2,"GPCost":0.99,"coin":3,"vipCoin":4,)"
        R"("vipPackageType":5,"vipPackageTime":6,"label":7,"active":8,"priority":9,"isVisible":2,"iconIndex":10,)"
        R"("time":11,"type":12,"ticket":13})")};
    // While the ticket currency is switched off, saving still writes the file, but with no rows in
    // it.
    Store::SaveTicketShopData(rows);
    EXPECT_EQ(Stored<TicketShopData>(File::TicketShop), R"({"ticketShopItems":[]})");

    // The flag is read at the time of saving, so it has to be set before the same rows are saved
    // again.
    Statics->TicketCurrencyIsActive = true;
    Store::SaveTicketShopData(rows);
    Store::SaveCoinShopData(rows);
    Store::SaveSubscriptionShopItemData(rows);
    // The second argument ends up in the file as isXpBoosterActive.
    Store::SaveXpPackData(rows, true);

    // Opens the list and its first row, so whatever is appended has to close both.
    const std::string head = R"([{"id":1,"shopName":"fa","shopNameEn":"en","shopItem":"p","cost":2,"gpCost":0.99,)";
    // An isVisible of 2 is stored as false, unlike the isActive of a message pack, where 2 means
    // true.
    const std::string flags = R"("active":8,"priority":9,"isVisible":false)";
    EXPECT_EQ(Stored<TicketShopData>(File::TicketShop),
              R"({"ticketShopItems":)" + head + R"("ticket":13,)" + flags + R"(,"iconIndex":10}]})");
    EXPECT_EQ(Stored<CoinShopData>(File::CoinShop),
              R"({"coinShopItems":)" + head +
                  R"("coin":3,"vipCoin":4,"vipPackageType":5,"vipPackageTime":6,"label":7,)" + flags +
                  R"(,"iconIndex":10}]})");
    EXPECT_EQ(Stored<SubscriptionShopData>(File::SubscriptionShopItem),
              R"({"subscriptionShopItems":)" + head + R"("time":11,"type":12,"label":7,)" + flags + "}]}");
    // XP packs keep no English shop name, and the row's time goes into timeDuration.
    EXPECT_EQ(Stored<XpPackData>(File::XpPack),
              R"({"isXpBoosterActive":true,"xpShopItems":[{"id":1,"shopName":"fa","shopItem":"p","cost":2,)"
              R"("gpCost":0.99,"timeDuration":11,"type":12,"label":7,)" +
                  flags + "}]}");
}

TEST_F(LocalData, SettingsReachStaticsButAMissingKeepAliveIntervalDoesNot) {
    // A login without settings still writes a complete file made of defaults.
    Store::SaveOtherStaticData({});
    const auto empty = Store::LoadFromBinaryFile<OtherStaticData>(File::OtherStatic).value();
    EXPECT_EQ(empty.minLevelUsingCafeBazzarPayment, -1);
    EXPECT_EQ(empty.sendEmptyRequestTime, 0);
    EXPECT_FALSE(empty.vipLeaderBoardReward);
    EXPECT_FALSE(empty.adProvidersInJson.IsNull());
    // The file says 0, but Statics keeps its 10 seconds. The retry timeout on the next line has no
    // such exception and does become 0.
    EXPECT_EQ(Statics->SendEmptyRequestTime, 10s);
    EXPECT_EQ(Statics->TimeoutRetryToConnect, 0s);

    Store::SaveOtherStaticData(DataObject::FromJson(
        R"({"sendEmptyRequestTime":4,"chatPlatform":"node","isFriendListActive":2,"vipLeaderboardReward":[9,5],)"
        R"("adProviders":[{"a":1}],"chatCoolDown":1.5})"));
    const auto stored = Store::LoadFromBinaryFile<OtherStaticData>(File::OtherStatic).value();
    // The list of providers is kept as JSON text and not taken apart.
    EXPECT_EQ(stored.adProvidersInJson, R"([{"a":1}])");
    EXPECT_EQ(stored.vipLeaderBoardReward, (platform::Int32Array{9, 5}));
    EXPECT_EQ(stored.chatPlatform, ChatPlatform::NodeJS);
    EXPECT_EQ(Statics->chatPlatform, ChatPlatform::NodeJS);
    EXPECT_EQ(Statics->SendEmptyRequestTime, 4s);
    EXPECT_EQ(Statics->ChatCoolDownTimer, 1.5s);
    // Only 1 switches this on; the 2 sent above leaves it off.
    EXPECT_FALSE(Statics->IsFriendListActive);
    EXPECT_THAT(Statics->VipLeaderBoardReward, testing::ElementsAre(9, 5));
}

// A login with one key each time; all the others fall back to their defaults.
TEST_F(LocalData, ASettingTravelsFromItsKeyIntoTheFileAndStatics) {
    // A reference to the live settings, so the checks below see what each save has just changed.
    const auto& bag = *Statics;
    // The order of the cases matters, as Statics carries over from one to the next. A video limit
    // of 0 reaches the file but leaves the 10 in Statics. A limit of 4 then replaces it and
    // survives the login that sends only videoPeriod. The retry timeout, by contrast, falls from 7
    // to 0 when its key is absent. "Node" with a capital isn't recognised and gives GameServer,
    // while "node" gives NodeJS.
    const struct {
        std::string_view login;
        std::string_view stored;  // its field, as the file is read back
        std::function<bool()> reachedStatics;
    } cases[] = {
        {R"({"videoCountLimit":0})", R"("maxAllowedVideoSeen":0)", [&] { return bag.MaxAllowedVideoSeen == 10; }},
        {R"({"videoCountLimit":4})", R"("maxAllowedVideoSeen":4)", [&] { return bag.MaxAllowedVideoSeen == 4; }},
        {R"({"videoPeriod":12})", R"("timeHourRangeToCheckVideoSeen":12)",
         [&] { return bag.TimeHourRangeToCheckVideoSeen == 12 && bag.MaxAllowedVideoSeen == 4; }},
        {R"({"timeoutRetryToConnect":7})", R"("timeoutRetryToConnect":7)",
         [&] { return bag.TimeoutRetryToConnect == 7s; }},
        {"{}", R"("timeoutRetryToConnect":0)", [&] { return bag.TimeoutRetryToConnect == 0s; }},
        {R"({"timeOutInviteToFriendGame":30})", R"("timeoutInviteFriendToFriendGame":30)",
         [&] { return bag.TimeoutInviteFriendToFriendGame == 30s; }},
        {R"({"isFriendListActive":1})", R"("isFriendListActive":true)", [&] { return bag.IsFriendListActive; }},
        {R"({"beingAbleToChatInTableWithoutVip":2})", R"("beingAbleToChatInTableWithoutVip":false)",
         [&] { return !bag.beingAbleToChatInTableWithoutVip; }},
        {R"({"friendGameIsActivate":true})", R"("FriendGameIsActivate":true)",
         [&] { return bag.FriendGameIsActivate; }},
        {R"({"SearchingFriendsByNameIsActive":true})", R"("searchingFriendsByNameIsActive":true)",
         [&] { return bag.SearchingFriendsByNameIsActive; }},
        {R"({"GameSupportLink":"https://help"})", R"("GameSupportLink":"https://help")",
         [&] { return bag.GameSupportLink == "https://help"; }},
        {R"({"domainToCheckInternetConnection":"http://check"})", R"("domainToCheckInternetConnection":"http://check")",
         [&] { return bag.DomainToCheckInternetConnection == "http://check"; }},
        {R"({"chatPlatform":"Node"})", R"("chatPlatform":0)",
         [&] { return bag.chatPlatform == ChatPlatform::GameServer; }},
        {R"({"chatSocketPort":3000})", R"("chatSocketPort":3000)", [&] { return bag.chatSocketPort == 3000; }},
        {R"({"minNumberPlayerToStartFriendGame":3})", R"("minNumberPeopleToStartFriendGame":3)",
         [&] { return bag.MinNumberPeopleToStartFriendGame == 3; }},
        {R"({"invitingRewardVip":86400})", R"("invitingFriendVipReward":86400)",
         [&] { return bag.InvitingFriendVipReward == 86400; }},
        {R"({"minLevelUsingCafeBazzarPayment":0})", R"("minLevelUsingCafeBazzarPayment":0)", [] { return true; }},
        {R"({"maxChatMessage":40,"dailyRewardCoin":50})", R"("maxChatMessage":40)", [] { return true; }},
    };
    for (const auto& [login, stored, reachedStatics] : cases) {
        // Names the login in the output of a failed check, since all the cases share the same
        // lines.
        SCOPED_TRACE(login);
        Store::SaveOtherStaticData(DataObject::FromJson(login));
        EXPECT_THAT(Stored<OtherStaticData>(File::OtherStatic), testing::HasSubstr(stored));
        EXPECT_TRUE(reachedStatics());
    }
}

// What a login writes, which is all of the catalogue but the recent messages.
void SaveLoginCatalogue() {
    // These functions have the same signature, so one pointer type fits them all; those with other
    // parameters are called one by one below. Empty input still creates the file, which is what
    // the check for completeness needs.
    for (auto* save :
         {Store::SaveAvatarsData, Store::SaveCardPackData, Store::SaveMessagePackData, Store::SaveMessageItemData,
          Store::SaveEmojiItemData, Store::SaveEmojiPackData, Store::SaveGiftItemData, Store::SaveGiftPackData,
          Store::SaveCoinShopData, Store::SaveSubscriptionShopItemData, Store::SaveTicketShopData}) {
        save({});
    }
    Store::SaveXpPackData({}, false);
    Store::SaveKorvelData({});
    Store::SaveOtherStaticData({});
}

TEST_F(LocalData, TheCatalogueIsWholeOnlyWithTheRecentMessages) {
    SaveLoginCatalogue();
    EXPECT_FALSE(Store::HasAllFiles(File::filesName));
    Store::SaveRecentMessageItemData({});
    EXPECT_TRUE(Store::HasAllFiles(File::filesName));
    EXPECT_TRUE(platform::FileExists(folder.Path() + "/Data/Static/RecentMessageItem.dat"));
}

// Otherwise the login would tell the server that the catalogue is cached, and the damage would last for ever.
TEST_F(LocalData, ADamagedCatalogueFileIsSetAsideAndTheCatalogueCountsAsMissing) {
    std::string halfSound = platform::ToObjectGraph(MessageItemData{{{1, 2, "a", "b", 0}}});
    // Cut in half, the file begins as a sound one and breaks off later, unlike the junk, which is
    // wrong from the start.
    halfSound.resize(halfSound.size() / 2);
    // The third case is a sound file holding the wrong class, so being readable isn't enough: the
    // content must also fit the name.
    for (const auto& [name, content] :
         {std::pair{File::OtherStatic, std::string("junk")}, std::pair{File::RecentMessageItem, halfSound},
          std::pair{File::Avatars, platform::ToObjectGraph(KorvelData{})}}) {
        SCOPED_TRACE(name);
        // Written anew in each round, because the round before has moved one of the files away.
        SaveLoginCatalogue();
        Store::SaveRecentMessageItemData({});
        const std::string path = kStaticStore.PathOf(name);
        platform::WriteFile(path, content);
        // Empties the log so that the last check can only find lines from this round.
        engine.ForgetLog();

        // This check also moves the damaged file aside, so the expectations on the paths have to
        // come after it.
        EXPECT_FALSE(Store::HasAllFiles(File::filesName));
        EXPECT_FALSE(platform::FileExists(path));
        EXPECT_EQ(platform::ReadFile(path + ".damaged"), content);
        EXPECT_THAT(engine.LogLines(), testing::Contains(testing::HasSubstr(std::string(name) + " is damaged")));
    }
}

TEST_F(LocalData, ADamagedFileIsAnErrorOnlyToWhoeverAsksForOne) {
    // A missing file is no error: the result is just empty, while the damaged files below make the
    // same call throw.
    EXPECT_FALSE(Store::LoadFromBinaryFile<AvatarData>(File::Avatars));

    // Its fault shows only after a row has been added, and that row must not be left behind.
    std::string halfSound = platform::ToObjectGraph(AvatarData{{{AvatarType{1}, 5}}});
    // One byte replaces one byte, so the rest of the file stays where it was and only the name is
    // wrong.
    halfSound.replace(halfSound.rfind("AvatarType"), 1, "X");
    for (const std::string& content : {std::string(), std::string("junk"), halfSound}) {
        platform::WriteFile(kStaticStore.PathOf(File::Avatars), content);
        platform::WriteFile(kPlayerStore.PathOf(PlayerDataFileName::Avatars), content);
        EXPECT_THROW(Store::LoadFromBinaryFile<AvatarData>(File::Avatars), platform::ObjectGraphError);
        EXPECT_TRUE(Store::LoadOrEmpty<AvatarData>(File::Avatars).avatarPrices.empty());
        // The player's loader has the same name but returns the record itself, and gives an empty
        // one instead of throwing.
        EXPECT_TRUE(
            PlayerDataManager::LoadFromBinaryFile<PlayerAvatars>(PlayerDataFileName::Avatars).purchasedAvatars.empty());
    }
}

TEST_F(LocalData, AFailedSaveLeavesTheOldFileWhole) {
    Store::SaveAvatarsData({DataObject{{"enumId", 1}, {"price", 5}}});

    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    // Only the soft limit drops, to 100 bytes. The hard limit stays as it was, because an ordinary
    // process couldn't raise it again afterwards.
    const rlimit fullDisk{100, usual.rlim_max};
    // Going over the limit raises SIGXFSZ, which by default ends the process. Ignored, it lets the
    // write fail with an error that the store can report.
    const auto handler = std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &fullDisk);
    // An expectation and not an assertion: an assertion would leave the test at once if it failed,
    // and the limit would stay in force for the whole process.
    EXPECT_THROW(Store::SaveAvatarsData({}), platform::FileError);
    // Put back before the old file is read, in the reverse order, so the signal is still ignored
    // while the limit applies.
    setrlimit(RLIMIT_FSIZE, &usual);
    std::signal(SIGXFSZ, handler);

    // The price of 5 from the first save is still there, so the failed one didn't touch the file.
    EXPECT_EQ(Store::LoadOrEmpty<AvatarData>(File::Avatars).Item(AvatarType{1}), 5);
}

TEST_F(LocalData, ALoginWithoutAnnouncementReplacesTheLastOne) {
    const auto stored = [] {
        return OthersDataManager::LoadOrEmpty<AnnouncementData>(OthersDataFileName::Announcement);
    };
    // An activeButton of 2 is stored as false, while an activeAnnouncement of 1 is stored as true.
    // The title, address and description are absent and become null.
    const DataObject announcement{{"id", 3}, {"buttonText", "Go"}, {"activeAnnouncement", 1}, {"activeButton", 2}};
    OthersDataManager::SaveAnnouncementData(announcement, true);
    EXPECT_EQ(ToJson(stored()), R"({"title":null,"url":null,"description":null,"acceptButtonText":"Go",)"
                                R"("canAnnouncementBeShown":true,"canAcceptButtonShown":false,"id":3})");
    // The same announcement is passed again, but with false its content is ignored and a default
    // record overwrites the stored one.
    OthersDataManager::SaveAnnouncementData(announcement, false);
    EXPECT_EQ(ToJson(stored()), ToJson(AnnouncementData{}));
}

TEST_F(LocalData, RowsAreLookedUpComparedAndNamed) {
    // The fields are id, gift, pack and price. Pack 2 holds the second and third rows, so Item(2)
    // finds two; Item(2, 7) narrows that to the row costing 20.
    const GiftItemData gifts{{{1, 7, 1, 10}, {2, 7, 2, 20}, {3, 8, 2, 30}}};
    EXPECT_EQ(gifts.Item(2).size(), 2u);
    EXPECT_TRUE(gifts.Item(3).empty());
    EXPECT_EQ(gifts.Item(2, 7).price, 20);
    // Gift 8 exists, but only in pack 2. Asking for a single row that isn't there throws, whereas
    // asking for an unknown pack gives an empty list.
    EXPECT_THROW(gifts.Item(1, 8), std::out_of_range);

    const MessageItem hello{1, 2, "سلام", "Hello", 0};
    // Equality leaves the type out, 0 against 9 here, but a different package makes two messages
    // unequal.
    EXPECT_TRUE(hello == (MessageItem{1, 2, "سلام", "Hello", 9}));
    EXPECT_FALSE(hello == (MessageItem{1, 100, "سلام", "Hello", 0}));
    EXPECT_EQ(hello.GetLocalizeName(), "Hello");
    // The name follows the language selected at the time of the call, so the same record answers
    // differently afterwards.
    Strings().Select(kPersian);
    EXPECT_EQ(hello.GetLocalizeName(), "سلام");
}

}  // namespace
}  // namespace korvel
