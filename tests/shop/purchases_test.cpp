#include <regex>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/data/player_profile_manager.h"
#include "core/purchase/in_app_purchase.h"
#include "core/scene_names.h"
#include "core/shell/waiting_panel.h"
#include "engine/application.h"
#include "engine/scenes.h"
#include "net/network_manager.h"
#include "platform/url.h"
#include "shop/feature/shop_v2.h"
#include "shop/purchase/in_app_purchase_system.h"
#include "standin/payments.h"
#include "support/journeys.h"

namespace korvel {
namespace {

using platform::SheetChoice;
using standin::Account;
using testing::ElementsAre;
using testing::IsEmpty;

// What the scene's purchase system told, in order: "validating:coins_1000", "succeeded:coins_1000", "failed:".
class Purchases : public testing::Test {
protected:
    Purchases() {
        game.Server().GetScript().observer = [this](const standin::Message& message) {
            if (message.direction == standin::Direction::ToServer) requests[message.command].push_back(message.params);
        };
        SignUpAsRegular(game);
        Follow();
    }

    void Follow() {
        heard.clear();
        const auto iap = IInAppPurchaseSystem::OfScene();
        ASSERT_TRUE(iap);
        iap->ReceiptValidating.Add(scope, [this](const auto& args) { heard.push_back("validating:" + args.ProductId); });
        iap->PurchaseSucceeded.Add(scope, [this](const auto& args) { heard.push_back("succeeded:" + args.ProductId); });
        iap->PurchaseFailed.Add(scope, [this](const auto& args) { heard.push_back("failed:" + args.ProductId); });
        game.RunFor(1s);
    }

    void Buy(const std::string& productId) {
        const auto type = ShopUtility::GetPurchaseTypeByProductId(productId);
        IInAppPurchaseSystem::OfScene()->Purchase({productId, static_cast<int>(type)});
    }

    // Bought at the store, and the run ends before the server hears of it.
    void LeaveUnchecked(const std::string& productId) {
        game.Server().GetScript().faults.push_back(
            {.command = "submitMyketPayment", .direction = standin::Direction::ToServer, .copies = 0});
        Buy(productId);
        game.RunUntil([&] { return !Store().Unconsumed().empty(); });
        game.RunFor(1s);
        game.Server().GetScript().faults.clear();
        heard.clear();
    }

    void Restart() {
        game.Restart();
        FinishLoading(game);
        Follow();
    }

    static PlayerProfile& Profile() { return *PlayerProfileManager::playerProfile; }
    Account& OwnAccount() { return game.Server().GetAccounts().At(Profile().playerId); }
    platform::TestStore& Store() { return *game.Fakes().store; }
    std::vector<DataObject>& Sent(const std::string& command) { return requests[command]; }

