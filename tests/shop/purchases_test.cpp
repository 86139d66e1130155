#include <functional>
#include <random>
#include <regex>
#include <set>

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/data/player_profile_manager.h"
#include "core/localization/localize.h"
#include "core/purchase/in_app_purchase.h"
#include "core/scene_names.h"
#include "core/shell/waiting_panel.h"
#include "core/statics.h"
#include "engine/application.h"
#include "engine/scenes.h"
#include "net/connection/server_config.h"
#include "net/network_manager.h"
#include "platform/local_files.h"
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
using testing::StartsWith;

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
        const auto iap = IInAppPurchaseSystem::Instance();
        ASSERT_TRUE(iap);
        iap->ReceiptValidating.Add(scope,
                                   [this](const auto& args) { heard.push_back("validating:" + args.ProductId); });
        iap->PurchaseSucceeded.Add(scope, [this](const auto& args) { heard.push_back("succeeded:" + args.ProductId); });
        iap->PurchaseFailed.Add(scope, [this](const auto& args) { heard.push_back("failed:" + args.ProductId); });
        game.RunFor(1s);
    }

    void Buy(const std::string& productId) {
        const auto type = ShopUtility::GetPurchaseTypeByProductId(productId);
        IInAppPurchaseSystem::Instance()->Purchase({productId, static_cast<int>(type)});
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
    for (int i = 0; i < 3; ++i) IInAppPurchaseSystem::Instance()->Initialize();
    game.RunFor(3s);

    EXPECT_THAT(heard, ElementsAre("succeeded:coins_1000"));
    EXPECT_EQ(OwnAccount().coin, coins + 1000);
    EXPECT_THAT(Store().Unconsumed(), IsEmpty());
}

// Screens type the product of a failure; a leftover is nobody's purchase, so it names none, and the shop's lists, which
// fail for any product of theirs, show nothing when one fails as the shop opens.
TEST_F(Purchases, ALeftoverThatTheStoreCannotConsumeFailsWithoutAProductAndStaysForLater) {
    LeaveUnchecked("tickets_5");
    game.Close();
    game.Launch();
    Store().failingConsumptions = 100;
    game.WaitForScene(SceneNames::MainMenu);
    Follow();
    game.RunFor(2s);
    EXPECT_THAT(heard, ElementsAre("failed:"));
    EXPECT_EQ(Store().Unconsumed().size(), 1U);

    const int failing = Store().failingConsumptions;
    game.Tap("shop");
    game.WaitForScene(SceneNames::Shop);
    game.RunFor(3s);
    ASSERT_LT(Store().failingConsumptions, failing) << "the shop's store tried the leftover";
    EXPECT_FALSE(game.IsShown("failDialog"));
    EXPECT_FALSE(WaitingPanel::IsDisplayed());
    EXPECT_EQ(Store().Unconsumed().size(), 1U);
}

