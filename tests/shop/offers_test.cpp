/*
 * Plays offers from the server to the player's purse. An offer arrives by push, after matches, at
 * login or on entering a league; it shows as a banner, and accepting it follows a link to a
 * purchase, a scene or a web page. Two tests first check the texts and parsers without a game. The
 * others share a fixture that changes the server's offers while the game runs and moves game time
 * by hand. Purchases are checked on the server's account and often on the player's profile too,
 * since both must agree.
 */
#include "standin/offers.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/data/player_profile_manager.h"
#include "core/purchase/in_app_purchase.h"
#include "core/scene_names.h"
#include "core/shell/custom_scene_manager.h"
#include "core/shell/waiting_panel.h"
#include "engine/application.h"
#include "engine/localization.h"
#include "engine/scenes.h"
#include "lobby/top_bar/coin_particle.h"
#include "shop/offers/announcement_data.h"
#include "standin/catalogue.h"
#include "support/journeys.h"

namespace korvel {
namespace {

using platform::SheetChoice;
using realtime::DataObject;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;
using namespace std::chrono_literals;

TEST(OfferTexts, FollowTheCountdownAndDropWholeDays) {
    // The countdown is cut to whole seconds and written with two digits, so 9.98 gives 09. Below
    // one second the number disappears, and an empty title becomes OK.
    const struct {
        std::string title;
        double seconds;
        std::string text;
    } accepts[] = {
        {"Buy", 10, "Buy 10"}, {"Buy", 9.98, "Buy 09"}, {"Buy", 1.01, "Buy 01"},
        {"Buy", 0.4, "Buy"},   {"", 7.5, "OK 07"},      {"", 0, "OK"},
    };
    for (const auto& row : accepts) EXPECT_EQ(AcceptButtonText(row.title, row.seconds), row.text) << row.seconds;

    // Whole days are dropped, not turned into hours: 26 hours show as 02 and 30 as 06. Fractions
    // of a second are cut, so 59,999 ms is 59 seconds.
    EXPECT_EQ(OfferTimerText(24h + 2h + 3min + 4s), "02:03:04");
    EXPECT_EQ(OfferTimerText(30h), "06:00:00");
    EXPECT_EQ(OfferTimerText(59'999ms), "00:00:59");

    const std::chrono::milliseconds now{1'767'268'800'000};
    // An expiration of 0 means that the offer has no end.
    EXPECT_FALSE(IsExpired(0, now));
    EXPECT_TRUE(IsExpired(now.count() - 1, now));
    EXPECT_FALSE(IsExpired(now.count() + 1000, now));
}

TEST(OfferLinks, ReadByNameOrNumberAndNeverThrow) {
    const auto link = [](std::string text) {
        return ReadActionLink(AnnouncementResponseData{.Id = 7, .ActionLink = std::move(text)});
    };
    // Keys match in any letter case, and the enumerations are read from a name here and from a
    // number in the next link.
    const auto pack = link(R"({"type": "ShopPack", "productType": "Ticket", "productId": "tickets_5"})");
    ASSERT_TRUE(pack);
    EXPECT_EQ(pack->Type, ActionLinkType::ShopPack);
    EXPECT_EQ(pack->PurchaseType, PurchaseType::Ticket);
    EXPECT_EQ(pack->ProductId, "tickets_5");
    const auto scene = link(R"({"Type": 2, "productType": 0, "SceneName": "Shop"})");
    ASSERT_TRUE(scene);
    EXPECT_EQ(scene->Type, ActionLinkType::SceneForwarding);
    EXPECT_EQ(scene->SceneName, "Shop");
    // A number without a named type is kept as it is, so whoever follows the link must cope with
    // it. An unknown name, as in the list below, makes the whole link unreadable.
    EXPECT_EQ(static_cast<int>(link(R"({"Type": 7})")->Type), 7);

    for (const char* broken : {"", "{not json", "[1, 2]", "12", R"({"Type": "Teleport"})", R"({"Type": {}})"}) {
        EXPECT_FALSE(link(broken)) << broken;
    }

    // A number may come as a string, and unknown fields are skipped, whatever they hold.
    const auto offer = ReadOffer(R"({"id": 5, "imageurl": "x", "CLOSECOUNTDOWNTIMER": "9", "extra": [1]})");
    ASSERT_TRUE(offer);
    EXPECT_EQ(offer->Id, 5);
    EXPECT_EQ(offer->ImageUrl, "x");
    EXPECT_EQ(offer->CloseCountDownTimer, 9);
    EXPECT_FALSE(ReadOffer("[]"));
}

// The stand-in's offers, which the driver leaves out of other flows.
class Offers : public testing::Test {
protected:
    // The login offer is taken out before the sign-up, or its banner would open over the menu in
    // each test. It is kept in login for the test that puts it back. With 50 coins the account
    // cannot pay the fees of the leagues that the tests tap.
    Offers() {
        Data() = DataObject::FromJson(standin::ReadDataFile("offers.json", game.Server().WebAddress()));
        Data().Put("everyNMatches", 3);
        login = Data().GetObject("login");
        Data().Remove("login");
        id = SignUpAsRegular(game, [](standin::Account& account) { account.coin = 50; });
        // The server's texts are in the language of the login.
        Strings().Select(kEnglish);
        game.Restart();
        FinishLoading(game);
    }

    // A reference to the server's own data, so a change made through it applies to the offers that
    // follow, without a restart.
    DataObject& Data() { return game.Server().GetSpecialOffers().Data(); }
    static PlayerProfile& Profile() { return *PlayerProfileManager::playerProfile; }
    // This is the server's account, while Profile() is what the game believes. A purchase has to
    // change both.
    standin::Account& OwnAccount() { return game.Server().GetAccounts().At(id); }
    std::string Coins() { return game.TextOf("coinBar/amount"); }

    // As the server sends it: the link is JSON inside a string.
    DataObject Offer(int offerId, const DataObject& link, int countdown = 0, std::string reject = "Later") {
        return {{"Id", offerId},
                {"ImageUrl", game.Server().WebAddress() + "/art/offers/coins.png"},
                {"IconUrl", game.Server().WebAddress() + "/art/offers/coins_icon.png"},
                {"CloseCountDownTimer", countdown},
                {"AcceptButton", "Buy"},
                {"RejectButton", reject},
                {"ExpirationTime", game.Server().UnixMilliseconds() + 3'600'000},
                {"ActionLink", link.ToJson()}};
    }
    static DataObject Pack(std::string product, PurchaseType type = PurchaseType::Normal) {
        return {{"Type", "ShopPack"}, {"productType", static_cast<int>(type)}, {"ProductId", std::move(product)}};
    }

    // Sends the offer directly, past the count of matches. The second that follows gives it time
    // to arrive and its picture time to load.
    void Push(const DataObject& offer) {
        game.Server().Send(id, "getSpecialOffer", offer);
        game.RunFor(1s);
    }

    // As the server does after every third match that the player finishes.
    void FinishMatches(int count) {
        for (int i = 0; i < count; ++i) game.Server().GetSpecialOffers().MatchFinished(id);
        game.RunFor(1s);
    }

    void Revisit() {
        Scenes().Load(SceneNames::MainMenu);
        game.RunFor(1s);
    }

    void OpenLeagues() {
        game.Tap("playOnline");
        game.WaitForScene(SceneNames::League);
        game.RunFor(1s);
    }

    // Nothing is left on the stack of dialogs to swallow the back key, which leaves the league.
    void ExpectGoneAndBackToTheMenu(std::string_view dialog) {
        game.RunFor(1s);
        EXPECT_FALSE(game.IsShown(dialog));
        EXPECT_EQ(CustomSceneManager::GetDialogStackCount(), 0);
        game.PressBack();
        game.WaitForScene(SceneNames::MainMenu, 3s);
    }

    // Looks at the direct children of the particle node alone, and counts coins still in flight. A
    // test must wait for one burst to end before it counts the next.
    static int FlyingCoins() {
        const auto children = CoinParticle::Instance()->node().Children();
        return static_cast<int>(
            std::ranges::count_if(children, [](const Ref<Node>& child) { return child->Name() == "flyingCoin"; }));
    }

    Game game;
    int id = 0;
    DataObject login;
};

TEST_F(Offers, APushedOfferShowsOnceAtTheNextMenuCountsDownAndClosesItself) {
    OpenLeagues();
    FinishMatches(2);
    EXPECT_FALSE(game.IsShown("offerBanner"));
    FinishMatches(1);
    EXPECT_FALSE(game.IsShown("offerBanner")) << "it waits for the main menu";

    game.PressBack();
    game.WaitForScene(SceneNames::MainMenu);
    game.WaitFor("offerBanner", 2s);
    EXPECT_EQ(game.TextOf("offerBanner/reject"), "No, thanks");
    game.RunFor(1.2s);
    EXPECT_THAT(game.TextOf("offerBanner/accept"), StartsWith("Buy 0"));
    // The bar starts full and empties with the countdown, so after a little over a second it must
    // have moved, but not far.
    const float fill = game.Find("offerBanner/progress")->Get<float>("fill");
    EXPECT_LT(fill, 0.9f);
    EXPECT_GT(fill, 0.7f);
    game.WaitUntilGone("offerBanner", 10s);

    // 30 hours away: the hours beyond the day.
    EXPECT_TRUE(game.IsShown("offerButton"));
    EXPECT_THAT(game.TextOf("offerButton/timer"), StartsWith("05:59:"));
    const std::string firstIcon = game.Find("offerButton/icon")->Get<std::string>("source");

    // Coming back to the menu must not show the same banner again; the button stays as the way to
    // it.
    Revisit();
    EXPECT_FALSE(game.IsShown("offerBanner"));
    EXPECT_TRUE(game.IsShown("offerButton"));

    // The next one buys tickets, has no reject button, no countdown, and an icon of its own. It shows at once, over the
    // menu, and stays.
    FinishMatches(3);
    game.WaitFor("offerBanner", 2s);
    EXPECT_FALSE(game.IsShown("offerBanner/reject"));
    EXPECT_EQ(game.TextOf("offerBanner/accept"), "Get tickets");
    EXPECT_EQ(game.Find("offerBanner/progress")->Get<float>("fill"), 1.0f);
    EXPECT_NE(game.Find("offerButton/icon")->Get<std::string>("source"), firstIcon);
    // The first banner was gone within 10 seconds. This one has no countdown and must outlast
    // that.
    game.RunFor(15s);
    EXPECT_TRUE(game.IsShown("offerBanner"));
}

TEST_F(Offers, ABannerWithoutCountdownOutlivesTheCountdownBefore) {
    Push(Offer(1, Pack("coins_1000"), 5));
    game.WaitFor("offerBanner", 2s);
    // Replaces the open banner while its 5 seconds are still running. If the old countdown were
    // left alive, it would close the new banner during the 8 seconds below.
    Push(Offer(2, Pack("coins_1000"), 0, ""));
    EXPECT_EQ(game.TextOf("offerBanner/accept"), "Buy");
    EXPECT_FALSE(game.IsShown("offerBanner/reject"));
    game.RunFor(8s);
    EXPECT_TRUE(game.IsShown("offerBanner"));
    game.PressBack();
    EXPECT_FALSE(game.IsShown("offerBanner"));
    EXPECT_EQ(CustomSceneManager::GetActiveScene(), SceneNames::MainMenu);
}

TEST_F(Offers, ANewSceneClosesTheBanner) {
    Push(Offer(1, Pack("coins_1000"), 5));
    game.WaitFor("offerBanner", 2s);
    // As a server's command leaves a scene: the dialogs leave the stack, and the next scene opens by itself.
    CustomSceneManager::Flush();
    // The scene changes without a tap on the banner, so the banner has to close by itself and
    // leave no entry on the stack.
    CustomSceneManager::OpenSceneWithDelay(SceneNames::League, 0.5s);
    game.WaitForScene(SceneNames::League);
    ExpectGoneAndBackToTheMenu("offerBanner");
}

TEST_F(Offers, ACoinPackBoughtThroughTheBannerBurstsOnceWithTheNewTotal) {
    Push(Offer(1, Pack("coins_1000")));
    game.WaitFor("offerBanner", 2s);
    // A cancelled purchase comes first, to show that it leaves the coins at 50 and that the offer
    // can still be bought from the menu's button.
    game.Fakes().storeSheet->choice = SheetChoice::Cancel;
    game.Tap("offerBanner/accept");
    game.WaitFor("failDialog", 3s);
    game.Tap("failDialog/ok");
    game.RunFor(1s);
    EXPECT_EQ(OwnAccount().coin, 50);

    // Again from the menu's button, and this time bought.
    game.Fakes().storeSheet->choice = SheetChoice::Buy;
    game.Tap("offerButton");
    game.WaitFor("offerBanner", 2s);
    game.Tap("offerBanner/accept");
    game.RunUntil([&] { return FlyingCoins() > 0; }, 5s);
    // A burst has 22 coins, so a purchase that was reported twice would show more.
    EXPECT_EQ(FlyingCoins(), 22) << "one burst of the medium size";
    game.WaitUntilGone("flyingCoin", 5s);
    // 50 coins and the 1,000 of the pack. The server, the profile and the bar on screen must all
    // have the new total.
    EXPECT_EQ(OwnAccount().coin, 1050);
    EXPECT_EQ(Profile().coin, 1050);
    EXPECT_EQ(Coins(), "1,050");
    game.Tap("purchaseDialog/collect");
    // Coins still flying here would be counted against the next purchase.
    game.WaitUntilGone("flyingCoin", 5s);

    // A purchase that is not the banner's brings no burst of the banner's.
    IInAppPurchaseSystem::Instance()->Purchase({"coins_3300", static_cast<int>(PurchaseType::Normal)});
    game.WaitFor("purchaseDialog", 5s);
    game.RunFor(1s);
    EXPECT_EQ(FlyingCoins(), 0);
    EXPECT_EQ(Profile().coin, 4350);
}

TEST_F(Offers, ATicketPackBoughtThroughTheBannerBringsNoCoinBurst) {
    const int tickets = OwnAccount().ticket;
    Push(Offer(1, Pack("tickets_5", PurchaseType::Ticket)));
    game.WaitFor("offerBanner", 2s);
    game.Tap("offerBanner/accept");
    game.RunUntil([&] { return OwnAccount().ticket > tickets; }, 5s);
    // Leaves time for a late burst before the check that there is none.
    game.RunFor(2s);
    // The exact list also shows that the store was asked once.
    EXPECT_THAT(game.Fakes().storeSheet->asked, ElementsAre("tickets_5"));
    EXPECT_EQ(OwnAccount().ticket, tickets + 5);
    EXPECT_EQ(FlyingCoins(), 0);
    EXPECT_EQ(Profile().coin, 50);
}

// The link is the server's: only the game's own scenes open, only web pages, and nothing breaks on a spoilt one.
TEST_F(Offers, ALinkOpensOnlyWhatItMay) {
    // Each row gives a link, the scene that must be active afterwards and the pages that must have
    // been opened. Refused are a scene name with a path, an address that is not a web page, and a
    // type that does not exist.
    const struct {
        DataObject link;
        std::string scene;
        std::vector<std::string> opened;
    } rows[] = {
        {{{"Type", "SceneForwarding"}, {"SceneName", "Shop"}}, SceneNames::Shop, {}},
        {{{"Type", 2}, {"SceneName", "../Shop"}}, SceneNames::MainMenu, {}},
        {{{"Type", "Url"}, {"Url", "https://example.org/offer"}}, SceneNames::MainMenu, {"https://example.org/offer"}},
        {{{"Type", "Url"}, {"Url", "file:///etc/passwd"}}, SceneNames::MainMenu, {}},
        {{{"Type", 9}}, SceneNames::MainMenu, {}},
    };
    for (const auto& row : rows) {
        // The list of opened links is kept between rows, so it is emptied to leave each row its
        // own.
        game.Fakes().links.opened.clear();
        Push(Offer(1, row.link));
        game.WaitFor("offerBanner", 2s);
        game.Tap("offerBanner/accept");
        game.RunFor(2s);
        // The banner closes even when its link leads nowhere, so a bad link cannot trap the
        // player.
        EXPECT_FALSE(game.IsShown("offerBanner"));
        EXPECT_EQ(CustomSceneManager::GetActiveScene(), row.scene) << row.link.ToJson();
        EXPECT_EQ(game.Fakes().links.opened, row.opened) << row.link.ToJson();
        // The next row's banner needs the main menu to show.
        if (row.scene != SceneNames::MainMenu) Revisit();
    }

    DataObject broken = Offer(2, {});
    // The offer itself is sound and only the string in ActionLink is cut off, so the banner still
    // shows and accepting it just closes it.
    broken.Put("ActionLink", "{\"Type\": ");
    Push(broken);
    game.WaitFor("offerBanner", 2s);
    game.Tap("offerBanner/accept");
    game.RunFor(1s);
    EXPECT_FALSE(game.IsShown("offerBanner"));
    EXPECT_EQ(CustomSceneManager::GetActiveScene(), SceneNames::MainMenu);
}

TEST_F(Offers, AnOfferWithoutItsPictureNeverShows) {
    // Covers an empty address and one that the server answers with 404. In both cases the offer
    // must not wait for the next visit to the menu either.
    for (const char* picture : {"", "/art/offers/none.png"}) {
        DataObject offer = Offer(3, Pack("coins_1000"));
        offer.Put("ImageUrl", picture[0] ? game.Server().WebAddress() + picture : "");
        if (picture[0]) game.ExpectError("HTTP 404");
        Push(offer);
        game.RunFor(1s);
        EXPECT_FALSE(game.IsShown("offerBanner")) << picture;
        Revisit();
        EXPECT_FALSE(game.IsShown("offerBanner")) << picture;
    }
}

TEST_F(Offers, TheLoginBringsTheOfferOfAPlayerWhoHasPlayed) {
    // Puts back what the fixture took out, and the restart then logs in with it.
    Data().Put("login", login);
    game.Restart();
    FinishLoading(game);
    game.WaitFor("offerBanner", 2s);
    EXPECT_EQ(game.TextOf("offerBanner/accept"), "Buy 3,300 coins");
    game.Tap("offerBanner/reject");
    game.WaitFor("offerButton", 2s);
    EXPECT_THAT(game.TextOf("offerButton/timer"), StartsWith("05:59:"));

    // Every login brings it back, counting down to the end that it had.
    game.RunFor(1h);
    game.Restart();
    FinishLoading(game);
    game.WaitFor("offerBanner", 2s);
    game.Tap("offerBanner/reject");
    game.WaitFor("offerButton", 2s);
    EXPECT_THAT(game.TextOf("offerButton/timer"), StartsWith("04:5"));
}

TEST_F(Offers, ACompetitiveLeagueWithoutTheFeeShowsItsOfferOrTheUsualDialog) {
    OpenLeagues();
    game.Tap("league1");
    game.WaitFor("offerBanner", 3s);
    EXPECT_FALSE(WaitingPanel::IsDisplayed());
    EXPECT_EQ(game.TextOf("offerBanner/accept"), "Buy 1,000 coins");
    // Rejecting the offer ends the attempt, and the usual dialog must not follow it.
    game.Tap("offerBanner/reject");
    EXPECT_FALSE(game.IsShown("notEnoughDialog"));

    // Gold has no offer; then one that is not active, one without a picture, one that is no offer.
    game.Tap("league3");
    game.WaitFor("notEnoughDialog", 3s);
    EXPECT_FALSE(WaitingPanel::IsDisplayed());
    game.Tap("notEnoughDialog/ok");
    // Read once before the loop, so each round spoils a fresh copy of the offer for league 1 and
    // no fault is carried into the next.
    const DataObject onDemand = Data().GetObject("onDemand");
    // A picture address of blanks counts as none, and a negative Id as no offer. Each fault alone
    // must bring back the usual dialog.
    for (const auto& [key, value] :
         {std::pair<std::string, realtime::Value>{"IsActive", false}, {"ImageUrl", "  "}, {"Id", -1}}) {
        DataObject spoilt = onDemand.GetObject("1");
        spoilt.Put(key, value);
        Data().Put("onDemand", DataObject(onDemand).Put("1", spoilt));
        game.Tap("league1");
        game.WaitFor("notEnoughDialog", 3s);
        EXPECT_FALSE(game.IsShown("offerBanner")) << key;
        EXPECT_FALSE(WaitingPanel::IsDisplayed()) << key;
        game.Tap("notEnoughDialog/ok");
    }
}

TEST_F(Offers, AnOfferBoughtInTheLeagueShowsOneSuccessDialogThatOneBackCloses) {
    OpenLeagues();
    game.Tap("league2");
    game.WaitFor("offerBanner", 3s);
    game.Tap("offerBanner/accept");
    game.WaitFor("offerPurchaseDialog", 5s);
    // Time for a second dialog or a second purchase to turn up, if there were one.
    game.RunFor(2s);
    EXPECT_THAT(game.Fakes().storeSheet->asked, ElementsAre("coins_3300"));
    EXPECT_EQ(OwnAccount().coin, 3350);
    EXPECT_EQ(game.TextOf("offerPurchaseDialog/message"), "You received 3,300 coins.");

    // This press closes the success dialog. The helper then presses again, and that press must
    // leave the league.
    game.PressBack();
    ExpectGoneAndBackToTheMenu("offerPurchaseDialog");
}

TEST_F(Offers, AFailedLeaguePurchaseShowsItsDialog) {
    OpenLeagues();
    game.Fakes().storeSheet->choice = SheetChoice::Fail;
    game.Tap("league1");
    game.WaitFor("offerBanner", 3s);
    game.Tap("offerBanner/accept");
    game.WaitFor("offerFailDialog", 5s);
    game.Tap("offerFailDialog/ok");
    game.WaitUntilGone("offerFailDialog", 2s);
    // A failed purchase keeps the player in the league, with nothing credited.
    EXPECT_EQ(CustomSceneManager::GetActiveScene(), SceneNames::League);
    EXPECT_EQ(OwnAccount().coin, 50);
}

}  // namespace
}  // namespace korvel
