#include <algorithm>
#include <limits>
#include <tuple>
#include <vector>

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/data/player_profile_manager.h"
#include "core/feature_configs.h"
#include "core/localization/localize.h"
#include "core/purchase/in_app_purchase.h"
#include "core/purchase/shop_tab.h"
#include "core/scene_names.h"
#include "core/shell/waiting_panel.h"
#include "core/statics.h"
#include "engine/application.h"
#include "engine/localization.h"
#include "net/reply_routes.h"
#include "shop/screen/shop_list_manager.h"
#include "shop/screen/xp_list.h"
#include "shop/vip/vip_manager.h"
#include "standin/accounts.h"
#include "support/journeys.h"

namespace korvel {
namespace {

using platform::SheetChoice;
using testing::HasSubstr;

// The shop as a player finds it from the menu, against the stand-in's catalogue and store.
class ShopScreen : public testing::Test {
protected:
    // Later figures rest on these 5,000 coins: 6,000 after a pack of 1,000, and 4,000 after a card
    // back of 1,000. Waiting for a row as well as for the scene lets a test tap a pack in its
    // first line.
    ShopScreen() {
        SignUpAsRegular(game, [](standin::Account& account) { account.coin = 5000; });
        game.Tap("shop");
        game.WaitForScene(SceneNames::Shop);
        game.WaitFor("coins_1000");
    }

    // Follows the manager's pointer at each call, so a test sees the profile that the client holds
    // at that moment.
    static PlayerProfile& Profile() { return *PlayerProfileManager::playerProfile; }
    // The server's record of the same player, found by the id in the client's profile, so it needs
    // the sign-up to have come first.
    standin::Account& OwnAccount() { return game.Server().GetAccounts().At(Profile().playerId); }

