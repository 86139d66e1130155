/*
 * Sets up the main menu and steers what the player does there: the buttons that lead to other
 * scenes, the dialogs that greet on arrival, purchases, and leaving the game. The constructor
 * attaches the components, Awake connects buttons and events, and Start picks what to show from
 * the profile and Statics. The greetings share the dialog stack of CustomSceneManager, which tells
 * each of them whether another came first. A purchase runs from the store's events to a wallet
 * request, whose answer returns through WalletChanged to UpdatePlayerCoin. Dialogs made on demand
 * have their buttons connected in WhenMade callbacks.
 */
#include "lobby/main_menu/main_menu_manager.h"

#include <tuple>

#include "core/analytics/analytics_manager.h"
#include "core/data/others_data_manager.h"
#include "core/localization/localize.h"
#include "core/match/leagues_container.h"
#include "core/purchase/in_app_purchase.h"
#include "core/purchase/shop_tab.h"
#include "core/shell/custom_scene_manager.h"
#include "core/shell/toast_helper.h"
#include "core/shell/waiting_panel.h"
#include "core/sound/base_sound_manager.h"
#include "core/statics.h"
#include "core/util/saturating.h"
#include "engine/application.h"
#include "lobby/ads/native_banner.h"
#include "lobby/daily_reward/daily_reward.h"
#include "lobby/gift_code/gift_code.h"
#include "lobby/help/game_tutorial_manager.h"
#include "lobby/help/rules_help.h"
#include "lobby/main_menu/announcement.h"
#include "lobby/main_menu/arrow_tutorial.h"
#include "lobby/main_menu/menu_common.h"
#include "lobby/main_menu/name_dialogs.h"
#include "lobby/main_menu/referral_dialog.h"
#include "lobby/main_menu/settings_dialog.h"
#include "lobby/promotion/korvel.h"
#include "lobby/top_bar/top_menu_controller.h"
#include "lobby/top_bar/wallet.h"
#include "net/network_manager.h"
#include "platform/log.h"

