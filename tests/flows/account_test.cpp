#include <random>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/stand_in_sign_in.h"
#include "core/data/player_profile_manager.h"
#include "core/localization/localize.h"
#include "core/scene_names.h"
#include "core/shell/waiting_panel.h"
#include "core/statics.h"
#include "engine/application.h"
#include "engine/widgets.h"
#include "net/account/account_manager.h"
#include "platform/credentials.h"
#include "platform/files.h"
#include "support/journeys.h"

namespace korvel {
namespace {

using platform::SignInResult;
using realtime::DataArray;
using realtime::DataObject;
using testing::Each;
using testing::HasSubstr;
using testing::Not;

constexpr auto kSocialId = "g-4815162342";
constexpr auto kNotFound = "toast_user_account_not_found_string_value";
constexpr auto kConnectionError = "toast_connection_error_string_value";
constexpr auto kFailure = "toast_account_loading_error_string_value";
constexpr auto kPersianWord = "حذف";

class Accounts : public testing::Test {
protected:
    Accounts() {
        // Only the direction to the server is recorded, so replies do not swell the counts. The
        // parameters are kept in order of arrival, which lets a test look at the first request
        // with index 0.
        game.Server().GetScript().observer = [this](const standin::Message& message) {
            if (message.direction == standin::Direction::ToServer) requests[message.command].push_back(message.params);
        };
    }

    // A success without a usable id is refused by the game, so both fields are set. Tests that
    // launch or restart call this again before they tap a login button.
    void LetSignInSucceed() {
        game.Fakes().socialSignIn.result = SignInResult::Succeeded;
        game.Fakes().socialSignIn.id = kSocialId;
    }

    // The handler runs long after this call has returned, so it holds its own copy of the reply;
    // the callers pass temporaries.
    void Answer(const char* command, const DataObject& reply) {
        game.Server().On(command, [reply](const auto& request) { request.Reply(reply); }, standin::Server::Zones::Both);
    }

    // Zero copies of the reply get through, but the command itself still arrives and is counted in
    // requests.
    void LoseNextReply(const char* command) {
        game.Server().GetScript().faults.push_back({.command = command, .copies = 0});
    }

    // Until the overlay has gone, and so has whatever an earlier step said.
    void Choose(std::string_view button) {
        game.WaitFor(button);
        // Says looks for a text anywhere on the screen, so an old toast with the same words would
        // pass for the answer to this tap.
        game.WaitUntilGone("toast");
        game.Tap(button);
        game.RunUntil([] { return !WaitingPanel::IsDisplayed(); });
        // The checks that follow a Choose look at a single moment, so the answer's toast or dialog
        // is given a little time to appear.
        game.RunFor(0.3s);
    }

    // Takes a key and compares in the language that is selected now. It looks once and does not
    // wait.
    bool Says(std::string_view key) {
        return game.ShowsText(GetLocalizedString(key, LocalizeTableName::toast_message));
    }

    void OpenSettings() {
        game.RunUntil([&] { return game.CanTouch("settings"); });
        game.Tap("settings");
        game.RunFor(0.3s);
    }

    standin::Account& AddLinkedAccount() {
        standin::Account& other = game.Server().GetAccounts().Create();
        other.name = "Sara";
        other.googleId = kSocialId;
        return other;
    }

    static int PlayerId() { return PlayerProfileManager::playerProfile->playerId; }

    // As on a desktop without a keychain, where the passwords lie in a file of the data folder.
    void LaunchWithCredentialsFile(const std::string& device) {
        // Launch comes first because the file store is built from the device that it sets up. The
        // swap must then happen before the game runs on and reads its credentials.
        game.Launch(device);
        fakeCredentials = std::exchange(Platform().credentials, platform::DesktopCredentials(Platform().device, {}));
    }

