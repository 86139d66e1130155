#include <filesystem>

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/data/data_store.h"
#include "core/data/player_profile_manager.h"
#include "core/localization/localize.h"
#include "core/match/leagues_container.h"
#include "core/purchase/in_app_purchase.h"
#include "core/shell/custom_scene_manager.h"
#include "core/shell/waiting_panel.h"
#include "core/statics.h"
#include "engine/application.h"
#include "engine/localization.h"
#include "lobby/main_menu/main_menu_manager.h"
#include "lobby/top_bar/coin_particle.h"
#include "lobby/top_bar/top_menu_controller.h"
#include "net/network_manager.h"
#include "support/journeys.h"
#include "support/layout_faults.h"

namespace korvel {
namespace {

using standin::Account;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::IsEmpty;

class MainMenu : public testing::Test {
protected:
    // The observer files each message to the server under its command and stays for the whole
    // test, as later tests replace only the script's faults. A command that was never sent reads
    // as an empty list, because operator[] creates the entry.
    MainMenu() {
        game.Server().GetScript().observer = [this](const standin::Message& message) {
            if (message.direction == standin::Direction::ToServer) requests[message.command].push_back(message.params);
        };
    }

    // Looks the profile up anew on every call, since Launch and Restart may bring in another
    // player. It dereferences the global pointer, so a player must have signed up first.
    static PlayerProfile& Profile() { return *PlayerProfileManager::playerProfile; }
    Account& OwnAccount() { return game.Server().GetAccounts().At(Profile().playerId); }
    // A reference into the server's login data. Changes reach the game with a login, so make them
    // before SignUp or follow them with Restart.
    DataObject& Settings() { return game.Server().GetCatalogue().loginData; }
    std::string Coins() { return game.TextOf("coinBar/amount"); }

    // Starts the game again and goes through loading. Prefs and the server's accounts outlast it,
    // which the tests of remembered choices rely on; use Revisit to reload the menu alone.
    void Restart() {
        game.Restart();
        FinishLoading(game);
    }

    // As on the return from a match.
    void Revisit() {
        // Only the scene is loaded again: there is no new login, and the half second gives the
        // menu time to open what this visit brings.
        Scenes().Load(SceneNames::MainMenu);
        game.RunFor(0.5s);
    }

    void ArriveUnnamed() {
        SignUpAsRegular(game);
        OwnAccount().shouldChangeName = true;
        // This pref is what opens the first-name dialog on a visit: setting it to 1 again before a
        // Revisit is enough to bring the dialog back.
        Prefs().SetInt("shouldChangeName", 1);
        Revisit();
    }

    // Edits a local array and puts it back under the same key. An id that is not in the list
    // changes nothing. Call it before the login that should miss the league.
    void DropLeague(int id) {
        DataArray leagues = Settings().GetArray("leaguesData");
        std::erase_if(leagues, [id](const auto& league) { return league.AsObject().GetInt("id") == id; });
        Settings().Put("leaguesData", std::move(leagues));
    }

    // Waits for the toast to come and also to go. Otherwise a toast left from one step could
    // satisfy the next one that expects the same text.
    void ExpectToast(std::string_view key) {
        const std::string text = GetLocalizedString(key, LocalizeTableName::toast_message);
        game.RunUntil([&] { return game.ShowsText(text); }, 5s);
        game.RunUntil([&] { return !game.ShowsText(text); }, 10s);
    }