    Game game;
    Object scope;
    std::vector<std::string> heard;
    std::map<std::string, std::vector<DataObject>> requests;
};

TEST_F(Purchases, ACoinPackBoughtAtTheStoreIsCheckedConsumedAndShownWithItsGain) {
    const int coins = OwnAccount().coin;
    Buy("coins_1000");
    game.WaitFor("purchaseDialog");

    EXPECT_THAT(heard, ElementsAre("validating:coins_1000", "succeeded:coins_1000"));
    EXPECT_EQ(OwnAccount().coin, coins + 1000);
    EXPECT_EQ(Profile().coin, OwnAccount().coin);
    EXPECT_THAT(Store().Unconsumed(), IsEmpty());
    EXPECT_THAT(game.Fakes().storeSheet->asked, ElementsAre("coins_1000"));
    ASSERT_EQ(Sent("submitMyketPayment").size(), 2U);
    EXPECT_FALSE(Sent("submitMyketPayment")[0].GetBool("consume"));
    EXPECT_TRUE(Sent("submitMyketPayment")[1].GetBool("consume"));
    EXPECT_FALSE(WaitingPanel::IsDisplayed());
}

TEST_F(Purchases, ARefusedPurchaseFailsWithItsProductAndChargesNothing) {
    for (const auto choice : {SheetChoice::Cancel, SheetChoice::Fail}) {
        heard.clear();
        const int coins = OwnAccount().coin;
        game.Fakes().storeSheet->choice = choice;
        WaitingPanel::DisplayWaitingDialog(true);
        Buy("tickets_5");
        game.RunFor(3s);
        EXPECT_THAT(heard, ElementsAre("failed:tickets_5"));
        EXPECT_EQ(OwnAccount().coin, coins);
        EXPECT_THAT(Store().Unconsumed(), IsEmpty());
        EXPECT_FALSE(WaitingPanel::IsDisplayed());
    }
    EXPECT_THAT(Sent("submitMyketPayment"), IsEmpty());
}

TEST_F(Purchases, APurchaseThatComesBackWithAnotherPayloadFailsWithoutAskingTheServer) {
    for (const char* payload : {"", "someone-else's-payload-of-32chr"}) {
        heard.clear();
        Store().payloadOverride = payload;
        Buy("coins_1000");
        game.RunFor(3s);
        EXPECT_THAT(heard, ElementsAre("failed:coins_1000"));
    }
    EXPECT_THAT(Sent("submitMyketPayment"), IsEmpty());
}

// The server grants a token at the first request that names it, so whenever the run ends, the next start completes
// the purchase, and nothing is granted twice.
TEST_F(Purchases, QuittingBetweenBuyAndConsumptionIsCompletedAtTheNextStartOnce) {
    struct Case {
        const char* name;
        const char* droppedCommand;  // the first of the client's requests that the quit cuts off
    };
    for (const Case& quit : {Case{"before the check", "submitMyketPayment"}, Case{"before the report", ""}}) {
        SCOPED_TRACE(quit.name);
        const int coins = OwnAccount().coin;
        Buy("coins_3300");
        if (*quit.droppedCommand) {
            game.Server().GetScript().faults.push_back(
                {.command = quit.droppedCommand, .direction = standin::Direction::ToServer, .copies = 0});
            game.RunUntil([&] { return !Store().Unconsumed().empty(); });
            game.RunFor(1s);
            game.Server().GetScript().faults.clear();
        } else {
            // The check has granted it, and its answer is still on its way.
            const std::size_t granted = OwnAccount().grantedTokens.size();
            game.RunUntil([&] { return OwnAccount().grantedTokens.size() > granted; });
        }
        ASSERT_EQ(Store().Unconsumed().size(), 1U);
        game.Close();

        game.Launch();
        FinishLoading(game);
        game.RunUntil([&] { return Store().Unconsumed().empty(); });
        game.RunFor(2s);
        EXPECT_EQ(OwnAccount().coin, coins + 3300);
        EXPECT_EQ(Profile().coin, OwnAccount().coin);
        Restart();
        EXPECT_EQ(OwnAccount().coin, coins + 3300);
    }
}

// Several screens start the system in one frame while the store is still answering.
TEST_F(Purchases, StartingTheSystemAgainAndAgainConsumesALeftoverOnce) {
    const int coins = OwnAccount().coin;
    LeaveUnchecked("coins_1000");
    game.Close();
    game.Launch();
    game.WaitForScene(SceneNames::MainMenu);
    Follow();
    for (int i = 0; i < 3; ++i) IInAppPurchaseSystem::OfScene()->Initialize();
    game.RunFor(3s);

    EXPECT_THAT(heard, ElementsAre("succeeded:coins_1000"));
    EXPECT_EQ(OwnAccount().coin, coins + 1000);
    EXPECT_THAT(Store().Unconsumed(), IsEmpty());
}

// Screens type the product of a failure; a leftover is nobody's purchase, so it names none.
TEST_F(Purchases, ALeftoverThatTheStoreCannotConsumeFailsWithoutAProductAndStaysForLater) {
    LeaveUnchecked("tickets_5");
    game.Close();
    game.Launch();
    Store().failingConsumptions = 1;
    game.WaitForScene(SceneNames::MainMenu);
    Follow();
    game.RunFor(2s);
    EXPECT_THAT(heard, ElementsAre("failed:"));
    EXPECT_EQ(Store().Unconsumed().size(), 1U);
}

TEST_F(Purchases, AnErrorFromTheServerIsOneFailureAndOnlyConsumedIsASuccess) {
    const auto push = [&](std::string status) {
        game.Server().Send(Profile().playerId, "submitMyketPayment",
                           {{"status", status}, {"productId", "coins_1000"}, {"token", "t"}});
        game.RunFor(0.5s);
    };
    for (const char* status : {"error", "notSubmitted", "notConsumed", "submitted", "consumed", "strange"}) {
        push(status);
    }
    // "submitted" asks the store to consume what it does not hold, which fails as the purchase that is current.
    EXPECT_THAT(heard, ElementsAre("failed:coins_1000", "failed:coins_1000", "failed:coins_1000", "failed:coins_1000",
                                   "succeeded:coins_1000"));
}

}  // namespace
}  // namespace korvel