    Game game;
};

TEST_F(ShopScreen, ACoinPackBoughtAtTheStoreShowsItsGainAndLeavesTheWalletAsTheServerHasIt) {
    // The gain is the wallet's event's, before and after, wherever the routes of the reply stand.
    std::ranges::reverse(Routes::joined->replies);
    // Copied before the tap, because OwnAccount() refers to the live record, which the purchase
    // changes.
    const int before = OwnAccount().coin;
    game.Tap("coins_1000");
    game.WaitFor("successDialog");
    EXPECT_THAT(game.TextOf("successDialog/message"), HasSubstr("1,000"));
    EXPECT_EQ(OwnAccount().coin, before + 1000);
    EXPECT_EQ(Profile().coin, OwnAccount().coin);
    // The overlay has to be gone while the success dialog is still open, not only after it is
    // collected.
    EXPECT_FALSE(WaitingPanel::IsDisplayed());
    game.Tap("successDialog/collect");
    game.WaitUntilGone("successDialog");
    EXPECT_EQ(game.TextOf("coinBar/amount"), "6,000");
}

// The note tells a player without VIP of the bonus that VIP brings, and a VIP of the bonus had; with no bonus for the
// player it hides, and the packs rise into its place with their first row clear of the tabs.
TEST_F(ShopScreen, TheVipNoteTellsThePlayersOwnBonusAndWithoutOneThePacksTakeItsPlace) {
    // The two bonuses differ so that the text proves which of them the note was made from: 15
    // without VIP, 25 with it.
    VipRewardData->ShopTipsVip = 25;
    VipRewardData->ShopTips = 15;
    // Leaves the coin tab and enters it again, because the values are changed directly while the
    // shop is open and the note is to be read after a fresh opening.
    const auto reopenCoinTab = [&] {
        game.Tap("ticketTab");
        game.Tap("coinTab");
        game.RunFor(0.1s);
    };
    // The y value grows downwards: the list lies below the note when its y is at least the note's
    // y plus the note's height.
    const auto top = [&](const char* name) { return game.Find(name)->Get<float>("y"); };
    reopenCoinTab();
    EXPECT_EQ(game.TextOf("vipNote"), "با اشتراک ویژه 15٪ سکهٔ بیشتر بگیرید!");
    const float noteTop = top("vipNote");
    EXPECT_GE(top("coinList"), noteTop + game.Find("vipNote")->Get<float>("height"));
    EXPECT_EQ(game.Find("coinList")->Get<float>("topPadding"), 0);

    // The flag goes together with an end one hour ahead, so the player counts as a VIP with time
    // left when the tab opens again.
    Profile().isVip = true;
    Profile().endOfSubscription = static_cast<int>(Statics->CurrentUnixTimeSeconds()) + 3600;
    reopenCoinTab();
    EXPECT_EQ(game.TextOf("vipNote"), "اشتراک ویژهٔ شما 25٪ سکهٔ بیشتر می‌دهد.");

    // Only the VIP's bonus becomes zero. ShopTips is still 15, so the hidden note shows that a
    // VIP's note does not fall back to the other player's bonus.
    VipRewardData->ShopTipsVip = 0;
    reopenCoinTab();
    EXPECT_FALSE(game.IsShown("vipNote"));
    EXPECT_EQ(top("coinList"), noteTop);
    // The list itself now begins where the note did, and the 35 inside it, against 0 beside a
    // visible note, keeps the first row down from that edge.
    EXPECT_EQ(game.Find("coinList")->Get<float>("topPadding"), 35);
}

// One tap on ok has to make the dialog go, for a cancelled payment and for a failed one. The
// second pass starts on the screen that the first left behind, so a leftover dialog or overlay
// would disturb it.
TEST_F(ShopScreen, ARefusedPaymentShowsOneFailDialogThoughThreeListsHearIt) {
    for (const auto choice : {SheetChoice::Cancel, SheetChoice::Fail}) {
        const int before = OwnAccount().coin;
        // Set before the tap, since the tap is what brings the sheet to its answer.
        game.Fakes().storeSheet->choice = choice;
        game.Tap("coins_1000");
        game.WaitFor("failDialog");
        EXPECT_EQ(OwnAccount().coin, before);
        EXPECT_FALSE(WaitingPanel::IsDisplayed());
        game.Tap("failDialog/ok");
        game.WaitUntilGone("failDialog");
    }
}

TEST_F(ShopScreen, TheFreeCoinRowOpensItsPanelAndBuysNothing) {
    game.Tap("free_coin");
    game.WaitFor("freeCoinPanel");
    // The free row is tapped like a paid pack, so the empty list is what shows that the tap did
    // not go on to the store.
    EXPECT_TRUE(game.Fakes().storeSheet->asked.empty());
    // The expected code is put together from the profile: the letters for the prefix, followed by
    // the player's id in decimal.
    const std::string code = SettingsBag::AlphabetPrefix(Profile().invitePrefix) + std::to_string(Profile().playerId);
    EXPECT_EQ(game.TextOf("freeCoinPanel/inviteCode"), code);

    // The panel shares the invitation as the invite screen does.
    game.Tap("freeCoinPanel/share");
    game.Tap("shareMenu/whatsApp");
    game.RunUntil([&] { return game.IsShown("standInShareSheet"); }, 5s);
    EXPECT_THAT(game.TextOf("standInShareSheet/text"), HasSubstr(code));
    EXPECT_THAT(game.TextOf("standInShareSheet/app"), HasSubstr("com.whatsapp"));
    game.Tap("standInShareSheet/cancel");
    game.RunFor(0.5s);
    EXPECT_FALSE(game.IsShown("standInShareSheet"));
}

// With the letters counted from 0 to 25, 26 is the first prefix that has none. The panel then
// shows an empty code and hides its share button, so no half-made code of the id alone can be
// sent.
TEST_F(ShopScreen, APrefixBeyondTheAlphabetShowsAndSharesNoCodeOnTheFreeCoinPanel) {
    Profile().invitePrefix = 26;
    // The fixture opened the shop with the old prefix, so the shop is left and entered again for
    // the panel to be built from the changed profile.
    game.PressBack();
    game.WaitForScene(SceneNames::MainMenu);
    game.Tap("shop");
    game.WaitForScene(SceneNames::Shop);
    game.Tap("free_coin");
    game.WaitFor("freeCoinPanel");
    EXPECT_EQ(game.TextOf("freeCoinPanel/inviteCode"), "");
    EXPECT_FALSE(game.IsShown("freeCoinPanel/share"));
}

TEST_F(ShopScreen, TicketsBoughtOnTheirTabShowTheTicketsGained) {
    const int before = OwnAccount().ticket;
    game.Tap("ticketTab");
    game.WaitFor("tickets_5");
    game.Tap("tickets_5");
    game.WaitFor("successDialog");
    // The 5 is passed in as the text's argument, so the message has to name the tickets gained and
    // not the new total.
    EXPECT_EQ(game.TextOf("successDialog/message"),
              GetLocalizedString("shop_success_payment_ticket_dialog_description", LocalizeTableName::shop, {5}));
    EXPECT_EQ(game.Find("successDialog/emblem")->Get<std::string>("source"), "shop/tickets0") << "the pack's picture";
    EXPECT_EQ(OwnAccount().ticket, before + 5);
    EXPECT_EQ(Profile().ticket, OwnAccount().ticket);
    // The dialog is the coin tab's as well, which shows coins again.
    game.Tap("successDialog/collect");
    game.WaitUntilGone("successDialog");
    game.Tap("coinTab");
    // A second purchase in the same shop, this time of coins: the emblem must not keep the ticket
    // pack's picture from the purchase before.
    game.Tap("coins_1000");
    game.WaitFor("successDialog");
    EXPECT_EQ(game.Find("successDialog/emblem")->Get<std::string>("source"), "menu/coins");
}

TEST_F(ShopScreen, TheTopBarsBackButtonLeavesTheShop) {
    game.Tap("topMenu/back");
    game.WaitForScene(SceneNames::MainMenu, 2s);
}

// The shop is already open here, so a counter has to switch the tab in place instead of loading
// the scene. Both the button's checked state and the manager's own tab are read, as the two could
// part.
TEST_F(ShopScreen, TheTopBarsCountersOpenTheirTabsAlsoInAnOpenShop) {
    game.Tap("ticketBar/open");
    game.RunFor(1s);
    EXPECT_TRUE(game.Find("ticketTab")->Get<bool>("checked"));
    EXPECT_EQ(ShopListManager::Instance()->CurrentTab(), ShopTab::Ticket);
    game.Tap("coinBar/open");
    game.RunFor(1s);
    EXPECT_EQ(ShopListManager::Instance()->CurrentTab(), ShopTab::Coin);
    // Read after the last tap, so the default has to end at Coin although the ticket tab was
    // opened in between.
    EXPECT_EQ(*ShopDefaultTab, ShopTab::Coin);
}

// A booster of the first type counts its time in hours, one of the second in days.
TEST_F(ShopScreen, EachBoosterShowsHowLongItRuns) {
    // The fixture selects no language, and the units expected here are the Persian ones.
    EXPECT_EQ(game.TextOf("xp1/duration"), "24 ساعت");
    EXPECT_EQ(game.TextOf("xp2/duration"), "7 روز");
}

// What a tile or a VIP button says is what the store's sheet then asks, in each region and either language.
TEST(ShopPrices, EveryButtonShowsWhatTheSheetCharges) {
    // Two regions and two languages make four passes, and each starts a new Game so that no price
    // text is carried over.
    for (const std::string_view region : {"Native", "NonNative"}) {
        for (const std::string_view locale : {kPersian, kEnglish}) {
            SCOPED_TRACE(fmt::format("{} {}", region, locale));
            Game game;
            // The region is in the server's script before sign-up and the language is selected
            // before the shop opens, so the rows are first drawn under both.
            game.Server().GetScript().region = region;
            SignUpAsRegular(game);
            Strings().Select(locale);
            game.Tap("shop");
            game.WaitForScene(SceneNames::Shop);
            game.WaitFor("coins_1000");
            const auto iap = IInAppPurchaseSystem::Instance();
            // Until the store has started, a row's price does not come from it, so the comparison
            // has to wait for the start.
            game.RunUntil([&] { return iap->IsInitialized(); });
            const auto sheet = [&](const char* product) {
                return iap->GetLocalizedPriceString(product, Strings().Locale());
            };
            // This check alone holds the store's text against literals. The ones after it compare
            // the screen with the store, and would also pass if both showed the same wrong text.
            EXPECT_EQ(sheet("coins_1000"), region == "Native" ? (locale == kPersian ? "20,000 تومان" : "20,000 Toman")
                                                              : (locale == kPersian ? "$0٫99" : "$0.99"));
            for (const char* product : {"coins_1000", "xp1", "xp2"}) {
                EXPECT_EQ(game.TextOf(fmt::format("{}/price", product)), sheet(product)) << product;
            }
            // The free row has no price to compare with the store's, so it has to show the word
            // for free in the selected language.
            EXPECT_EQ(game.TextOf("free_coin/price"),
                      GetLocalizedString("shop_free_discount_string_value", LocalizeTableName::shop));
            game.Tap("vipButton");
            game.WaitFor("vipDialog");
            EXPECT_EQ(game.TextOf("vipDialog/sub0/cost"), sheet("sub_vip_week"));
            EXPECT_EQ(game.TextOf("vipDialog/sub1/cost"), sheet("sub_vip_month"));
        }
    }
}

// A booster's bonus reads as a coin pack's does, in either direction of the text.
TEST(ShopBadges, ABoostersBonusReadsAsACoinPacksInEitherLanguage) {
    // The expected strings are the same in both passes: plus sign, number, space, percent sign. A
    // language that turned their order round would fail here.
    for (const std::string_view locale : {kPersian, kEnglish}) {
        SCOPED_TRACE(locale);
        Game game;
        SignUpAsRegular(game);
        Strings().Select(locale);
        game.Tap("shop");
        game.WaitForScene(SceneNames::Shop);
        game.WaitFor("xp1");
        EXPECT_EQ(game.TextOf("coins_3300/bonus"), "+10 %");
        EXPECT_EQ(game.TextOf("xp1/bonus"), "+100 %");
    }
}

// The catalogue names boosters in Persian only; English makes the name and the unit from the bonus and the time.
TEST(XpBoosterTexts, EnglishIsMadeFromTheBonusAndTheTimeAndPersianKeepsTheCataloguesName) {
    // Type 0 divides the seconds by 3,600 and type 1 by 86,400: 129,600 gives 36 hours and 604,800
    // gives 7 days. A label of 100 reads as "Double" and 50 as "50% more", and a count of one
    // takes the singular. Type 7 has no unit, so its duration is empty and the English name drops
    // the "for" part. The Persian name stays the catalogue's even where it says one day and the
    // time says 36 hours.
    const struct {
        std::string_view locale;
        int type, seconds, label;
        std::string_view name, duration;
    } cases[] = {
        {kEnglish, 0, 86400, 100, "Double XP for 24 hours", "24 hours"},
        {kEnglish, 0, 3600, 50, "50% more XP for 1 hour", "1 hour"},
        {kEnglish, 1, 604800, 100, "Double XP for 7 days", "7 days"},
        {kEnglish, 7, 604800, 100, "Double XP", ""},
        {kPersian, 0, 129600, 100, "تجربهٔ دوبرابر، یک روز", "36 ساعت"},
        {kPersian, 1, 604800, 100, "تجربهٔ دوبرابر، یک روز", "7 روز"},
    };
    for (const auto& row : cases) {
        Strings().Select(row.locale);
        XpItem pack;
        pack.shopName = "تجربهٔ دوبرابر، یک روز";
        pack.type = row.type;
        pack.timeDuration = row.seconds;
        pack.label = row.label;
        EXPECT_EQ(XpTitle(pack), row.name) << row.locale << " " << row.seconds;
        EXPECT_EQ(XpDurationText(pack), row.duration) << row.locale << " " << row.seconds;
    }
    // The selected language outlives this test, so Persian is put back for whatever runs next in
    // the same process.
    Strings().Select(kPersian);
}

TEST_F(ShopScreen, OneXpBoosterAtATime) {
    game.Tap("xp1");
    game.RunUntil([&] { return Profile().xpBoosterTime > 0; });
    EXPECT_EQ(Profile().xpBoosterTime, OwnAccount().xpBoosterEnd);
    // The sheet has already recorded the first booster. Clearing the list makes the later check
    // speak of the second one alone.
    game.Fakes().storeSheet->asked.clear();
    game.Tap("xp2");
    game.WaitFor("alreadyHaveDialog");
    EXPECT_TRUE(game.Fakes().storeSheet->asked.empty());
}

TEST_F(ShopScreen, ACardBackIsBoughtWithCoinsAndFittedAndAFreeOneFittedWithoutPaying) {
    game.Tap("cardPackTab");
    game.WaitFor("cardPack1/buy");
    game.Tap("cardPack1/buy");
    game.WaitFor("confirmDialog");
    game.Tap("confirmDialog/confirm");
    // The top bar tells of the price as it falls out of the wallet, and shows what is left.
    game.WaitFor("coinBar/loss");
    EXPECT_EQ(game.TextOf("coinBar/loss"), "-1000");
    game.WaitFor("cardPack1/fitted");
    EXPECT_EQ(game.TextOf("coinBar/amount"), "4,000");
    EXPECT_EQ(OwnAccount().coin, 4000);
    EXPECT_EQ(OwnAccount().cardPackCode, 1);
    EXPECT_EQ(Profile().cardPackCode, 1);
    EXPECT_FALSE(WaitingPanel::IsDisplayed());

    // The second back offers fit at once and costs nothing, so the wallet stays at 4,000. The
    // first goes back to fit and not to buy, because it is now owned.
    game.Tap("cardPack2/fit");
    game.WaitFor("cardPack2/fitted");
    EXPECT_TRUE(game.IsShown("cardPack1/fit"));
    EXPECT_EQ(OwnAccount().cardPackCode, 2);
    EXPECT_EQ(OwnAccount().coin, 4000);
}

// Each back's bar starts empty and creeps to 30 % on its own, also after another back has filled its bar.
TEST_F(ShopScreen, EachCardBackBoughtFillsItsOwnBar) {
    game.Tap("cardPackTab");
    for (const std::string row : {"cardPack1", "cardPack3"}) {
        game.WaitFor(row + "/buy");
        game.Tap(row + "/buy");
        game.Tap("confirmDialog/confirm");
        game.RunUntil([&] { return game.IsShown(row + "/progress"); });
        // A tenth of a second into the creep the fill must lie above 0 and below 0.3. A second bar
        // that took over the first one's full value would be above that range.
        game.RunFor(0.1s);
        const float fill = game.Find(row + "/progress")->Get<float>("fill");
        EXPECT_GT(fill, 0) << row;
        EXPECT_LT(fill, 0.3) << row;
        // The next back is bought only after this one is fitted, so two purchases do not overlap.
        game.WaitFor(row + "/fitted");
    }
}

TEST_F(ShopScreen, ACardBackDearerThanTheWalletOpensTheNotEnoughDialogAndSendsNothing) {
    // Client and server get the same 5,999, so the refusal comes from the price and not from the
    // two sides disagreeing about the wallet.
    OwnAccount().coin = Profile().coin = 5999;
    game.Tap("cardPackTab");
    game.WaitFor("cardPack6/buy");
    game.Tap("cardPack6/buy");
    game.Tap("confirmDialog/confirm");
    game.WaitFor("notEnoughDialog");
    // A code still at 0 shows that the server neither sold nor fitted a back.
    EXPECT_EQ(OwnAccount().cardPackCode, 0);
}

// A product that no rule types, as an offer's, is nobody's here: nothing raises, and later subscribers still hear it.
TEST_F(ShopScreen, AnUntypedProductIsNobodysAndLeavesNoOverlay) {
    const auto iap = IInAppPurchaseSystem::Instance();
    Object scope;
    int heard = 0;
    // Added after the fixture has opened the shop, so the shop's own handlers stand before this
    // one. It counts a success only if none of them broke off the call.
    iap->PurchaseSucceeded.Add(scope, [&](const PurchaseSucceededEventArgs&) { ++heard; });
    // The events are raised by hand, without a sheet or a payment. Only one of the three is a
    // success, hence the count of 1 below.
    iap->ReceiptValidating({"offer_spring", "token"});
    iap->PurchaseSucceeded({"offer_spring"});
    iap->PurchaseFailed({"offer_spring"});
    game.RunFor(1s);
    EXPECT_EQ(heard, 1);
    EXPECT_FALSE(WaitingPanel::IsDisplayed());
    EXPECT_FALSE(game.IsShown("successDialog"));
}

}  // namespace
}  // namespace korvel

