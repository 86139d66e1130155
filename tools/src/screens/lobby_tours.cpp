// The main menu with its dialogs, and the leagues.
#include "core/purchase/in_app_purchase.h"
#include "core/scene_names.h"
#include "net/network_manager.h"
#include "screens/tour.h"
#include "standin/offers.h"
#include "standin/payments.h"

namespace korvel {
namespace {

TEST_F(Tour, MainMenu) {
    ArriveAsRegular();
    // The badge is waited for, so that the picture does not depend on how soon it arrives.
    WaitFor("shop/badgeBanner");
    Picture(SceneNames::MainMenu);
    PressBack();
    WaitFor("exitDialog/nativeBanner");
    Picture("exitDialog");
    Tap("exitDialog/no");

    // The coins are added on the server's side alone. The client learns of them through the
    // request that follows, and the purchase dialog comes from that.
    OwnAccount().coin += 2500;
    NetworkManager::Instance()->PlayerCoinRequest();
    Picture("purchaseDialog");
    Tap("purchaseDialog/collect");
    RunFor(1s);

    // A purchase needs the store to be ready, and the sheet's choice must be set before the
    // purchase asks for it.
    RunUntil([] { return IInAppPurchaseSystem::Instance()->IsInitialized(); });
    Fakes().storeSheet->choice = platform::SheetChoice::Fail;
    IInAppPurchaseSystem::Instance()->Purchase({"coins_1000", static_cast<int>(PurchaseType::Normal)});
    Picture("failDialog", "menu");
    Tap("failDialog/ok");
    RunFor(1s);

    // Both changes are made to the server's account, so the client has to start again to meet
    // them.
    OwnAccount().inviteReward = 300;
    OwnAccount().AddXp(100);
    Relaunch();
    Picture("inviteRewardDialog");
    // The reward dialog took the first launch; the announcement is pictured on the next one.
    Relaunch();
    Picture("announcementDialog");

    Server().GetPayments().badge.Put("type", "bullet");
    Relaunch();
    WaitFor("shop/badgeBullet");
    Picture(SceneNames::MainMenu, "badge-dot");
}

TEST_F(Tour, Settings) {
    // This account already holds the Google id that the sign-in below returns. Linking therefore
    // meets a conflict, and the dialog with the link options opens.
    standin::Account& other = Server().GetAccounts().Create();
    other.name = InLanguage("نیما", "Nima");
    other.googleId = "g-4815162342";
    ArriveAsRegular([](standin::Account& account) { account.changeNameCount = 1; });
    Tap("settings");
    Picture("settingsDialog");
    Tap("previewLanguages");
    Picture("languagePreview");
    Tap("languagePreview/back");
    Tap("changeName");
    Picture("renameDialog");
    Tap("renameDialog/close");
    Tap("deleteAccount");
    Picture("deleteAccountDialog");
    Tap("deleteAccountDialog/close");

    // The sign-in's outcome is prepared before the tap that asks for it.
    Fakes().socialSignIn.result = platform::SignInResult::Succeeded;
    Fakes().socialSignIn.id = other.googleId;
    Tap("connectToGooglePlay");
    Picture("linkOptionsDialog");
    // The delay of one second holds the reply back, so that the waiting panel can be pictured
    // before the toast takes its place.
    Server().GetScript().faults.push_back({.command = "SocialAccount.LinkAccountByGoogleId", .delay = 1s});
    Tap("linkCurrentAccount");
    Picture("waitingPanel");
    Picture("toast");
}

TEST_F(Tour, Leagues) {
    // One match played and 250 coins: few enough for a locked league and for the dialog about a
    // short purse.
    ArriveAsRegular([](standin::Account& account) {
        account.matchCount = 1;
        account.coin = 250;
    });
    // Shared by both visits. It waits for the third league's face, so that the picture is not
    // taken before the cards are there.
    const auto openLeagues = [this](std::string_view variant) {
        TapWhenReady("playOnline");
        WaitFor("league3/face");
        Picture(SceneNames::League, variant);
    };
    openLeagues("locked");
    Tap("whyLocked");
    Picture("mustPlayMoreDialog");
    Tap("mustPlayMoreDialog/ok");
    // Without an offer of the server's to stand in for it, the short purse meets the plain dialog.
    Server().GetSpecialOffers().Data().Remove("onDemand");
    Tap("league2");
    Picture("notEnoughDialog");

    // Four matches and 12,500 coins open what was locked before. The relaunch brings the new
    // values to the client.
    OwnAccount().matchCount = 4;
    OwnAccount().coin = 12'500;
    Relaunch();
    openLeagues({});
    Tap("league3");
    Picture("specialDialog");
    Tap("payTicket");
    Picture("findMatchPanel");
    // The panel is pictured twice: while it searches, and once the opponents are found.
    WaitFor("findMatchPanel/versus");
    Picture("findMatchPanel", "found");
}

}  // namespace
}  // namespace korvel