    // Declared before game and therefore destroyed after it: the observer may still write here
    // while the game shuts down.
    std::map<std::string, std::vector<DataObject>> requests;
    std::unique_ptr<platform::Credentials> fakeCredentials;  // The driver keeps its entries when the game closes.
    Game game;
};

TEST_F(Accounts, OneIsLinkedRestoredOnASecondDeviceAndDeleted) {
    const int id = SignUpAsRegular(game);
    // Read while the first device is running, to be searched for later in its preferences and in
    // the log.
    const std::string password = AccountManager::ReadAccountData(true).password;
    LetSignInSucceed();
    OpenSettings();
    Choose("connectToGooglePlay");
    EXPECT_TRUE(Says("toast_account_registered_on_google_play_string_value"));
    EXPECT_TRUE(game.IsShown("accountLinked")) << "the settings stay open";
    EXPECT_FALSE(game.IsShown("connectToGooglePlay"));

    // The path is taken before the next launch, while the data folder is still that of the first
    // device. The check below thus reads the file that the phone left behind, not the tablet's.
    const std::string preferences = platform::JoinPath(game.DataFolder(), "preferences.json");
    game.Launch("tablet");
    LetSignInSucceed();
    Choose("loginByGoogle");
    FinishLoading(game);
    EXPECT_EQ(PlayerId(), id);
    // The restored account counts as past the tutorials on a device that has never shown them; a
    // fresh sign-up by social id has 0 here.
    EXPECT_EQ(Prefs().GetInt("TutorialsCompleted"), 1);
    EXPECT_THAT(platform::ReadFile(preferences), Not(HasSubstr(password)));

    // This is the name the fixture starts under, so the stored account loads without a choice on
    // the account panel.
    game.Launch("phone");
    FinishLoading(game);
    OpenSettings();
    game.Tap("deleteAccount");
    game.Type("confirmation", kPersianWord);
    Choose("confirmDelete");
    EXPECT_TRUE(Says("toast_account_deleted"));
    game.RunUntil([&] { return game.CanTouch("newAccount"); });
    // Deletion has to clear three places: the record on the server, the stored credentials and the
    // remembered link. The sign-up after it must then give a different id.
    EXPECT_EQ(game.Server().GetAccounts().Find(id), nullptr);
    EXPECT_TRUE(game.Fakes().credentials.entries.empty());
    EXPECT_FALSE(AccountManager::AlreadyLinkedSocialId());
    EXPECT_NE(SignUp(game), id);

    EXPECT_THAT(game.LogLines(), Each(Not(testing::AnyOf(HasSubstr(password), HasSubstr(kSocialId)))));
}

// The terms are the account's to accept once: a second device that restores it goes straight to the menu.
TEST_F(Accounts, TermsAcceptedOnceAreNotAskedOnADeviceThatRestoresTheAccount) {
    const int id = SignUpAsRegular(game);
    LetSignInSucceed();
    OpenSettings();
    Choose("connectToGooglePlay");

    game.Launch("tablet");
    LetSignInSucceed();
    Choose("loginByGoogle");
    // Waits for either outcome, so that an agreement shown by mistake fails at the expectation
    // below and not as a wait that ran out.
    game.RunUntil([&] { return Scenes().ActiveName() == SceneNames::MainMenu || game.IsShown("userAgreement"); });
    EXPECT_FALSE(game.IsShown("userAgreement"));
    EXPECT_EQ(PlayerId(), id);
}

// --- The account panel

TEST_F(Accounts, ARefusedSignUpStoresNothingAndKeepsThePanel) {
    // A reply with an empty id counts as a refusal, even though the request itself was answered.
    Answer("SignUp", {{"id", ""}});
    Choose("newAccount");
    EXPECT_TRUE(Says("toast_account_not_created"));

    // The overflow flag outweighs the id that comes with it: 7 looks valid but must not be stored.
    Answer("SignUp", {{"id", "7"}, {"isAccountsCountOverflow", true}});
    Choose("newAccount");
    Choose("newAccount");
    EXPECT_TRUE(Says("toast_user_account_overflowed_string_value"));
    // Three taps make two requests: one for the empty id, one for the overflow, and none for the
    // third tap, which the client answers from what it has learned.
    EXPECT_EQ(requests["SignUp"].size(), 2u);
    EXPECT_FALSE(AccountManager::AccountDataExist(true));
}

TEST_F(Accounts, AnUnknownSocialIdSignsUpAndIsReportedFromTheGameZone) {
    LetSignInSucceed();
    Answer("SignUpWithSocialID", {{"id", ""}});
    Choose("loginByGoogle");
    EXPECT_TRUE(Says(kNotFound));
    // Without an account there is nothing to report the social id for.
    EXPECT_TRUE(requests["PlayerAuthentication.SaveUserSocialID"].empty());

    game.Close();
    game.StartServer();
    // The restarted server no longer gives the empty reply from above and does not feed the
    // fixture's observer, so this handler records the command itself. If both recorded it, the
    // size of 1 below would be 2. It sends no reply, and loading finishes all the same.
    game.Server().On("PlayerAuthentication.SaveUserSocialID",
                     [this](const auto& request) { requests[request.command].push_back(request.params); });
    // Set before the restart, since the platform decides which login button the account panel
    // offers.
    game.Options().platform = platform::Os::IOS;
    game.Restart();
    LetSignInSucceed();
    Choose("loginByApple");
    FinishLoading(game);
    EXPECT_EQ(game.Server().GetAccounts().At(PlayerId()).appleId, kSocialId);
    EXPECT_TRUE(AccountManager::AlreadyLinkedSocialId());
    EXPECT_EQ(Prefs().GetInt("TutorialsCompleted"), 0);
    ASSERT_EQ(requests["PlayerAuthentication.SaveUserSocialID"].size(), 1u);
    EXPECT_EQ(requests["PlayerAuthentication.SaveUserSocialID"][0].GetString("socialId"), kSocialId);
}

TEST_F(Accounts, ASignInWithoutAUsableIdSendsNothing) {
    auto& service = game.Fakes().socialSignIn;
    // With no result at all the sign-in ends in the connection toast, whereas a result that is bad
    // opens the dialog.
    service.result.reset();
    Choose("loginByGoogle");
    EXPECT_TRUE(Says(kConnectionError));
    EXPECT_FALSE(game.IsShown("loginFailedDialog"));

    // Three ways to be refused: a failure despite a good id, an id of 10 characters where the
    // accepted kSocialId has 12, and one of 14 characters that contains UNKNOWN. The last shows
    // that length alone does not decide.
    const std::pair<SignInResult, const char*> cases[] = {{SignInResult::Failed, kSocialId},
                                                          {SignInResult::Succeeded, "0123456789"},
                                                          {SignInResult::Succeeded, "player-UNKNOWN"}};
    for (const auto& [result, id] : cases) {
        service.result = result;
        service.id = id;
        Choose("loginByGoogle");
        EXPECT_THAT(game.TextOf("loginFailedDialog/message"), HasSubstr("Google Play Games"));
        game.Tap("loginFailedDialog/close");
    }
    // Asks with contains, because the index operator would create the very entry whose absence is
    // checked.
    EXPECT_FALSE(requests.contains("AccountRecoveryService.ByGooglePlay"));
}

TEST_F(Accounts, TheDesktopSignInCanFailBeCancelledAndSucceedLate) {
    // Keeping the old service in a variable holds it alive to the end of the test, where dropping
    // the result would destroy it at once.
    const auto fake = std::exchange(Platform().socialSignIn, std::make_unique<StandInSignIn>());
    game.WaitFor("loginByGoogle");
    EXPECT_FALSE(game.IsShown("standInSignIn"));
    for (const char* button : {"standInSignIn/fail", "standInSignIn/cancel"}) {
        // A plain Tap, since Choose would wait for the overlay to go while the sign-in panel is
        // still waiting for its button.
        game.Tap("loginByGoogle");
        Choose(button);
        game.Tap("loginFailedDialog/close");
    }

    // Nobody answers the panel this time, so Choose runs until the game gives up. The panel stays
    // open, and its note is read below in both languages.
    Choose("loginByGoogle");
    EXPECT_TRUE(Says(kConnectionError));
    // It tells the rules that the game applies, in either language.
    for (const auto& [language, wait] : {std::pair{kEnglish, "8 seconds"}, std::pair{kPersian, "8 ثانیه"}}) {
        Strings().Select(language);
        EXPECT_THAT(game.TextOf("standInSignIn/note"), AllOf(HasSubstr(" 11 "), HasSubstr(wait))) << language;
    }
    game.Type("identity", kSocialId);
    // This answer comes after the game has given up. The next tap on the login button finds the
    // player signed in and needs no further answer from the panel.
    game.Tap("standInSignIn/signIn");
    Choose("loginByGoogle");
    FinishLoading(game);
    EXPECT_EQ(game.Server().GetAccounts().At(PlayerId()).googleId, kSocialId);
}

TEST_F(Accounts, TheDeviceListIsFetchedUntilItArrivesAndThenNoMore) {
    LoseNextReply("RequestAccount");
    Choose("showDeviceAccounts");
    EXPECT_TRUE(Says(kConnectionError));

    // The back key does what the list's arrow does.
    for (const bool isFirst : {true, false}) {
        Choose("showDeviceAccounts");
        // The toast about an empty list belongs to the fetch, so it shows on the first opening and
        // not on the second, which uses the list already held.
        EXPECT_EQ(Says(kNotFound), isFirst);
        EXPECT_TRUE(game.IsShown("noDeviceAccounts"));
        isFirst ? game.Tap("closeDeviceAccounts") : game.PressBack();
        game.RunFor(0.3s);
        EXPECT_FALSE(game.IsShown("deviceAccounts"));
        EXPECT_TRUE(game.CanTouch("newAccount"));
    }
    // Three openings make two requests: the lost one and the one that arrived. An empty list
    // counts as arrived too.
    EXPECT_EQ(requests["RequestAccount"].size(), 2u);
}

TEST_F(Accounts, TheDeviceListSurvivesBadRowsAndARefusedRestore) {
    standin::Account& own = game.Server().GetAccounts().Create();
    Answer(
        "RequestAccount",
        {{"accounts", DataArray{DataObject{{"id", "x1"}, {"name", "Broken"}},
                                DataObject{{"id", std::to_string(own.id)}, {"name", "Nima"}, {"avatarCode", 900}}}}});
    Choose("showDeviceAccounts");
    EXPECT_FALSE(game.ShowsText("Broken"));
    EXPECT_EQ(Image(game.Find("previousAccount/avatar")).GetSprite(), SettingsBag::GetAvatar(0));

    // The listed account is not yet tied to this device on the server, so the restore is refused;
    // setting its device to the phone makes the same tap succeed.
    Choose("previousAccount");
    EXPECT_TRUE(Says(kNotFound));

    own.deviceId = "phone";
    Choose("previousAccount");
    FinishLoading(game);
    EXPECT_EQ(PlayerId(), own.id);
}

TEST_F(Accounts, ASignUpThatIsLostWithTheConnectionCanBeRepeated) {
    LoseNextReply("SignUp");
    game.WaitFor("newAccount");
    // A plain Tap, because the reply is lost and the test goes on while the request is still open.
    // Starting the server anew then breaks the connection, which brings up the button to connect
    // again.
    game.Tap("newAccount");
    game.RunFor(1s);
    game.StartServer();
    game.RunUntil([&] { return game.CanTouch("connectAgain"); });
    game.Tap("connectAgain");
    game.RunUntil([&] { return game.CanTouch("newAccount"); });
    EXPECT_TRUE(game.Server().IsOnline(SignUp(game)));
}

// --- A stored account that the server refuses

TEST_F(Accounts, AnAccountThatTheServerNoLongerKnowsGivesWayToTheNewOne) {
    const int forgotten = SignUp(game);
    // The account is removed while the client is closed, so the refusal meets the stored sign-in
    // at the next start.
    game.Close();
    game.Server().GetAccounts().Remove(forgotten);
    game.Restart();
    game.WaitFor("accountPanel/refusal");
    EXPECT_EQ(game.TextOf("accountPanel/refusal"), Strings().Get("account", "refused_account"));
    EXPECT_TRUE(game.CanTouch("showDeviceAccounts"));
    Choose("newAccount");
    FinishLoading(game);
    const int id = PlayerId();
    EXPECT_NE(id, forgotten);

    // A second start shows that the new account has replaced the refused one in the store;
    // otherwise the refusal would come back.
    game.Restart();
    game.WaitForScene(SceneNames::MainMenu);
    EXPECT_TRUE(game.Server().IsOnline(id));
}

TEST_F(Accounts, AWrongPasswordIsMendedByTheRecovery) {
    const int id = SignUp(game);
    // Keeps the id and spoils only the password, so the account still exists on the server and can
    // be recovered through the device's list.
    AccountManager::SaveSignupData({.id = std::to_string(id), .password = "wrong"});
    game.Restart();
    game.WaitFor("accountPanel/refusal");
    EXPECT_FALSE(game.IsShown("notAvailableDialog"));
    EXPECT_EQ(AccountManager::ReadAccountData(true).id, std::to_string(id)) << "kept until the player has chosen";
    Choose("showDeviceAccounts");
    Choose("previousAccount");
    FinishLoading(game);
    EXPECT_TRUE(game.Server().IsOnline(id));

    // The recovery must also have stored the right password, or this start would be refused again.
    game.Restart();
    game.WaitForScene(SceneNames::MainMenu);
    EXPECT_TRUE(game.Server().IsOnline(id));
}

// A set-aside file leaves the account without its password, which the server needs.
TEST_F(Accounts, ADamagedCredentialsFileLeadsToTheAccountsOfTheDevice) {
    using Damage = std::function<std::string(std::string)>;
    // The names double as device names, so each kind of damage starts in a data folder of its own.
    const std::pair<const char*, Damage> damages[] = {
        {"truncated", [](std::string text) { return text.substr(0, text.size() / 2); }},
        {"zeroed", [](std::string text) { return std::string(text.size(), '\0'); }},
        {"random", [](std::string text) {
             // The fixed seed gives the same bytes in each run, so a failure can be repeated.
             std::mt19937 bits(7);
             for (char& c : text) c = static_cast<char>(bits());
             return text;
         }}};
    for (const auto& [device, damage] : damages) {
        SCOPED_TRACE(device);
        LaunchWithCredentialsFile(device);
        const int id = SignUp(game);
        const std::string file = platform::JoinPath(game.DataFolder(), "credentials.json");
        // Closed before the file is touched, so that the running game cannot write over the
        // damage.
        game.Close();
        platform::WriteFile(file, damage(platform::ReadFile(file)));

        LaunchWithCredentialsFile(device);
        // The device's accounts appear without a tap on showDeviceAccounts, together with a
        // message of their own for the lost password.
        game.WaitFor("previousAccount");
        EXPECT_EQ(game.TextOf("accountPanel/refusal"), Strings().Get("account", "refused_lost_password"));
        Choose("previousAccount");
        FinishLoading(game);
        EXPECT_EQ(PlayerId(), id);

        // The third launch reads the file that the recovery wrote in place of the damaged one.
        LaunchWithCredentialsFile(device);
        game.WaitForScene(SceneNames::MainMenu);
        EXPECT_TRUE(game.Server().IsOnline(id));
    }
}

// --- A device that cannot keep the account

// On a full disk each tap made an account that the device then lost. The one account is kept in memory until the disk
// takes both its password and its id, and the player is told why nothing happens.
TEST_F(Accounts, ANewAccountThatTheDeviceCannotKeepIsMadeOnceAndKeptWhenThereIsRoom) {
    // Each of the two files is blocked in turn, and its name also serves as the device, which
    // gives each round a fresh folder. Comparing through string_view below compares the characters
    // and not the pointers.
    for (const char* blocked : {"credentials.json", "preferences.json"}) {
        SCOPED_TRACE(blocked);
        // The map outlives the launches, so the first round's sign-up would otherwise be counted
        // in the second.
        requests.clear();
        LaunchWithCredentialsFile(blocked);
        if (blocked == std::string_view("preferences.json")) game.ExpectError(blocked);
        const std::string file = platform::JoinPath(game.DataFolder(), blocked);
        platform::CreateFolder(file);  // which no file can replace, as on a full disk
        for (int tap = 0; tap < 3; ++tap) {
            game.WaitUntilGone("toast");
            game.RunFor(1s);  // the same toast is not shown again at once
            Choose("newAccount");
            game.RunUntil([&] { return Says("toast_storage_full_string_value"); }, 3s);
            EXPECT_TRUE(game.CanTouch("newAccount"));
        }
        // The first tap makes the account; the second and third only try to store it again. The
        // tap after the folder is gone stores it, still without a second request.
        EXPECT_EQ(requests["SignUp"].size(), 1U);

        platform::RemoveFolder(file);
        Choose("newAccount");
        FinishLoading(game);
        const int id = PlayerId();
        EXPECT_EQ(requests["SignUp"].size(), 1U);
        LaunchWithCredentialsFile(blocked);
        game.WaitForScene(SceneNames::MainMenu);
        EXPECT_TRUE(game.Server().IsOnline(id));
    }
}

// --- Linking and deletion

TEST_F(Accounts, ASocialIdOfAnotherAccountCanBeMovedHere) {
    const standin::Account& other = AddLinkedAccount();
    const int id = SignUpAsRegular(game);
    LetSignInSucceed();
    OpenSettings();
    Choose("connectToGooglePlay");
    EXPECT_THAT(game.TextOf("linkOptionsDialog/header"), HasSubstr(other.name));

    Choose("linkCurrentAccount");
    EXPECT_FALSE(game.IsShown("linkOptionsDialog"));
    EXPECT_TRUE(game.IsShown("accountLinked"));
    EXPECT_EQ(game.Server().GetAccounts().At(id).googleId, kSocialId);
}

TEST_F(Accounts, ThePlayerCanSwitchToTheAccountThatHoldsTheSocialId) {
    const standin::Account& other = AddLinkedAccount();
    const int id = SignUpAsRegular(game);
    LetSignInSucceed();
    OpenSettings();
    Choose("connectToGooglePlay");
    // Only the switch loses its reply, since linking has already been answered. The stored id must
    // stay the player's own until the other account has really been received.
    LoseNextReply("AccountRecoveryService.ByGooglePlay");
    Choose("switchAccount");
    EXPECT_TRUE(Says(kFailure));
    EXPECT_EQ(AccountManager::ReadAccountData(true).id, std::to_string(id));

    Choose("switchAccount");
    EXPECT_EQ(Scenes().ActiveName(), SceneNames::Loading);
    FinishLoading(game);
    EXPECT_EQ(PlayerId(), other.id);
    EXPECT_TRUE(AccountManager::AlreadyLinkedSocialId());
}

TEST_F(Accounts, RefusalsChangeNothingAndAnExistingLinkNeedsNoRequest) {
    const int id = SignUpAsRegular(game);
    LetSignInSucceed();
    OpenSettings();
    // An empty reply to the link request counts as a failure, and the device must not remember a
    // link.
    Answer("SocialAccount.LinkAccountByGoogleId", {});
    Choose("connectToGooglePlay");
    EXPECT_TRUE(Says(kFailure));
    EXPECT_FALSE(AccountManager::AlreadyLinkedSocialId());

    // The link is made directly on the server. The next tap finds it and shows the account as
    // linked, so the count stays at the single refused request.
    game.Server().GetAccounts().At(id).googleId = kSocialId;
    Choose("connectToGooglePlay");
    EXPECT_TRUE(game.IsShown("accountLinked"));
    EXPECT_EQ(requests["SocialAccount.LinkAccountByGoogleId"].size(), 1u);

    Answer("SocialAccount.DeleteAccount", {{"success", false}});
    game.Tap("deleteAccount");
    game.Type("confirmation", kPersianWord);
    Choose("confirmDelete");
    // Compares the whole message, so a changed or additional parameter fails here. The at call
    // throws if no request was sent.
    EXPECT_EQ(requests["SocialAccount.DeleteAccount"].at(0).ToJson(), R"({"id":null})");
    EXPECT_TRUE(AccountManager::AccountDataExist(true));
}

// A Persian keyboard has no Latin capitals.
TEST_F(Accounts, TheDeletionWordIsInThePlayersLanguage) {
    SignUpAsRegular(game);
    OpenSettings();
    const std::tuple<std::string_view, const char*, bool> cases[] = {
        {kPersian, "CONFIRM", false},    {kPersian, "حذ", false},      {kPersian, kPersianWord, true},
        {kEnglish, kPersianWord, false}, {kEnglish, "confirm", false}, {kEnglish, "CONFIRM", true}};
    for (const auto& [language, word, isAccepted] : cases) {
        Strings().Select(language);
        game.Tap("deleteAccount");
        // The instruction names the word only in the accepted cases; for the others the empty
        // substring matches any text, which leaves that check without effect.
        EXPECT_THAT(game.TextOf("deleteAccountDialog/instruction"), HasSubstr(isAccepted ? word : "")) << language;
        game.Type("confirmation", word);
        EXPECT_EQ(game.CanTouch("confirmDelete"), isAccepted) << language << ": " << word;
        game.Tap("deleteAccountDialog/close");
    }
    EXPECT_TRUE(requests["SocialAccount.DeleteAccount"].empty());
}

TEST_F(Accounts, DeletionIsOfferedOnlyWhenTheServerAllowsIt) {
    // Put in place before the sign-up, because the client receives these settings when it logs in.
    game.Server().GetCatalogue().loginData.Put("DeleteAccountIsActive", false);
    SignUpAsRegular(game);
    OpenSettings();
    // Shows that the settings are open and filled, so the missing delete button is not just a
    // panel that has yet to appear.
    EXPECT_TRUE(game.IsShown("connectToGooglePlay"));
    EXPECT_FALSE(game.IsShown("deleteAccount"));
}

// --- The store

TEST_F(Accounts, APasswordAmongThePreferencesMovesToTheCredentialsOfItsOwnServers) {
    Prefs().SetString("id", "42");
    Prefs().SetString("password", "secret");
    // Reading has a side effect: the password found in the preferences is moved to the credentials
    // and its key removed. The flag picks one of two separate stores, so 42 is found under false
    // and nothing under true.
    EXPECT_EQ(AccountManager::ReadAccountData(false).password, "secret");
    EXPECT_FALSE(Prefs().HasKey("password"));
    EXPECT_FALSE(AccountManager::AccountDataExist(true));

    // Saving goes to the store under true, so account 7 and account 42 stand side by side with
    // their own passwords.
    AccountManager::SaveSignupData({.id = "7", .password = "other"});
    EXPECT_EQ(AccountManager::ReadAccountData(true).password, "other");
    EXPECT_EQ(AccountManager::ReadAccountData(false).password, "secret");
    EXPECT_EQ(AccountManager::ReadAccountData(false).id, "42");
}

}  // namespace
}  // namespace korvel