namespace korvel {
namespace {

// Leaves the player at the menu with the store started and the dialog still closed, because the
// tests open it from different scenes and some change the profile first.
class VipDialog : public testing::Test {
protected:
    VipDialog() {
        SignUpAsRegular(game);
        game.RunUntil([] { return IInAppPurchaseSystem::Instance()->IsInitialized(); });
    }

    static PlayerProfile& Profile() { return *PlayerProfileManager::playerProfile; }
    standin::Account& OwnAccount() { return game.Server().GetAccounts().At(Profile().playerId); }
    // Looked up in the language selected at the time of the call, since the toast is searched for
    // by its text.
    std::string FailToast() {
        return GetLocalizedString("toast_payment_process_error_string_value", LocalizeTableName::toast_message);
    }

    Game game;
};

TEST_F(VipDialog, VipTimeBoughtFromTheBadgeShowsItsCountdown) {
    EXPECT_FALSE(Profile().CheckPlayerIsVip());
    game.Tap("vipButton");
    game.WaitFor("vipDialog");
    EXPECT_FALSE(game.IsShown("vipDialog/remaining"));
    game.Tap("vipDialog/sub0");
    game.RunFor(1s);
    // An assertion that ends the test, because without a payment asked for, the long wait for VIP
    // below could not succeed.
    ASSERT_EQ(game.Fakes().storeSheet->asked.size(), 1U);
    game.RunUntil([&] { return Profile().CheckPlayerIsVip(); }, 20s);
    // Gives the dialog time to close or change after the purchase, so that the next checks show it
    // stays open with its countdown.
    game.RunFor(2s);
    EXPECT_TRUE(game.IsShown("vipDialog"));
    EXPECT_EQ(Profile().endOfSubscription, OwnAccount().endOfSubscription);
    EXPECT_TRUE(game.IsShown("vipDialog/remaining"));
    EXPECT_FALSE(game.TextOf("vipDialog/remaining").empty());
    EXPECT_FALSE(WaitingPanel::IsDisplayed());
}

// The own profile's badge and the leaderboard's invitation open the dialog in scenes of their own, which sell it too.
TEST_F(VipDialog, VipTimeIsBoughtWhereverTheDialogOpens) {
    // The leaderboard invites only players without VIP.
    const std::vector<std::tuple<std::string_view, std::string_view, std::vector<std::string_view>>> ways = {
        {"leaderboard", SceneNames::LeaderBoard, {"vipTab", "vipPanel/open"}},
        {"profile", SceneNames::Profile, {"vip"}}};
    for (const auto& [entry, scene, taps] : ways) {
        SCOPED_TRACE(scene);
        // The second way buys on top of the time bought by the first, when the player is a VIP
        // already. So the wait is for an end later than this one, not for VIP itself.
        const int end = OwnAccount().endOfSubscription;
        game.Tap(entry);
        game.WaitForScene(scene);
        game.RunFor(1s);
        for (const std::string_view tap : taps) {
            game.Tap(tap);
            game.RunFor(1s);
        }
        game.WaitFor("vipDialog");
        game.Tap("vipDialog/sub0");
        game.RunUntil([&] { return Profile().endOfSubscription > end; }, 20s);
        EXPECT_EQ(Profile().endOfSubscription, OwnAccount().endOfSubscription);
        EXPECT_FALSE(WaitingPanel::IsDisplayed());
        game.Tap("vipDialog/close");
        game.WaitUntilGone("vipDialog");
        game.RunUntil([] { return !WaitingPanel::IsDisplayed(); }, 2s);
        // The profile scene has a back button of its own; the leaderboard uses the top bar's.
        game.Tap(scene == SceneNames::Profile ? "back" : "topMenu/back");
        game.WaitForScene(SceneNames::MainMenu);
    }
}

// A subscription that the server says began at the earliest time fills its bar by the time left, without overflow.
TEST_F(VipDialog, ASubscriptionOfAnyLengthFillsItsBarByTheTimeLeft) {
    Profile().isVip = true;
    // The length of this subscription does not fit an int: an end of 1,700,000,000 less the lowest
    // int is about 3,847,000,000, above the limit of 2,147,483,647. One day left of that is a fill
    // of about 0.00002, which is why the bounds below are 0 and 0.001.
    Profile().startOfSubscription = std::numeric_limits<int>::min();
    Profile().endOfSubscription = static_cast<int>(Statics->ServerTimeMilliSec / 1000) + 86400;
    game.Tap("vipButton");
    game.WaitFor("vipDialog");
    game.RunFor(1.5s);
    const float fill = game.Find("vipDialog/fill")->Get<float>("fill");
    EXPECT_GT(fill, 0);
    EXPECT_LT(fill, 0.001f);
}

// Closed by the back key, the dialog no longer hears the purchase system; it did when open.
TEST_F(VipDialog, HowEverItClosesItStopsListening) {
    game.Tap("vipButton");
    game.WaitFor("vipDialog");
    game.PressBack();
    game.WaitUntilGone("vipDialog");
    // The failure is raised by hand while the dialog is closed, so a toast could only come from a
    // handler that outlived it.
    IInAppPurchaseSystem::Instance()->PurchaseFailed({"sub_vip_week"});
    game.RunFor(1s);
    EXPECT_FALSE(game.ShowsText(FailToast()));

    // The same event with the dialog open does bring the toast, which proves that its absence
    // above was not due to the event or the text.
    game.Tap("vipButton");
    game.WaitFor("vipDialog");
    IInAppPurchaseSystem::Instance()->PurchaseFailed({"sub_vip_week"});
    game.RunFor(0.5s);
    EXPECT_TRUE(game.ShowsText(FailToast()));
}

// The dialog walks as many rows as it has slots, so a hidden row takes a slot that no later row fills.
TEST(VipSlots, AHiddenRowUsesUpItsSlot) {
    // Of four rows the first is hidden and three are visible, yet only two are shown. The day row
    // uses up the first of three steps, week and month appear as sub0 and sub1, and the year row
    // is not reached.
    Game game;
    realtime::DataArray rows;
    for (const auto& [id, visible] :
         {std::pair{"sub_vip_day", 0}, {"sub_vip_week", 1}, {"sub_vip_month", 1}, {"sub_vip_year", 1}}) {
        rows.emplace_back(realtime::DataObject{{"id", 1},
                                               {"shopName", id},
                                               {"shopNameEn", id},
                                               {"shopItem", id},
                                               {"cost", 40000},
                                               {"GPCost", 1.99},
                                               {"time", 604800},
                                               {"type", 1},
                                               {"label", 0},
                                               {"active", 1},
                                               {"priority", 1},
                                               {"isVisible", visible}});
    }
    // Put in before sign-up, so that the client receives these rows with its login data.
    game.Server().GetCatalogue().loginData.Put("subscriptionShopData", std::move(rows));
    SignUpAsRegular(game);
    game.Tap("vipButton");
    game.WaitFor("vipDialog");
    EXPECT_TRUE(game.IsShown("vipDialog/sub0"));
    EXPECT_TRUE(game.IsShown("vipDialog/sub1"));
    EXPECT_FALSE(game.IsShown("vipDialog/sub2"));
}

TEST_F(VipDialog, IsVipMayComeAsANumberOrABool) {
    const auto end = static_cast<int>(Statics->CurrentUnixTimeSeconds()) + 3600;
    for (const realtime::Value& isVip : {realtime::Value(1), realtime::Value(true)}) {
        // Reset before each form, so the second pass cannot succeed on the flag that the first one
        // set.
        Profile().isVip = false;
        // The span began an hour ago and ends in an hour, so the present lies within it and only
        // the form of isVip differs between the passes.
        Profile().UpdatePlayerWallet(
            {{"startOfSubscription", end - 7200}, {"endOfSubscription", end}, {"isVip", isVip}},
            PlayerProfile::WalletNews::Asked);
        EXPECT_TRUE(Profile().CheckPlayerIsVip());
    }
}

}  // namespace
}  // namespace korvel
