// The avatar picker on the whole client: fitting a free avatar, buying a priced one with the loss shown in the top bar,
// and the refusals, against the stand-in's catalogue.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/data/player_data_manager.h"
#include "core/data/player_profile_manager.h"
#include "core/localization/localize.h"
#include "core/scene_names.h"
#include "core/shell/custom_scene_manager.h"
#include "core/shell/waiting_panel.h"
#include "core/statics.h"
#include "engine/application.h"
#include "engine/scenes.h"
#include "social/avatar/avatar_list_manager.h"
#include "social/request_log.h"
#include "support/journeys.h"

namespace korvel {
namespace {

using realtime::DataArray;
using realtime::DataObject;
using testing::Contains;
using testing::Not;

// Being worn comes before price and ownership, so it gives Selected at 0 and at 500. After that a
// price of 0 means Free, even for an owned avatar, and ownership only decides between Purchased
// and BuyByGold at 500.
TEST(AvatarModes, FollowPriceOwnershipAndWhatIsWorn) {
    using enum Avatar::AvatarMode;
    struct Case {
        int price;
        bool owned, worn;
        Avatar::AvatarMode mode;
    };
    for (const Case& c :
         {Case{0, false, false, Free}, Case{500, false, false, BuyByGold}, Case{500, true, false, Purchased},
          Case{0, true, false, Free}, Case{500, true, true, Selected}, Case{0, false, true, Selected}}) {
        EXPECT_EQ(Avatar::DetectAvatarMode(c.price, c.owned, c.worn), c.mode) << c.price << c.owned << c.worn;
    }
}

// Inherits Game instead of holding one, so tests call Tap or IsShown directly. Sign-up is left to
// each test, because the coins differ and one test changes the catalogue beforehand.
class AvatarPicker : public testing::Test, protected Game {
protected:
    static PlayerProfile& Own() { return *PlayerProfileManager::playerProfile; }
    standin::Account& Account() { return Server().GetAccounts().At(Own().playerId); }

    // Avatar 2 is worn at the start, so the tests can watch it lose its mark. English is selected
    // because the expected texts, such as "Buy for 1,000", are English.
    void SignIn(int coins) {
        SignUpAsRegular(*this, [&](standin::Account& account) {
            account.coin = coins;
            account.avatarCode = 2;
        });
        Strings().Select(kEnglish);
    }

    void Open() {
        Tap("avatarButton");
        WaitForScene(SceneNames::Avatar);
        RunFor(1s);
    }

    // The mode as a number: 0 is free, 1 for sale, 2 owned but not worn, 3 worn.
    int Mode(int code) { return Find("avatar" + std::to_string(code))->Get<int>("mode"); }

    // Reads the saved file and not the tiles on screen, so it tells what the client has stored.
    std::vector<int> Owned() {
        std::vector<int> codes;
        for (AvatarType code :
             PlayerDataManager::LoadFromBinaryFile<PlayerAvatars>(PlayerDataFileName::Avatars).purchasedAvatars)
            codes.push_back(static_cast<int>(code));
        return codes;
    }