// The purchases in a damaged file are the player's: the file is set aside whole, never overwritten, and the store stays
// closed for the run, which the player is told, while the game plays on and the bank's page sells in its place.
TEST_F(Purchases, ADamagedFileOfPurchasesIsSetAsideAndClosesTheStoreForTheRun) {
    const std::string file = platform::JoinPath(game.DataFolder(), "store-purchases.json");
    const std::string damages[] = {
        "", R"({"purchases":[{"productId":"coins_1000","tok)", std::string("\x9c\0\xff{[", 5),
        R"({"purchases":[],"issued":0)" + std::string(platform::CapOf(platform::LocalFile::StorePurchases), ' ') + "}"};
    std::vector<std::string> asides;
    for (const std::string& damage : damages) {
        SCOPED_TRACE(damage.size());
        platform::WriteFile(file, damage);
        Restart();
        game.RunFor(10s);
        EXPECT_EQ(game.Fakes().storeSheet->toldClosed, 1);
        const int coins = OwnAccount().coin;
        Buy("coins_1000");
        game.RunFor(3s);
        EXPECT_THAT(game.Fakes().storeSheet->asked, IsEmpty()) << "the closed store sold";
        EXPECT_EQ(OwnAccount().coin, coins);
        EXPECT_FALSE(platform::FileExists(file));
        asides.push_back(
            platform::ReadFile(file + (asides.empty() ? ".damaged" : fmt::format(".damaged-{}", asides.size() + 1))));
    }
    EXPECT_THAT(asides, testing::ElementsAreArray(damages));
    EXPECT_THAT(Sent("submitMyketPayment"), IsEmpty());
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

TEST(PaymentPage, TheServersValuesAreEscapedAndPlainOnesKeepTheirAddress) {
    const auto address = [](std::string productId, std::string appId) {
        return PaymentPageAddress("http://pay.test/", 12, {productId, 0}, 57, appId);
    };
    EXPECT_EQ(
        address("coin_1", "Korvel"),
        "http://pay.test/PaymentRequest.php?userId=12&shopItem=coin_1&purchaseType=0&clientVersion=57&appId=Korvel");
    EXPECT_EQ(address("coin_1&userId=13", "a b#c"),
              "http://pay.test/PaymentRequest.php?userId=12&shopItem=coin_1%26userId%3D13&purchaseType=0&"
              "clientVersion=57&appId=a%20b%23c");
}

// The gateway's purchases: the page opens in the browser, the test works it with the platform's HTTP, and coming back
// to the game is the resume.
class GatewayPurchases : public Purchases {
protected:
    platform::HttpResponse Fetch(platform::HttpRequest request) {
        std::optional<platform::HttpResponse> response;
        const auto pending = Platform().http->Get(std::move(request), [&](platform::HttpResponse r) { response = r; });
        game.RunUntil([&] { return response.has_value(); });
        return *response;
    }

    // The page that the last purchase opened, answered with its "pay" or "cancel" form.
    void AnswerPage(const std::string& action) {
        ASSERT_FALSE(game.Fakes().links.opened.empty());
        const platform::HttpResponse page = Fetch({.url = game.Fakes().links.opened.back()});
        ASSERT_EQ(page.status, 200) << page.body;
        std::smatch token;
        ASSERT_TRUE(std::regex_search(page.body, token, std::regex(R"re(name="token" value="([0-9a-f]+)")re")));
        const std::string form = "token=" + token[1].str() + "&action=" + action;
        const std::string& opened = game.Fakes().links.opened.back();
        const std::string formAddress = opened.substr(0, opened.find('?'));
        EXPECT_EQ(Fetch({.url = formAddress, .method = "POST", .body = form}).status, 200);
        // Posted again, it changes nothing.
        EXPECT_EQ(Fetch({.url = formAddress, .method = "POST", .body = form}).status, 410);
    }

    // Away in the browser, and back.
    void ComeBack() {
        game.Suspend(5s);
        game.RunFor(2s);
    }
};

TEST_F(GatewayPurchases, APackPaidOnThePageIsGrantedWhenThePlayerComesBack) {
    const int coins = OwnAccount().coin;
    Buy("coins_12000");
    game.RunFor(1s);
    ASSERT_EQ(game.Fakes().links.opened.size(), 1U);
    EXPECT_EQ(game.Fakes().links.opened[0],
              fmt::format("{}PaymentRequest.php?userId={}&shopItem=coins_12000&purchaseType=0&clientVersion={}&"
                          "appId=Korvel",
                          Statics->BaseUrl, Profile().playerId, ServerConfig::ClientVersion()));
    EXPECT_THAT(Statics->BaseUrl, StartsWith(game.Server().WebAddress() + "/store/"));
    EXPECT_THAT(game.Fakes().storeSheet->asked, IsEmpty());
    AnswerPage("pay");
    EXPECT_THAT(Sent("getPurchaseReceiptList"), IsEmpty());

    ComeBack();
    EXPECT_THAT(heard, ElementsAre("validating:coins_12000", "succeeded:coins_12000"));
    EXPECT_EQ(OwnAccount().coin, coins + 12000);
    EXPECT_EQ(Profile().coin, OwnAccount().coin);
    EXPECT_TRUE(game.Server().IsVip(OwnAccount()));
    EXPECT_TRUE(game.IsShown("purchaseDialog"));
    EXPECT_FALSE(WaitingPanel::IsDisplayed());
    ComeBack();
    EXPECT_EQ(Sent("getPurchaseReceiptList").size(), 1U);
}

TEST_F(GatewayPurchases, ACancelledPageOrAClosedBrowserFailsOnTheReturnAndChargesNothing) {
    for (const char* action : {"cancel", ""}) {
        SCOPED_TRACE(action);
        heard.clear();
        const int tickets = OwnAccount().ticket;
        Buy("tickets_20");
        game.RunFor(1s);
        if (*action) AnswerPage(action);
        ComeBack();
        EXPECT_THAT(heard, ElementsAre("failed:tickets_20"));
        EXPECT_EQ(OwnAccount().ticket, tickets);
        EXPECT_FALSE(WaitingPanel::IsDisplayed());
    }
}

// With no browser to open the page, the player is told at once and the purchase fails; nothing waits for a return
// that pays nothing, and the next purchase opens its page as usual.
TEST_F(GatewayPurchases, APageThatNoBrowserOpensFailsAtOnceAndLeavesNothingPending) {
    game.Fakes().links.browser = false;
    Buy("coins_12000");
    game.RunFor(1s);
    EXPECT_THAT(heard, ElementsAre("failed:coins_12000"));
    EXPECT_TRUE(
        game.ShowsText(GetLocalizedString("toast_cannot_open_link_string_value", LocalizeTableName::toast_message)));
    EXPECT_FALSE(WaitingPanel::IsDisplayed());
    ComeBack();
    EXPECT_THAT(heard, ElementsAre("failed:coins_12000"));
    EXPECT_THAT(Sent("getPurchaseReceiptList"), IsEmpty());

    heard.clear();
    game.Fakes().links.browser = true;
    const int coins = OwnAccount().coin;
    Buy("coins_12000");
    game.RunFor(1s);
    AnswerPage("pay");
    ComeBack();
    EXPECT_THAT(heard, ElementsAre("validating:coins_12000", "succeeded:coins_12000"));
    EXPECT_EQ(OwnAccount().coin, coins + 12000);
}

// A check lost with the connection is asked again, or the paid goods would show only at the next start. The server
// hands a receipt out once, so when the answer was lost the purchase cannot be confirmed; the wallet still shows it.
TEST_F(GatewayPurchases, APaidPageWhoseCheckIsLostIsAskedAgainAndTheWalletShowsTheGoods) {
    struct Case {
        const char* lost;
        standin::Direction direction;
        std::vector<std::string> heard;
    };
    const Case cases[] = {
        {"the question", standin::Direction::ToServer, {"validating:coins_12000", "succeeded:coins_12000"}},
        {"the answer", standin::Direction::ToClient, {}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.lost);
        heard.clear();
        const int coins = OwnAccount().coin;
        const std::size_t asked = Sent("getPurchaseReceiptList").size();
        Buy("coins_12000");
        game.RunFor(1s);
        AnswerPage("pay");
        game.Server().GetScript().faults.push_back(
            {.command = "getPurchaseReceiptList", .direction = test.direction, .copies = 0});
        ComeBack();
        EXPECT_THAT(heard, IsEmpty());
        game.RunFor(10s);
        EXPECT_EQ(heard, test.heard);
        EXPECT_GE(OwnAccount().coin, coins + 12000);
        EXPECT_EQ(Profile().coin, OwnAccount().coin);
        EXPECT_EQ(Sent("getPurchaseReceiptList").size() - asked, 2U);
        EXPECT_FALSE(WaitingPanel::IsDisplayed());
        EXPECT_FALSE(game.IsShown("failDialog"));
        game.Tap("purchaseDialog/collect");
    }
}

// The next page stops the asking for a paid one whose answer was lost; that answer held its receipt, and the next
// page's answer, empty, must still bring the wallet.
TEST_F(GatewayPurchases, APaidPageWhoseAnswerIsLostBeforeTheNextPageStillShowsInTheWallet) {
    const int coins = OwnAccount().coin;
    Buy("coins_12000");
    game.RunFor(1s);
    AnswerPage("pay");
    game.Server().GetScript().faults.push_back(
        {.command = "getPurchaseReceiptList", .direction = standin::Direction::ToClient, .copies = 0});
    ComeBack();
    game.Server().GetScript().faults.clear();
    Buy("tickets_20");
    game.RunFor(1s);
    ComeBack();
    EXPECT_THAT(heard, ElementsAre("failed:tickets_20"));
    EXPECT_EQ(OwnAccount().coin, coins + 12000);
    EXPECT_EQ(Profile().coin, OwnAccount().coin);
    EXPECT_FALSE(WaitingPanel::IsDisplayed());
}

// The wallet's answer, lost in a cut that the session outlives, is asked again once it resumes.
TEST_F(GatewayPurchases, APaidPackWhoseWalletAnswerACutLostShowsOnceTheSessionResumes) {
    Buy("coins_12000");
    game.RunFor(1s);
    AnswerPage("pay");
    game.Server().GetScript().faults.push_back({.command = "getPlayerCoin", .copies = 0});
    ComeBack();
    ASSERT_THAT(heard, ElementsAre("validating:coins_12000", "succeeded:coins_12000"));
    ASSERT_NE(Profile().coin, OwnAccount().coin);
    const int userId = game.Server().UserIdOf(Profile().playerId);
    game.Network().Cut(3s);
    game.WaitFor("retryToConnect");
    game.RunFor(10s);
    EXPECT_FALSE(game.IsShown("retryToConnect"));
    EXPECT_EQ(game.Server().UserIdOf(Profile().playerId), userId);
    EXPECT_EQ(Profile().coin, OwnAccount().coin);
}

// The purchase that waited lived in the old run's memory; the receipt it left must not complete a later one.
TEST_F(GatewayPurchases, QuittingAfterPayKeepsTheGoodsOnce) {
    const int coins = OwnAccount().coin;
    Buy("coins_12000");
    game.RunFor(1s);
    AnswerPage("pay");
    game.Close();
    game.Launch();
    FinishLoading(game);
    Follow();
    EXPECT_EQ(OwnAccount().coin, coins + 12000);
    EXPECT_EQ(Profile().coin, OwnAccount().coin);

    Buy("coins_12000");
    game.RunFor(1s);
    ComeBack();
    EXPECT_THAT(heard, ElementsAre("failed:coins_12000"));
    EXPECT_EQ(OwnAccount().coin, coins + 12000);
}

// The one question on the return only takes the left page's receipt: nothing is pending to hear it.
TEST_F(GatewayPurchases, AnEndedGatewayModuleReportsNothingOnTheReturn) {
    Buy("coins_12000");
    game.RunFor(1s);
    auto& state = static_cast<ShopV2StateUpdater&>(ShopV2Main::Instance()->GetState());
    state.AllowPgwFallback(false);
    AnswerPage("pay");
    ComeBack();
    EXPECT_EQ(Sent("getPurchaseReceiptList").size(), 1U);
    EXPECT_THAT(heard, IsEmpty());
}

// A page left open as its module ends may be paid after: no module checks it, and the wallet, asked as the module
// ended, holds the total from before. The return to the game shows what the server granted, once.
TEST_F(GatewayPurchases, APagePaidAfterItsModuleEndedShowsInTheWalletOnTheReturn) {
    struct Case {
        const char* ended;
        std::function<void()> end;
    };
    const Case cases[] = {
        {"by leaving the scene",
         [this] {
             game.Tap("shop");
             game.WaitForScene(SceneNames::Shop);
             Follow();
         }},
        {"by the gateway withdrawn",
         [] { static_cast<ShopV2StateUpdater&>(ShopV2Main::Instance()->GetState()).AllowPgwFallback(false); }},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.ended);
        const int coins = OwnAccount().coin;
        Buy("coins_12000");
        game.RunFor(1s);
        test.end();
        game.RunFor(1s);
        AnswerPage("pay");
        ASSERT_GE(OwnAccount().coin, coins + 12000);
        const std::size_t asked = Sent("getPlayerCoin").size();
        const std::size_t checked = Sent("getPurchaseReceiptList").size();
        ComeBack();
        EXPECT_EQ(Profile().coin, OwnAccount().coin);
        EXPECT_EQ(Profile().endOfSubscription, OwnAccount().endOfSubscription);
        EXPECT_EQ(Sent("getPlayerCoin").size(), asked + 1);
        ComeBack();
        EXPECT_EQ(Sent("getPlayerCoin").size(), asked + 1);
        EXPECT_EQ(Sent("getPurchaseReceiptList").size(), checked + 1);
        EXPECT_THAT(heard, IsEmpty());
    }
}

// The server keeps a receipt until it is asked for: one left by a page paid after its module ended must not complete
// a later purchase, which the player cancelled.
TEST_F(GatewayPurchases, AReceiptLeftByAnEndedModuleCompletesNoLaterPurchase) {
    Buy("coins_12000");
    game.RunFor(1s);
    game.Tap("shop");
    game.WaitForScene(SceneNames::Shop);
    Follow();
    AnswerPage("pay");
    ComeBack();
    ASSERT_EQ(Profile().coin, OwnAccount().coin);

    Buy("tickets_20");
    game.RunFor(1s);
    AnswerPage("cancel");
    ComeBack();
    EXPECT_THAT(heard, ElementsAre("failed:tickets_20"));
    EXPECT_EQ(Profile().coin, OwnAccount().coin);
}

// Without the feature's configuration the question cannot be asked, and the store sells as it does on any other
// failure.
TEST_F(GatewayPurchases, WithoutTheFeaturesConfigurationTheStoreSells) {
    game.Server().GetPayments().featureData.Remove("ClientConfig");
    Restart();
    Buy("coins_12000");
    game.RunFor(3s);
    EXPECT_THAT(heard, ElementsAre("validating:coins_12000", "succeeded:coins_12000"));
    EXPECT_THAT(game.Fakes().links.opened, IsEmpty());
}

// What the stand-in answers to the store's reports, sent as the client sends them.
TEST_F(Purchases, TheServerChecksEachTokenAndGrantsItOnce) {
    std::vector<std::string> replies;
    std::vector<std::string> pushes;
    const auto network = NetworkManager::Instance();
    network->AddListener("submitMyketPayment", scope, [&](const ResponseData& reply) {
        replies.push_back(platform::Json::Parse(reply.JsonData)["status"].AsString());
    });
    network->AddListener("updatePlayer", scope, [&](const ResponseData&) { pushes.push_back("updatePlayer"); });
    struct Case {
        DataObject request;
        std::string status;
        int coinGain, ticketGain;
    };
    const Case cases[] = {
        {{{"productId", "coins_1000"}, {"token", "a"}, {"consume", false}}, "submitted", 1000, 0},
        {{{"productId", "coins_1000"}, {"token", "a"}, {"consume", true}}, "consumed", 0, 0},
        {{{"productId", "tickets_5"}, {"token", "a"}, {"consume", false}}, "notSubmitted", 0, 0},
        {{{"productId", "coins_none"}, {"token", "b"}, {"consume", false}}, "notSubmitted", 0, 0},
        {{{"productId", "coins_none"}, {"token", "b"}, {"consume", true}}, "notConsumed", 0, 0},
        {{{"productId", "tickets_5"}, {"token", "c"}, {"consume", true}}, "consumed", 0, 5},
        {{{"productId", "tickets_5"}, {"token", "c"}, {"consume", true}}, "consumed", 0, 0},
        {{{"productId", "coins_1000"}, {"token", ""}, {"consume", false}}, "notSubmitted", 0, 0},
        {{{"productId", 3}, {"token", "d"}, {"consume", false}}, "error", 0, 0},
        {{{"productId", "coins_1000"}, {"token", "d"}}, "error", 0, 0},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.request.ToJson());
        const int coins = OwnAccount().coin, tickets = OwnAccount().ticket;
        replies.clear();
        network->SendRequest("submitMyketPayment", each.request);
        game.RunFor(0.5s);
        EXPECT_THAT(replies, ElementsAre(each.status));
        EXPECT_EQ(OwnAccount().coin - coins, each.coinGain);
        EXPECT_EQ(OwnAccount().ticket - tickets, each.ticketGain);
    }
    // Tickets come with their total; coins are asked for.
    EXPECT_EQ(pushes.size(), 2U);
}

