// The main menu with its dialogs, and the leagues.
#include "core/scene_names.h"
#include "net/network_manager.h"
#include "screens/tour.h"

namespace korvel {
namespace {

TEST_F(Tour, MainMenu) {
    ArriveAsRegular();
    Picture(SceneNames::MainMenu);
    PressBack();
    Picture("exitDialog");
    Tap("exitDialog/no");

    OwnAccount().coin += 2500;
    NetworkManager::Instance()->PlayerCoinRequest();
    Picture("purchaseDialog");

    OwnAccount().inviteReward = 300;
    OwnAccount().AddXp(100);
    Relaunch();
    Picture("inviteRewardDialog");
    Relaunch();
    Picture("announcementDialog");
}

TEST_F(Tour, Settings) {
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

    Fakes().socialSignIn.result = platform::SignInResult::Succeeded;
    Fakes().socialSignIn.id = other.googleId;
    Tap("connectToGooglePlay");
    Picture("linkOptionsDialog");
    Server().GetScript().faults.push_back({.command = "SocialAccount.LinkAccountByGoogleId", .delay = 1s});
    Tap("linkCurrentAccount");
    Picture("waitingPanel");
    Picture("toast");
}

TEST_F(Tour, Leagues) {
    ArriveAsRegular([](standin::Account& account) {
        account.matchCount = 1;
        account.coin = 250;
    });
    const auto openLeagues = [this](std::string_view variant) {
        TapWhenReady("playOnline");
        WaitFor("league3/face");
        Picture(SceneNames::League, variant);
    };
    openLeagues("locked");
    Tap("whyLocked");
    Picture("mustPlayMoreDialog");
    Tap("mustPlayMoreDialog/ok");
    Tap("league2");
    Picture("notEnoughDialog");

    OwnAccount().matchCount = 4;
    OwnAccount().coin = 12'500;
    Relaunch();
    openLeagues({});
    Tap("league3");
    Picture("specialDialog");
    Tap("payTicket");
    Picture("findMatchPanel");
    WaitFor("findMatchPanel/versus");
    Picture("findMatchPanel", "found");
}

}  // namespace
}  // namespace korvel
