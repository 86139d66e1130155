// From the first frame to the main menu, and whatever can stand in the way.
#include "app/stand_in_sign_in.h"
#include "app/test_store_sheet.h"
#include "core/scene_names.h"
#include "engine/application.h"
#include "net/account/account_manager.h"
#include "platform/credentials.h"
#include "platform/files.h"
#include "screens/tour.h"

namespace korvel {
namespace {

TEST_F(Tour, SigningUp) {
    // Picture lets the client run for the settling time and then asserts that the subject is still
    // shown, so a scene that soon gives way is taken with no wait at all.
    Picture(SceneNames::Splash, {}, 0s);
    Picture("accountPanel");
    Tap("showDeviceAccounts");
    WaitFor("noDeviceAccounts");
    // The toast has to go first, or it would stand in the picture of the panel.
    WaitUntilGone("toast");
    Picture("accountPanel", "no-accounts");
    Tap("closeDeviceAccounts");

    const auto fake = std::exchange(Platform().socialSignIn, std::make_unique<StandInSignIn>());
    Tap("loginByGoogle");
    Picture("standInSignIn");
    Tap("standInSignIn/fail");
    Picture("loginFailedDialog");
    Tap("loginFailedDialog/close");

    TapWhenReady("newAccount");
    WaitFor("loginBar");
    Picture(SceneNames::Loading);
    Picture("userAgreement");
}

TEST_F(Tour, AccountsOfThisDevice) {
    for (const auto& [name, avatar] : {std::pair(InLanguage("سارا", "Sara"), 6), {InLanguage("نیما", "Nima"), 1}}) {
        standin::Account& account = Server().GetAccounts().Create();
        account.deviceId = "phone";
        account.name = name;
        account.avatarCode = avatar;
        // The avatar's number also sets the experience, so the two rows differ: 400 * 6 = 2400 for
        // the first account, 400 * 1 = 400 for the second.
        account.AddXp(400 * avatar);
    }
    TapWhenReady("showDeviceAccounts");
    WaitFor("previousAccount");
    Picture("accountPanel", "accounts");
}

TEST_F(Tour, ClosedDoors) {
    using enum standin::VersionStatus;
    ArriveAsRegular();
    // Taken right after the login, since OwnAccount goes by the client's player profile. The ban
    // and the stored credentials below both need this id.
    const int id = OwnAccount().id;
    const auto startWith = [this](standin::VersionStatus status) {
        Server().GetScript().versionStatus = status;
        Restart();
    };
    startWith(SoftUpdate);
    Picture("updateDialog");
    startWith(HardUpdate);
    Picture("updateDialog", "required");
    startWith(Maintenance);
    Picture("underConstructDialog");

    // The ban ends 51 * 3600 + 600 = 184,200 seconds from now, which is 2 days, 3 hours and 10
    // minutes. Thanks to the odd ten minutes, more than 51 hours are still left when the restarted
    // client shows the dialog.
    Server().GetScript().bans[id] = {.reasonFa = "ترک پیاپی میز در میانهٔ بازی",
                                     .reasonEn = "Repeatedly leaving matches midway",
                                     .until = Server().UnixTime() + 51 * 3600 + 600};
    // A status stays in the script until the next one replaces it, so maintenance has to be lifted
    // before a start can get as far as the ban.
    startWith(Current);
    Picture("banDialog");

    // The server refuses the stored account: for its password, and for a password that could not be read.
    Server().GetScript().bans.clear();
    for (const auto& [password, variant] : {std::pair("wrong", "refused"), std::pair("", "password-lost")}) {
        // The id stays the player's own and only the password changes. It is saved before the
        // restart, so that the new start logs in with it.
        AccountManager::SaveSignupData({.id = std::to_string(id), .password = password});
        Restart();
        WaitFor(*password ? "newAccount" : "previousAccount");
        Picture("accountPanel", variant);
    }

    // This door comes last because nothing later in the tour brings the network back.
    Network().SetOnline(false);
    Restart();
    Picture("notAvailableDialog");
}

// The coordinator does not take this version's pass.
TEST_F(Tour, RefusedPass) {
    Options().settingsJson = R"({"serverConfig": {"coordinatorPass": "another version's"}})";
    Restart();
    Picture("notAvailableDialog", "refused");
}

// Something on the way refuses the server's certificate, or the server refuses the handshake: the host is named, here
// one of the longer names that a real server has.
TEST_F(Tour, RefusedServer) {
    using Refusal = platform::Link::Refusal;
    Options().settingsJson = R"({"localServerResolvers": [
        {"type": "BuildTimeAddressProvider", "IP": "game-eu-west-2.servers.korvel.example", "Port": 9960}]})";
    for (const auto& [refusal, variant] :
         {std::pair(Refusal::Certificate, "certificate"), std::pair(Refusal::Handshake, "handshake")}) {
        Network().Refuse(refusal);
        Restart();
        Picture("notAvailableDialog", variant);
    }
    Network().Refuse(Refusal::None);
}

// A device that cannot keep a new account, and later a store whose file of purchases is damaged.
TEST_F(Tour, UnwritableAndDamagedFiles) {
    auto fake = std::exchange(Platform().credentials, platform::DesktopCredentials(Platform().device, {}));
    // A folder of this name stands where the file would have to be written, so the new account
    // cannot be saved and the toast says so.
    platform::CreateFolder(platform::JoinPath(DataFolder(), "credentials.json"));
    TapWhenReady("newAccount");
    Picture("toast", "storage-full");
    // The former credentials come back before ArriveAsRegular, which signs up and needs a place to
    // keep its account.
    Platform().credentials = std::move(fake);

    ArriveAsRegular();
    // A lone opening brace is JSON that breaks off, so it cannot be parsed. It is written between
    // the sign-up and the restart, for the next start to find.
    platform::WriteFile(platform::JoinPath(DataFolder(), "store-purchases.json"), "{");
    Restart();
    Fakes().storeSheet->inWindow = std::make_unique<TestStoreSheet>();
    WaitForScene(SceneNames::MainMenu);
    Picture("toast", "store-closed");
}

TEST_F(Tour, UpdateLinks) {
    const realtime::DataObject reply{{"status", -1}, {"dynamicLinks", R"({"links": [
        {"url": "https://store.test/korvel", "title_fa": "از فروشگاه", "title_en": "From the store"},
        {"url": "https://site.test/korvel.apk", "title_fa": "دریافت مستقیم", "title_en": "Direct download"}]})"}};
    // The handler is in place before the first wait, so the tour needs no restart. It holds its
    // own copy of the reply, because the server outlives this function's locals.
    Server().On("$getServer", [reply](const auto& request) { request.Reply(reply); }, standin::Server::Zones::Both);
    Picture("updateDialog", "links");
}

TEST_F(Tour, ChoosingAServer) {
    Options().settingsJson = R"({"chooseServerAtStart": true})";
    Restart();
    Picture(SceneNames::ServerChoice);
    Tap("isAdmin");
    Tap("serverLocationCustom");
    Picture(SceneNames::ServerChoice, "custom");
}

}  // namespace
}  // namespace korvel