TEST_F(Purchases, VipTimeAndBoostersRunOnFromTheLaterOfNowAndTheirEnd) {
    const auto report = [&](std::string productId) {
        NetworkManager::Instance()->SendRequest(
            "submitMyketPayment", {{"productId", productId}, {"token", productId + "-token"}, {"consume", true}});
        game.RunFor(0.5s);
    };
    const std::int64_t now = game.Server().UnixTime();
    report("sub_vip_week");
    EXPECT_NEAR(OwnAccount().endOfSubscription, now + 604800, 2);
    const int coins = OwnAccount().coin;
    report("coins_12000");
    // A VIP buyer has the pack's extra coins, and its week runs on from the end of the first.
    EXPECT_EQ(OwnAccount().coin, coins + 12000 + 1200);
    EXPECT_NEAR(OwnAccount().endOfSubscription, now + 2 * 604800, 2);
    EXPECT_NEAR(Profile().endOfSubscription, OwnAccount().endOfSubscription, 0);

    report("xp1");
    report("xp2");
    EXPECT_EQ(OwnAccount().xpBoosterType, 1);
    EXPECT_NEAR(OwnAccount().xpBoosterEnd, now + 86400 + 604800, 2);
    EXPECT_NEAR(Profile().xpBoosterTime, OwnAccount().xpBoosterEnd, 0);
}