    // Declared before the game so that it is destroyed after it: members go in reverse order, and
    // the observer writes here for as long as the game can send.
    std::map<std::string, std::vector<DataObject>> requests;
    Game game;
};

TEST_F(MainMenu, ArrowLeavesANewcomerOnlyThePlayButton) {
    SignUp(game);
    game.WaitFor("tutorialArrow", 1s);
    EXPECT_EQ(Prefs().GetInt("ShowTutorials"), 1);
    EXPECT_FALSE(game.CanTouch("practice"));
    EXPECT_FALSE(game.CanTouch("settings"));

    // The arrow holds back the Back key as well as the other buttons, so no exit question may come
    // up.
    game.PressBack();
    EXPECT_FALSE(game.IsShown("exitDialog"));
    game.Tap("playOnline");
    game.WaitForScene(SceneNames::League, 1s);
}

TEST_F(MainMenu, ArrowStaysAwayWhenThePlayButtonLeadsNowhere) {
    SignUp(game);
    // One coin short of the entrance fee, the nearest amount at which the play button cannot lead
    // to a table.
    OwnAccount().coin = LeaguesContainer::GetLeagueByID(LeagueItem::ONBOARDING)->Enterance - 1;
    // Planted so that the 0 expected below proves that the start rewrote the value and did not
    // just find it unset.
    Prefs().SetInt("TutorialsCompleted", 1);
    Restart();
    game.RunFor(1s);
    EXPECT_TRUE(game.CanTouch("settings"));
    EXPECT_EQ(Prefs().GetInt("TutorialsCompleted"), 0);

    // The player can pay again, so in this half the missing play button is due to the login
    // setting alone.
    OwnAccount().coin = 1000;
    Settings().Put("onlineGameIsActivate", false);
    Restart();
    game.RunFor(1s);
    EXPECT_FALSE(game.IsShown("playOnline"));
    EXPECT_TRUE(game.CanTouch("practice"));
}

TEST_F(MainMenu, AbsentLeaguesGiveNoArrowAndNoPracticeSearch) {
    DropLeague(LeagueItem::ONBOARDING);
    DropLeague(LeagueItem::PRACTICAL);
    SignUp(game);
    game.RunFor(1s);
    EXPECT_FALSE(game.IsShown("tutorialArrow"));

    game.Tap("practice");
    game.RunFor(1s);
    // No search goes out without the league, and the settings can still be touched, so no overlay
    // is left covering the menu.
    EXPECT_THAT(requests["joinFindMatch"], IsEmpty());
    EXPECT_TRUE(game.CanTouch("settings"));
}

TEST_F(MainMenu, PracticeSearchesBehindTheOverlayAndOpensTheTable) {
    SignUpAsRegular(game);
    // Zero copies means that the request is lost on its way, though the observer still records it.
    // The search then hangs with its overlay up, until the error sent by hand below releases the
    // menu and a second tap gets through.
    game.Server().GetScript().faults = {
        {.command = "joinFindMatch", .direction = standin::Direction::ToServer, .copies = 0}};
    game.Tap("practice");
    game.RunFor(1s);
    ASSERT_EQ(requests["joinFindMatch"].size(), 1u);
    EXPECT_EQ(requests["joinFindMatch"][0].GetInt("league_id"), LeagueItem::PRACTICAL);
    EXPECT_FALSE(game.CanTouch("practice"));

    game.Server().Send(Profile().playerId, "findMatchError");
    game.RunUntil([&] { return game.CanTouch("practice"); }, 1s);
    game.Tap("practice");
    game.WaitForScene(SceneNames::GamePlay);
}

TEST_F(MainMenu, BackConfirmsTheFirstNameOnceAndTheNameIsKept) {
    ArriveUnnamed();
    EXPECT_EQ(game.TextOf("firstNameDialog/nameInput"), std::string(Profile().playerName));
    game.Tap("avatar6");
    // The Persian digit is stored as a Latin one: "سارا۷" comes back as "سارا7".
    game.Type("firstNameDialog/nameInput", "سارا۷");
    // Holding the answer back keeps the first confirmation pending while a second Back and an
    // Enter arrive. Without the delay the dialog could be closed already, and the single request
    // would prove little.
    game.Server().GetScript().faults = {{.command = "nameAndAvatarChanged", .delay = 2s}};
    game.PressBack();
    game.PressBack();
    game.PressEnter();
    game.WaitFor("referralDialog");
    EXPECT_EQ(requests["changeNameAndAvatar"].size(), 1u);
    EXPECT_FALSE(game.IsShown("firstNameDialog"));
    EXPECT_EQ(game.TextOf("playerName"), "سارا7");

    Restart();
    EXPECT_EQ(CustomSceneManager::GetDialogStackCount(), 0);
    EXPECT_EQ(game.TextOf("playerName"), "سارا7");
    EXPECT_EQ(Profile().avatarCode, 6);
}

TEST_F(MainMenu, UnusableFirstNamesKeepTheGivenOne) {
    ArriveUnnamed();
    const std::string given = Profile().playerName;
    // Blanks alone and a phone number are both replaced by the given name, which is sent to the
    // server as if it had been confirmed unchanged.
    for (const char* name : {"  ", "09121234567"}) {
        game.Type("firstNameDialog/nameInput", name);
        game.Tap("firstNameDialog/confirm");
        game.WaitFor("referralDialog");
        EXPECT_EQ(requests["changeNameAndAvatar"].back().GetString("name"), given);
        Prefs().SetInt("shouldChangeName", 1);
        Revisit();
    }
}

TEST_F(MainMenu, ReferralCodePaysBothPlayers) {
    const int inviter = SignUpAsRegular(game, [](Account& account) { account.coin = 100; });
    // Kept now, because after the launch as the friend Profile() is the friend's and the inviter's
    // code is out of reach.
    const std::string code = Profile().InviteCode();
    game.Launch("friend");
    ArriveUnnamed();
    game.Tap("firstNameDialog/confirm");
    game.WaitFor("referralDialog");

    const std::pair<std::string, const char*> refusals[] = {
        {"ب12", "toast_set_phone_keyboard_to_english_string_value"},
        {"12", "toast_incorrect_referral_code_string_value"},
        {" ", "toast_enter_referral_code_string_value"},
        {"AB1", "toast_incorrect_referral_code_string_value"},
        {Profile().InviteCode(), "toast_invalid_invitation_code_string_value"},
    };
    // Five codes are refused, each with its own reason, but only one of them reaches the server;
    // the others are turned down in the game.
    for (const auto& [typed, toast] : refusals) {
        game.Type("codeInput", typed);
        game.Tap("send");
        ExpectToast(toast);
    }
    EXPECT_EQ(requests["inviteFriend"].size(), 1u);

    const int before = Profile().coin;
    // Surrounding blanks and lower case must not spoil a valid code.
    game.Type("codeInput", " " + platform::ToLower(code) + " ");
    game.PressEnter();
    game.WaitFor("flyingCoin");
    game.WaitUntilGone("flyingCoin");
    EXPECT_FALSE(game.IsShown("referralDialog"));
    EXPECT_EQ(Profile().coin, before + 300);

    // Going back to the first device brings back the inviter, whose 100 coins plus the reward of
    // 300 make the 400 expected below.
    game.Launch("phone");
    FinishLoading(game);
    ASSERT_EQ(Profile().playerId, inviter);
    EXPECT_THAT(game.TextOf("inviteRewardDialog/message"), HasSubstr("300"));
    // The delayed close must not count as a second step back.
    game.Tap("collect");
    // Pressed while the collected dialog is still closing. An empty stack afterwards shows that
    // Back did not open the exit question.
    game.PressBack();
    game.WaitUntilGone("flyingCoin");
    EXPECT_EQ(CustomSceneManager::GetDialogStackCount(), 0);
    EXPECT_EQ(Coins(), "400");
    Revisit();
    EXPECT_FALSE(game.IsShown("inviteRewardDialog"));
}

TEST_F(MainMenu, OnlyAFinalRefusalClosesTheReferralDialog) {
    ArriveUnnamed();
    game.Tap("firstNameDialog/confirm");
    game.WaitFor("referralDialog");

    // Sent straight from the server, so both outcomes are tested without typing a code: a plain
    // error leaves the dialog open for another try, while "invitedBefore" closes it for good.
    game.Server().Send(Profile().playerId, "inviteFriend", {{"status", "error"}});
    ExpectToast("toast_error_occurred_string_value");
    EXPECT_TRUE(game.IsShown("referralDialog"));
    game.Server().Send(Profile().playerId, "inviteFriend", {{"status", "invitedBefore"}});
    ExpectToast("toast_another_referral_code_registered_for_device_string_value");
    EXPECT_EQ(CustomSceneManager::GetDialogStackCount(), 0);
}

// By the filters of the stand-in's own login data.
TEST_F(MainMenu, RenamesAreCheckedAndGrowDearer) {
    SignUpAsRegular(game, [](Account& account) { account.coin = 500; });
    // A refused name leaves the dialog open and an accepted one closes it, so the dialog is opened
    // only when needed. The half second covers the server's answer.
    const auto rename = [&](std::string_view name) {
        if (!game.IsShown("renameDialog")) game.Tap("changeName");
        game.Type("renameDialog/nameInput", name);
        game.Tap("renameDialog/confirm");
        game.RunFor(0.5s);
    };
    game.Tap("settings");
    // The first rename is free: the wallet stays at 500.
    rename("Nima2");
    EXPECT_EQ(Coins(), "500");
    EXPECT_FALSE(game.IsShown("renameDialog"));

    // Without its blanks, in any case and with the Persian digit read as 2, this is the player's
    // present name, "Nima2".
    rename(" nima۲ ");
    ExpectToast("toast_change_name_player_duplicated_name");
    rename("09121234567");
    ExpectToast("toast_phone_number_use_in_game_not_allowed_string_value");
    rename("idiot");
    ExpectToast("toast_chosen_name_contains_inappropriate_words_string_value");
    // The second rename costs 200 and leaves 300. The third costs more than that, so "Mina" is
    // stopped by the dialog about missing coins, and the typed name is kept.
    rename("Reza");
    EXPECT_EQ(game.TextOf("coinBar/loss"), "-200");
    EXPECT_EQ(Coins(), "300");

    rename("Mina");
    game.Tap("notEnoughDialog/ok");
    EXPECT_EQ(game.TextOf("renameDialog/nameInput"), "Mina");
    EXPECT_EQ(game.TextOf("playerName"), "Reza");
    // Of six attempts only two went to the server.
    EXPECT_EQ(requests["changeNameAgain"].size(), 2u);
}

TEST_F(MainMenu, AnnouncementWaitsItsTurnAndShowsOnce) {
    SignUpAsRegular(game, [](Account& account) {
        account.level = 3;
        account.inviteReward = 50;
    });
    // The level already allows the announcement, but the invite reward goes first, and the
    // announcement waits for a later visit rather than following at once.
    EXPECT_FALSE(game.IsShown("announcementDialog"));
    game.Tap("collect");
    game.WaitUntilGone("inviteRewardDialog");

    Revisit();
    game.Tap("announcementDialog/accept");
    EXPECT_THAT(game.Fakes().links.opened, ElementsAre(EndsWith("/community")));
    game.Tap("announcementDialog/close");
    Revisit();
    EXPECT_FALSE(game.IsShown("announcementDialog"));
    Restart();
    EXPECT_FALSE(game.IsShown("announcementDialog"));
}

// A link from the server that is refused, or that nothing on the device opens, tells the player so.
TEST_F(MainMenu, ALinkThatCannotOpenSaysSo) {
    SignUpAsRegular(game, [](Account& account) { account.level = 3; });
    const std::string toast =
        GetLocalizedString("toast_cannot_open_link_string_value", LocalizeTableName::toast_message);
    game.Fakes().links.browser = false;
    game.RunUntil([&] { return game.IsShown("announcementDialog/accept"); }, 5s);
    game.Tap("announcementDialog/accept");
    game.RunUntil([&] { return game.ShowsText(toast); }, 1s);
    game.Tap("announcementDialog/close");
    game.RunFor(4s);  // past the time in which the same toast is not shown again

    // With a browser available again, only the address itself can be the reason for the second
    // refusal.
    game.Fakes().links.browser = true;
    Statics->TelegramLink = "file:///etc/passwd";
    game.Tap("groupChat");
    game.RunUntil([&] { return game.ShowsText(toast); }, 1s);
    EXPECT_THAT(game.Fakes().links.opened, IsEmpty());
}

// The menu comes back after every match; the dialogs that a visit does not open are made only when they open.
TEST_F(MainMenu, AVisitMakesOnlyTheDialogsThatItOpens) {
    SignUpAsRegular(game);
    Revisit();
    const auto unmade = [&] { return game.UnmadeItems(); };
    // The order counts too, so a new dialog that is made on opening needs its place in this list.
    EXPECT_THAT(unmade(), ElementsAre("announcementDialog", "dailyRewardDialog", "failDialog", "firstNameDialog",
                                      "giftCodeDialog", "inviteRewardDialog", "promotionDialog", "purchaseDialog",
                                      "rateUsDialog", "referralDialog", "renameDialog", "rulesHelpDialog",
                                      "scoringHelpDialog", "settingsDialog", "tutorialDialog"));

    OwnAccount().coin = 2540;
    NetworkManager::Instance()->PlayerCoinRequest();
    game.RunUntil([&] { return game.IsShown("purchaseDialog/collect"); }, 2s);
    game.Tap("collect");
    game.WaitUntilGone("purchaseDialog", 1s);
    // The settings come with the dialogs that open from them.
    game.Tap("settings");
    EXPECT_TRUE(game.IsShown("settingsDialog/music"));
    // Six names have gone: the purchase dialog, opened by the gain in coins, and the settings with
    // the gift code, rename, rules and scoring dialogs.
    EXPECT_THAT(unmade(), ElementsAre("announcementDialog", "dailyRewardDialog", "failDialog", "firstNameDialog",
                                      "inviteRewardDialog", "promotionDialog", "rateUsDialog", "referralDialog",
                                      "tutorialDialog"));
    game.PressBack();
    game.WaitUntilGone("settingsDialog", 1s);
}

TEST_F(MainMenu, StartsWithoutTheAnnouncementFile) {
    SignUpAsRegular(game);
    // Asserted, because if the sign-up had not written the file, the rest would not test its
    // absence.
    ASSERT_TRUE(std::filesystem::remove(kOtherStore.PathOf("Announcement.dat")));
    Revisit();
    EXPECT_TRUE(game.CanTouch("playOnline"));
}

TEST_F(MainMenu, OnlyAGainInTheWalletShowsAsAPurchase) {
    SignUpAsRegular(game);
    // Changes the wallet on the server first and then has the game ask for it, as the menu learns
    // of coins from the answer.
    const auto refresh = [&](int coin) {
        OwnAccount().coin = coin;
        NetworkManager::Instance()->PlayerCoinRequest();
        game.RunFor(0.5s);
    };
    refresh(40);
    EXPECT_EQ(Coins(), "40");
    EXPECT_FALSE(game.IsShown("purchaseDialog"));

    refresh(2540);
    // Back must not dismiss the dialog: it still has to be collected. The message names the gain,
    // 2,540 - 40 = 2,500, and not the new total.
    game.PressBack();
    EXPECT_THAT(game.TextOf("purchaseDialog/message"), HasSubstr("2,500"));
    game.Tap("collect");
    game.WaitUntilGone("purchaseDialog", 1s);
    EXPECT_EQ(Coins(), "2,540");
}

TEST_F(MainMenu, NoCoinBurstLosesItsTotal) {
    SignUpAsRegular(game, [](Account& account) { account.coin = 1; });
    // The last argument is the wallet's total after the burst, not an amount to add.
    const auto burst = [](int total) {
        CoinParticle::Instance()->CoinParticleManager({}, CoinParticle::ParticleAmount::Low, total);
    };

    burst(10);
    burst(20);
    // Stops at the first change of the number. It goes from 1 straight to 20, the total of the
    // later burst, while other coins are still in the air.
    game.RunUntil([&] { return Coins() != "1"; }, 2s);
    EXPECT_EQ(Coins(), "20");
    // A newer value set in mid-flight must win: the coins that land afterwards may not bring back
    // 20.
    TopMenuController::Instance()->ChangeCoin(15);
    game.WaitUntilGone("flyingCoin", 1s);
    EXPECT_EQ(Coins(), "15") << "the later coins stored the total again";

    burst(30);
    game.WaitUntilGone("flyingCoin", 3s);
    EXPECT_EQ(Coins(), "30");

    // The scene is reloaded under the flying coins, and the total must still arrive.
    burst(40);
    Revisit();
    EXPECT_EQ(Coins(), "40");

    // With no top bar left to show the number, the total must still reach the profile.
    TopMenuController::Instance()->Destroy();
    burst(50);
    game.WaitUntilGone("flyingCoin", 3s);
    EXPECT_FALSE(TopMenuController::Instance());
    EXPECT_EQ(Profile().coin, 50);
}

TEST_F(MainMenu, SettingsOutliveQuitting) {
    SignUpAsRegular(game);
    game.Tap("settings");
    EXPECT_TRUE(game.CanTouch("connectToGooglePlay"));
    game.Tap("music");
    game.Tap("english");
    game.RunFor(1s);
    game.Tap("persian");
    game.RunFor(1s);
    EXPECT_TRUE(game.ShowsText("بازی آنلاین"));
    game.Tap("english");
    game.RunFor(1s);
    game.PressBack();

    // The first Back closed the settings; this one finds nothing open and brings up the exit
    // question.
    game.PressBack();
    game.Tap("exitDialog/no");
    EXPECT_FALSE(game.GetEngine().HasQuit());
    game.PressBack();
    game.Tap("exitDialog/yes");
    EXPECT_TRUE(game.GetEngine().HasQuit());

    Restart();
    EXPECT_TRUE(game.ShowsText("Play online"));
    game.Tap("settings");
    EXPECT_FALSE(Toggle(game.Find("music")).IsOn());
    EXPECT_TRUE(Toggle(game.Find("sfx")).IsOn());
}

// A coin pack bought from the menu, as an offer is, fails in the menu's own dialog; other products' failures belong to
// the screens that sell them.
TEST_F(MainMenu, ARefusedCoinPackShowsTheMenusFailDialogAndNothingIsCharged) {
    SignUpAsRegular(game);
    const auto iap = IInAppPurchaseSystem::Instance();
    game.RunUntil([&] { return iap->IsInitialized(); });
    for (const auto& [product, shown] :
         {std::pair{"coins_1000", true}, {"tickets_5", false}, {"sub_vip_week", false}}) {
        SCOPED_TRACE(product);
        // Taken anew for each product, so every round is compared with its own start.
        const int coins = OwnAccount().coin, tickets = OwnAccount().ticket;
        game.Fakes().storeSheet->choice = platform::SheetChoice::Fail;
        iap->Purchase(
            {.ProductId = product, .PurchaseType = static_cast<int>(ShopUtility::GetPurchaseTypeByProductId(product))});
        game.RunFor(1s);
        EXPECT_EQ(game.IsShown("failDialog"), shown);
        // Holds for all three products: the waiting panel must go even when the menu shows no
        // dialog of its own.
        EXPECT_FALSE(WaitingPanel::IsDisplayed());
        EXPECT_EQ(OwnAccount().coin, coins);
        EXPECT_EQ(OwnAccount().ticket, tickets);
        // Closed before the next round, which expects the dialog to be hidden.
        if (shown) {
            game.Tap("failDialog/ok");
            game.WaitUntilGone("failDialog");
        }
    }
}

struct View {
    std::string_view language;
    int width, height;
};

// The side entries and their captions stand inside the arch's band, at both ends of the layout's stretch.
class MainMenuSides : public testing::TestWithParam<View>, protected Game {
protected:
    // GetParam() can be used this early because the framework sets the parameter before it
    // constructs the fixture. Game is a base here, so its window gets the view's size and the
    // tests call its methods directly.
    MainMenuSides() : Game({.width = GetParam().width, .height = GetParam().height}) {}
};

TEST_P(MainMenuSides, CaptionsKeepInsideTheArch) {
    SignUpAsRegular(*this);
    Strings().Select(GetParam().language);
    RunFor(0.5s);
    // Each shows in some state of the player; here all at once.
    for (const char* entry : {"dailyReward", "invite", "korvelPromotion", "watch", "howToPlay"}) {
        MainMenuManager::Instance()->Find(entry)->SetActive(true);
    }
    // Lets the layout settle after the entries were switched on, before anything is measured.
    RunFor(0.1s);
    for (const char* entry : {"dailyReward", "invite", "korvelPromotion", "watch", "howToPlay"}) {
        EXPECT_TRUE(TextsLieAcross(*Find(entry), *Find("archOpening"))) << entry;
    }
}

// The lowest side entries, the offer's with its time, stay under the logo's name also on a taller screen.
TEST_P(MainMenuSides, TheLowestEntriesKeepUnderTheName) {
    SignUpAsRegular(*this);
    Strings().Select(GetParam().language);
    RunFor(0.5s);
    for (const char* entry : {"dailyReward", "invite", "korvelPromotion", "watch", "howToPlay", "offerSlot"}) {
        MainMenuManager::Instance()->Find(entry)->SetActive(true);
    }
    // The time makes the offer's entry its tallest, which is the case to check.
    Find("offerSlot")->Find("timerBox")->SetActive(true);
    RunFor(0.1s);
    for (const char* entry : {"korvelPromotion", "offerSlot"}) {
        EXPECT_FALSE(Covers(*Find(entry), *Find("wordmark"))) << entry;
    }
}

INSTANTIATE_TEST_SUITE_P(Views, MainMenuSides,
                         testing::Values(View{kEnglish, 540, 960}, View{kPersian, 540, 960}, View{kEnglish, 360, 800},
                                         View{kPersian, 360, 800}),
                         [](const testing::TestParamInfo<View>& view) {
                             // Test names must be unique: language and width are enough for these
                             // four, but two views that differ only in height would clash.
                             return fmt::format("{}{}", view.param.language, view.param.width);
                         });

}  // namespace
}  // namespace korvel