namespace korvel {
namespace {

using menu::Profile;
using enum UserOnBoardingFunnelEvent;

// Whole days only, with the rest dropped: 90000 seconds give 1, and 86399 give 0.
int WholeDays(int seconds) {
    return static_cast<int>(std::chrono::seconds(seconds) / 24h);
}

}  // namespace

// Members are initialised in the order in which the header declares them, whatever the order here.
// The buttons and dialog nodes with initialisers there come before the top bar is attached, so the
// body may already use OnlineGameButton and exitConform.
MainMenuManager::MainMenuManager()
    : _topMenu(Find("topMenu")->Attach<TopMenuController>()),
      GO_DialogInputName(Find("firstNameDialog")),
      InviteFriendPanel(Find("referralDialog")),
      _announcement(Find("announcementDialog")) {
    // The settings, and the dialogs that open from them, are made together as the settings first open.
    Find("settingsDialog")->WhenMade(*this, [this] {
        // RenameDialog gets no callback here, so when the coins are too few it turns to
        // OpenNotEnoughDialog of this class. Both inner dialogs exist before SettingsDialog, which
        // takes them as arguments; which of the two is attached first is not specified.
        settingsDialog = Find("settingsDialog")
                             ->Attach<SettingsDialog>(Find("renameDialog")->Attach<RenameDialog>(),
                                                      Find("giftCodeDialog")->Attach<GiftCode>());
        using Help = KorvelGameTutorialHandler::TutorialType;
        // Each pass joins a help type to its button in the settings and to its dialog. The names
        // are string literals, so the click handler can keep its copy of the pointer after the
        // loop has ended.
        for (const auto& [type, button, dialog] : {std::tuple{Help::KorvelTutorial, "rulesHelp", "rulesHelpDialog"},
                                                   {Help::ScoreTutorial, "scoringHelp", "scoringHelpDialog"}}) {
            const Button opener = Find(std::string("settingsDialog/") + button);
            Find(dialog)->Attach<KorvelGameTutorialHandler>(type, opener);
            // Added, as the help's handler listens to the same button.
            opener.Clicked().Add(*this, [this, dialog] {
                BaseSoundManager::PlaySimpleClickSound();
                CustomSceneManager::OpenDialog(Find(dialog));
            });
            menu::BindClose(Find(dialog));
        }
    });
    Find("coinBurst")->Attach<CoinParticle>();
    const auto claimDialog = Find("dailyRewardDialog");
    // The video handler takes the DailyReward component itself, so that one has to be attached
    // first. Both work on the same claim dialog.
    const auto dailyReward = node().Attach<DailyReward>(Find("home/dailyReward"), claimDialog);
    node().Attach<AdDailyVideoHandler>(dailyReward, claimDialog);
    Find("home")->Attach<MainMenu::Korvel>(Find("korvelPromotion"), Find("promotionDialog"));
    Find("home")->Attach<GameTutorialManager>(Find("tutorialDialog"), Find("howToPlay"), Find("howToPlayGlow"));
    // It starts before the menu does, which reads the flag that it may reset.
    Find("home")->Attach<ArrowTutorial>(OnlineGameButton.node());
    // Without a banner system _bannerController stays null, and OnShowConformExit checks for that
    // before it shows the banner.
    if (const auto bannerSystem = INativeBannerSystem::Instance()) {
        _bannerController = node().Attach<NativeBannerController>();
        _bannerController->Init(*exitConform->Find("nativeBanner")->Attach<NativeBannerView>(), *bannerSystem);
    }
}

void MainMenuManager::Awake() {
    // Changes for which Asked() is false are dropped here, so they bring up no purchase dialog.
    // UpdatePlayerCoin then drops those that hold no gain.
    PlayerProfile::WalletChanged->Add(*this, [this](const WalletChange& change) {
        if (change.Asked()) UpdatePlayerCoin(change);
    });
    _topMenu->BackPressed.Add(*this, &MainMenuManager::OnBackKey);
    // Leaving takes two steps: the request opens the exit dialog, and its "yes" button then quits.
    CustomSceneManager::ExitRequested().Add(*this, &MainMenuManager::OnShowConformExit);

    OnlineGameButton.OnClick(*this, &MainMenuManager::OnBtnPlay_Click);
    OfflineGameButton.OnClick(*this, &MainMenuManager::OnBtnPlay_OfflineGame_Click);
    TelegramGroupChatButton.OnClick(*this, &MainMenuManager::OnBtnTelegram_Click);
    Button(Find("support")).OnClick(*this, &MainMenuManager::OnBtnSupport_Click);
    Button(Find("friendTables")).OnClick(*this, [] {
        BaseSoundManager::PlaySimpleClickSound();
        CustomSceneManager::OpenScene(SceneNames::FriendGame);
    });
    Button(Find("settings")).OnClick(*this, [this] {
        // Make has to come first: the WhenMade callback from the constructor is what sets
        // settingsDialog, and until it has run the reference on the next line is null.
        Find("settingsDialog")->Make();
        settingsDialog->OnBtnSetting_Click();
    });
    Button(Find("shop")).OnClick(*this, [] {
        BaseSoundManager::PlaySimpleClickSound();
        OpenShop(ShopTab::Coin);
    });
    Button(Find("leaderboard")).OnClick(*this, [] {
        BaseSoundManager::PlaySimpleClickSound();
        CustomSceneManager::OpenScene(SceneNames::LeaderBoard);
    });

    InviteRewardPanel->WhenMade(*this, [this] {
        Button(InviteRewardPanel->Find("collect")).OnClick(*this, &MainMenuManager::OnBtnOkInviteReward);
    });
    SuccessPaymentDialog->WhenMade(*this, [this] {
        Button(SuccessPaymentDialog->Find("collect")).OnClick(*this, &MainMenuManager::OnBtnCloseSuccessDialog);
    });
    FailPurchaseDialog->WhenMade(*this, [this] {
        for (const char* name : {"close", "ok"}) {
            Button(FailPurchaseDialog->Find(name)).OnClick(*this, [] {
                BaseSoundManager::PlaySimpleBackSound();
                CustomSceneManager::Back();
            });
        }
    });
    // The exit dialog is there from the start, so its buttons are connected at once, without the
    // WhenMade that its neighbours need.
    Button(exitConform->Find("yes")).OnClick(*this, &MainMenuManager::OnConformExit);
    Button(exitConform->Find("no")).OnClick(*this, &MainMenuManager::OnCancelExit);
    PanelRateUs->WhenMade(*this, [this] {
        Button(PanelRateUs->Find("confirm")).OnClick(*this, &MainMenuManager::OnBtnConfirmOnRateUsPanel_Click);
        Button(PanelRateUs->Find("cancel")).OnClick(*this, &MainMenuManager::OnBtnCancelOnRateUsPanel_Click);
    });
}

void MainMenuManager::OnEnable() {
    // A special offer that is ready shows over the menu, now and whenever one becomes so (the shop's
    // AnnouncementButtonController, which app/ places here).
    Prefs().SetString("lastShopItemSelected", "");
}

// The order matters: of the dialogs that want to greet the player, the first wins and the others wait for a later
// visit.
void MainMenuManager::Start() {
    AnalyticsManager::CallUserOnBoardingFunnelEvent(UserOnBoarding::first_Open_MainMenu);
    ShowEntries();
    // Once open, the name dialog counts in the dialog stack, and the checks further down then hold
    // back the invite reward and the announcement.
    if (FirstNameDialog::IsDue()) GO_DialogInputName->Open();
    // A player without a match is left out only when the tutorials' flag is not 0. So 0 matches
    // with the flag at 1 report nothing, while 0 matches with the flag at 0, or 3 matches with
    // either, do.
    if (Profile().matchCount > 0 || Prefs().GetInt(menu::kTutorialsCompleted) == 0) {
        AnalyticsManager::BackfillByMatchCount(
            {LoadMainMenuGame1, LoadMainMenuGame2, LoadMainMenuGame3, LoadHomeAfterGame3});
    }
    BaseSoundManager::StopCorvaneMusicSound();
    BaseSoundManager::PlayRandomBGMusic();
    CheckRateUs();
    // The stack is counted again for the announcement, since the invite reward may just have
    // opened its own dialog. An announcement that has to wait keeps its stored flag, and so gets
    // its turn on a later visit.
    if (CustomSceneManager::GetDialogStackCount() == 0) ShowInviteReward();
    if (CustomSceneManager::GetDialogStackCount() == 0) ShowAnnouncement();
    FollowPurchases();
}

// The server grants what was bought; only a coin pack's total has to be asked for, and its reply shows the gain.
// The store's start shows no overlay here, so its end hides none: the store answers late, and the overlay may by then
// be another request's.
void MainMenuManager::FollowPurchases() {
    const auto iap = IInAppPurchaseSystem::Instance();
    if (!iap) return;
    iap->ReceiptValidating.Add(*this, [](const ReceiptValidatingEventArgs& args) {
        // An unknown product gives an empty optional, and a subscription is left out by its type,
        // so neither of them puts up the overlay.
        const auto type = ShopUtility::TryGetPurchaseType(args.ProductId);
        if (type && type != PurchaseType::Subscription) WaitingPanel::DisplayWaitingDialog(true);
    });
    iap->PurchaseSucceeded.Add(*this, &MainMenuManager::OnPurchaseSuccess);
    iap->PurchaseFailed.Add(*this, &MainMenuManager::OnPurchaseFail);
    // This comes after the three handlers are added, so that an event raised while the store
    // starts already finds its listener.
    iap->Initialize();
}

// Sorts a purchase by its product. An unknown one or a subscription is left alone, every other
// type gets the waiting overlay, and a Normal one, which is a coin pack, asks for the wallet as
// well.
void MainMenuManager::OnPurchaseSuccess(const PurchaseSucceededEventArgs& args) {
    Log::Info("Main Menu Manager OnPurchaseSuccess");
    const auto type = ShopUtility::TryGetPurchaseType(args.ProductId);
    if (!type || type == PurchaseType::Subscription) return;
    // Tickets, boosters and VIP time come back in the server's "updatePlayer", which hides the overlay.
    WaitingPanel::DisplayWaitingDialog(true);
    if (type != PurchaseType::Normal) return;
    if (const auto network = NetworkManager::Instance()) network->SendRequest(CmdGetPlayerCoin);
}

// Coin packs are the menu's, as their success is; the VIP dialog tells of its own failures, and a leftover's failed
// consumption, of no product, is nobody's. Heard twice, it still shows one dialog.
void MainMenuManager::OnPurchaseFail(const PurchaseFailedEventArgs& args) {
    // An empty optional never equals Normal, so a failure whose product is missing or unknown also
    // leaves here.
    if (ShopUtility::TryGetPurchaseType(args.ProductId) != PurchaseType::Normal) return;
    if (!FailPurchaseDialog->IsActive()) CustomSceneManager::OpenDialog(FailPurchaseDialog);
}

// The argument is ignored, so the wallet check runs for a loss of focus as well as for its return.
void MainMenuManager::OnApplicationFocus(bool) {
    RefreshWalletAfterOutsidePayment();
}

void MainMenuManager::ShowEntries() {
    OnlineGameButton->SetActive(Statics->OnlineGameIsActivate);
    OfflineGameButton->SetActive(Statics->OfflineGameIsActivate);
    // The level limits include the level itself: with a minimum of 5, a player of level 5 sees the
    // button and one of level 4 does not. The friends' tables need their switch in Statics as well
    // as the level.
    TelegramGroupChatButton->SetActive(Profile().level >= Statics->minLevelJoiningTelegramChatGroup);
    Find("friendTables")
        ->SetActive(Statics->FriendGameIsActivate && Profile().level >= Statics->minLevelUsingFriendGame);
    // The friends', watch, invite and profile medallions are social's (FriendsMenuEntry, WatchMenuEntry,
    // ProfileMenuEntries).
    Find("leaderboard")->SetActive(true);
    // The daily gift shows itself (DailyReward).
    Find("shop")->SetActive(true);
}

void MainMenuManager::ShowInviteReward() {
    // Zero or less means that no reward is waiting. Otherwise the message gets the coins and the
    // VIP time in whole days: a reward of 500 with 259200 seconds is shown as 500 and 3.
    const int reward = Profile().inviteReward;
    if (reward <= 0) return;
    Text(InviteRewardPanel->Find("message"))
        .SetLocalized(LocalizeTableName::main_menu, "invite_reward", {reward, WholeDays(Profile().inviteRewardVip)});
    CustomSceneManager::OpenDialog(InviteRewardPanel);
    menu::ReportCoinsGained(reward, "reward", "invitedFriend");
}

// Shows a stored announcement once, since the cleared flag is written back right after the dialog
// is shown. A player without a match does not see it yet, and the early return leaves the flag set
// until there has been one.
void MainMenuManager::ShowAnnouncement() {
    auto announcementData = OthersDataManager::LoadOrEmpty<AnnouncementData>(OthersDataFileName::Announcement);
    if (!announcementData.canAnnouncementBeShown || Profile().matchCount <= 0) return;
    _announcement->Show(announcementData);
    announcementData.canAnnouncementBeShown = false;
    OthersDataManager::SaveAsBinaryFormat(announcementData, OthersDataFileName::Announcement);
}

void MainMenuManager::OnBackKey() {
    // Confirming again would send the old name after the chosen one, since the input has been emptied.
    if (CustomSceneManager::IsLoading()) return;
    // IsMade is asked first, so that a name dialog that was never opened is not reached for at
    // all.
    if (GO_DialogInputName.IsMade() && GO_DialogInputName->CheckInputNameDialogIsOpen() &&
        !GO_DialogInputName->WasSent()) {
        // On the first-name dialog the back key confirms instead of closing: it sends the typed
        // name, or the current one if the field is blank. Once a name has been sent, the key falls
        // through to the ordinary step back.
        return GO_DialogInputName->OnBtnChangeName_Click();
    }
    // The back key does not dismiss the payment dialog. Its "collect" button does, and showers the
    // coins on the way.
    if (!IsPaymentSuccessOpen()) CustomSceneManager::Back();
}

void MainMenuManager::OnShowConformExit() {
    // Until the tutorials' flag is 1 the request is dropped, so a new player gets neither the
    // banner nor the exit dialog.
    if (!menu::AreTutorialsCompleted()) return;
    // The banner is an extra: whatever becomes of it, the player may still leave.
    if (_bannerController) Guarded("the native banner", [this] { _bannerController->Show(); });
    BaseSoundManager::PlaySimpleClickSound();
    CustomSceneManager::OpenDialog(exitConform);
}

void MainMenuManager::OnConformExit() {
    BaseSoundManager::PlaySimpleClickSound();
    Quit();
}

void MainMenuManager::OnCancelExit() {
    BaseSoundManager::PlaySimpleClickSound();
    CustomSceneManager::CloseDialog(exitConform);
}

void MainMenuManager::OnBtnPlay_Click() {
    AnalyticsManager::BackfillByMatchCount({ClickOnlineGame1, ClickOnlineGame2, ClickOnlineGame3});
    CustomSceneManager::OpenScene(SceneNames::League);
    BaseSoundManager::PlaySimpleClickSound();
}

void MainMenuManager::OnBtnPlay_OfflineGame_Click() {
    const LeaguePtr league = LeaguesContainer::GetLeagueByID(LeagueItem::PRACTICAL);
    // The league is checked before the overlay goes up, so a missing practice league makes the
    // button do nothing instead of leaving the player behind an overlay that no reply would lift.
    if (!league) return;
    WaitingPanel::DisplayWaitingDialog(true);
    // Statics is shared and may still hold true from elsewhere, so the flag is cleared before the
    // request goes out.
    Statics->EnableSpecialGamePlay = false;
    BaseSoundManager::PlaySimpleClickSound();
    NetworkManager::Instance()->SendFindMatchRequest(*league, false);
}

void MainMenuManager::OnBtnTelegram_Click() {
    ToastHelper::OpenLinkOrSay(Statics->TelegramLink);
}

void MainMenuManager::OnBtnSupport_Click() {
    // Without the web view, support is an ordinary link. The cast drops the result of the call, so
    // that it can stand in the return of a void method.
    if (!Statics->webViewSupportIsActive)
        return static_cast<void>(ToastHelper::OpenLinkOrSay(Statics->GameSupportLink));
    BaseSoundManager::PlaySimpleClickSound();
    CustomSceneManager::OpenScene(SceneNames::CustomerSupport);
}

void MainMenuManager::OnBtnOkInviteReward() {
    BaseSoundManager::PlaySimpleClickSound();
    menu::ChangeCoinAfterParticle(InviteRewardPanel, CoinParticle::ParticleAmount::Medium, 0.5s);
    // ShowInviteReward reads this field at each start of the menu, so a collected reward has to be
    // cleared or it would be offered again. The dialog itself closes half a second later.
    Profile().inviteReward = 0;
}

// Reports a gain and shows it. A change without a gain, such as 0 or -50, ends at the check. If
// the dialog is already open, only its text is replaced: a gain of 100 followed by one of 50
// leaves a single dialog that says 50.
void MainMenuManager::UpdatePlayerCoin(const WalletChange& change) {
    const int gain = change.CoinGain();
    if (gain <= 0) return;
    menu::ReportCoinsGained(gain, "purchase", "Special Offer");
    Text(SuccessPaymentDialog->Find("message"))
        .SetLocalized(LocalizeTableName::main_menu, "purchase_success", {gain, 0});
    if (!IsPaymentSuccessOpen()) CustomSceneManager::OpenDialog(SuccessPaymentDialog);
}

void MainMenuManager::OnBtnCloseSuccessDialog() {
    BaseSoundManager::PlaySimpleBackSound();
    // The defaults apply here: the low amount of particles, and 0.3 seconds until the dialog
    // closes.
    menu::ChangeCoinAfterParticle(SuccessPaymentDialog);
}

void MainMenuManager::OpenInviteFrindDialog() {
    if (menu::AreTutorialsCompleted()) InviteFriendPanel->Open();
}

void MainMenuManager::HandleInviteFriendResponse(const realtime::DataObject& data) {
    InviteFriendPanel->HandleResponse(data.GetString("status"));
}

// Two ways lead here: RenameDialog, when it finds too few coins before sending, and the reply to a
// rename, when the server turns it down.
void MainMenuManager::OpenNotEnoughDialog() {
    _topMenu->OpenNotEnoughCoinDialog();
}

}  // namespace korvel