TEST_F(GatewayPurchases, WithTheFeatureOffTheStoreSellsAndTheServerIsNotAsked) {
    game.Server().GetPayments().isFeatureEnabled = false;
    game.Server().GetPayments().featureData.Put("Enable", false);
    Restart();
    EXPECT_FALSE(ShopV2Main::Instance()->IsFallbackAvailable());
    Buy("coins_12000");
    game.RunFor(3s);
    EXPECT_THAT(heard, ElementsAre("validating:coins_12000", "succeeded:coins_12000"));
    EXPECT_THAT(Sent("ShopV2.RequestPaymentModule"), IsEmpty());
    EXPECT_FALSE(static_cast<InAppPurchaseSystem&>(*IInAppPurchaseSystem::Instance()).HasGatewayModule());
}

// Some hundred purchases at the store and the gateway, with random answers and quits at random points: each token is
// granted once, the wallet ends as the server's account, and no overlay stays.
TEST_F(GatewayPurchases, ASoakOfPurchasesGrantsEachOnceAndLeavesNoOverlay) {
    std::mt19937 random(7);
    const auto pick = [&](int count) { return static_cast<int>(random() % count); };
    const char* const kProducts[] = {"coins_1000", "tickets_5", "sub_vip_week", "xp1", "coins_12000", "tickets_20"};
    constexpr SheetChoice kChoices[] = {SheetChoice::Buy, SheetChoice::Buy, SheetChoice::Cancel, SheetChoice::Fail};
    for (int i = 0; i < 120; ++i) {
        game.Fakes().storeSheet->choice = kChoices[pick(4)];
        const std::size_t pages = game.Fakes().links.opened.size();
        Buy(kProducts[pick(6)]);
        game.RunFor(0.2s * pick(10));
        if (game.Fakes().links.opened.size() > pages) {
            game.RunFor(1s);
            if (const int answer = pick(3); answer < 2) AnswerPage(answer == 0 ? "pay" : "cancel");
        }
        if (pick(8) == 0) {
            game.Close();
            game.Launch();
            FinishLoading(game);
            Follow();
        } else {
            ComeBack();
        }
    }
    game.RunFor(5s);
    EXPECT_EQ(Profile().coin, OwnAccount().coin);
    EXPECT_EQ(Profile().ticket, OwnAccount().ticket);
    EXPECT_EQ(Profile().endOfSubscription, OwnAccount().endOfSubscription);
    Restart();
    game.RunFor(5s);

    const std::vector<std::string>& granted = OwnAccount().grantedTokens;
    EXPECT_EQ(std::set(granted.begin(), granted.end()).size(), granted.size());
    EXPECT_GT(granted.size(), 30U);
    EXPECT_GT(Sent("getPurchaseReceiptList").size(), 10U);
    EXPECT_THAT(Store().Unconsumed(), IsEmpty());
    EXPECT_FALSE(WaitingPanel::IsDisplayed());
}

}  // namespace
}  // namespace korvel