    // Built after the Game base, which it needs, and before any sign-up, so requests are counted
    // from the start.
    RequestLog requests{*this};
};

TEST_F(AvatarPicker, FitsAFreeAvatar) {
    SignIn(100);
    Open();
    EXPECT_EQ(Mode(2), 3) << "worn";
    EXPECT_TRUE(IsShown("fitted"));
    Tap("avatar5");
    // A tap only picks the avatar; it stays at 0 until fit is tapped.
    EXPECT_EQ(Mode(5), 0);
    EXPECT_TRUE(IsShown("fit"));
    Tap("fit");
    RunUntil([&] { return IsShown("fitted"); }, 5s);
    EXPECT_EQ(Mode(5), 3);
    // An avatar without a price falls back to 0 when it is taken off, where a bought one would go
    // to 2.
    EXPECT_EQ(Mode(2), 0);
    EXPECT_EQ(Own().avatarCode, 5);
    EXPECT_EQ(Find("playerAvatar")->Get<std::string>("source"), "avatars/5") << "the top bar's";
    EXPECT_EQ(Scenes().ActiveName(), SceneNames::Avatar) << "fitting stays in the picker";
}

TEST_F(AvatarPicker, BuysWithTheLossShownAndKeepsItAfterARestart) {
    SignIn(1700);
    Open();
    Tap("avatar30");
    EXPECT_EQ(Mode(30), 1);
    EXPECT_EQ(TextOf("avatar30/price"), "1,000");
    EXPECT_EQ(TextOf("buy"), "Buy for 1,000");
    Tap("buy");
    EXPECT_EQ(TextOf("confirmDialog/price"), "Buy this avatar for 1,000 coins?");
    Tap("confirmDialog/confirm");
    RunUntil([&] { return IsShown("coinBar/loss"); }, 5s);
    EXPECT_EQ(TextOf("coinBar/loss"), "-1000");
    RunUntil([&] { return !WaitingPanel::IsDisplayed() && !IsShown("confirmDialog"); }, 5s);
    // 1,700 less the price of 1,000.
    EXPECT_EQ(TextOf("coinBar/amount"), "700");
    EXPECT_EQ(Mode(30), 3);
    EXPECT_EQ(Mode(2), 0);
    EXPECT_EQ(Account().coin, 700);

    // Not enough for another: the confirmation gives way to the top bar's dialog, and nothing is sent.
    Tap("avatar31");
    Tap("buy");
    Tap("confirmDialog/confirm");
    EXPECT_TRUE(IsShown("notEnoughDialog"));
    EXPECT_FALSE(IsShown("confirmDialog"));
    // The one request is the purchase above; the refused attempt with 700 coins added none.
    EXPECT_EQ(requests["purchaseItem"].size(), 1u);
    // The first press closes the dialog and the second leaves the picker.
    PressBack();
    PressBack();
    WaitForScene(SceneNames::MainMenu);
    EXPECT_THAT(Owned(), Contains(30));

    Restart();
    FinishLoading(*this);
    Open();
    EXPECT_EQ(Mode(30), 3);
    Tap("avatar2");
    Tap("fit");
    RunUntil([&] { return IsShown("fitted"); }, 5s);
    // With its price alone the avatar would be at 1 again, so a 2 proves that ownership outlived
    // the restart.
    EXPECT_EQ(Mode(30), 2) << "bought, and no longer worn";
}

TEST_F(AvatarPicker, AnAvatarOwnedAlreadyIsWornAndLeavesTheSale) {
    SignIn(5000);
    Open();
    // Replaces the server's answer before the purchase: the reply names the requested avatar and
    // says it is owned, and carries no new coin amount.
    Server().On("purchaseItem", [](const standin::Request& request) {
        request.Reply({{"itemType", 0}, {"playerAvatar", request.params.GetInt("itemId")}, {"alreadyHas", true}});
    });
    Tap("avatar20");
    Tap("buy");
    Tap("confirmDialog/confirm");
    RunUntil([&] { return !WaitingPanel::IsDisplayed(); }, 5s);
    EXPECT_EQ(Mode(20), 3);
    EXPECT_EQ(TextOf("coinBar/amount"), "5,000") << "uncharged";
    Tap("avatar2");
    Tap("fit");
    RunUntil([&] { return IsShown("fitted"); }, 5s);
    // Ownership has to be noted from this reply as well, or the avatar would return to 1 once
    // another is worn.
    EXPECT_EQ(Mode(20), 2) << "owned, not for sale";
    PressBack();
    WaitForScene(SceneNames::MainMenu);
    EXPECT_THAT(Owned(), Contains(20));
}

TEST_F(AvatarPicker, AtAFriendTableThePlayerIsAskedToLeaveItFirst) {
    // Signs up directly instead of through SignIn, because the account also needs a subscription
    // that runs for another day.
    SignUpAsRegular(*this, [&](standin::Account& account) {
        account.coin = 5000;
        account.endOfSubscription = static_cast<int>(Server().UnixTime()) + 86400;  // to create a table
    });
    CreateFriendTable(*this);
    // Ends the test if there is no table, since the dialog would then have no reason to appear.
    ASSERT_TRUE(Statics->FriendRoom);
    Tap("avatarButton");
    EXPECT_TRUE(IsShown("alreadyJoinDialog"));
    Tap("alreadyJoinDialog/stay");
    // Leaves time for a scene change to happen, so that still being at the table means something.
    RunFor(1s);
    EXPECT_EQ(Scenes().ActiveName(), SceneNames::FriendGame);
    EXPECT_TRUE(Statics->FriendRoom);

    // The same tap again, now answered with leave: the room is given up and the picker opens
    // without another tap on the avatar button.
    Tap("avatarButton");
    Tap("alreadyJoinDialog/leave");
    WaitForScene(SceneNames::Avatar, 10s);
    EXPECT_FALSE(Statics->FriendRoom);
}

TEST_F(AvatarPicker, AnAvatarWithoutAPriceIsNotOffered) {
    DataObject& settings = Server().GetCatalogue().loginData;
    // Works on a copy of the array, drops the row with enumId 7 and puts the copy back, before
    // SignIn brings the catalogue to the client.
    DataArray avatars = settings.GetArray("avatarsData");
    std::erase_if(avatars, [](const realtime::Value& row) { return row.AsObject().GetInt("enumId") == 7; });
    settings.Put("avatarsData", std::move(avatars));
    SignIn(100);
    Open();
    EXPECT_FALSE(IsShown("avatar7"));
    // The neighbour's tile shows that the list was drawn, so the missing one is not just an empty
    // picker.
    EXPECT_TRUE(IsShown("avatar8"));
}

}  // namespace
}  // namespace korvel
