// The profiles, the avatar picker and the invite screen, with their dialogs and the share sheet.
#include "core/data/player_profile_manager.h"
#include "core/scene_names.h"
#include "core/shell/custom_scene_manager.h"
#include "engine/scenes.h"
#include "screens/tour.h"
#include "social/profile/profile_manager.h"

namespace korvel {
namespace {

// The totals are the sums of the three leagues and must be changed with them: 60 + 52 + 36 = 148
// games, 41 + 30 + 20 = 91 wins and 19 + 22 + 16 = 57 losses, with wins and losses making up the
// games.
void Counters(standin::Account& account) {
    account.counters.total = {.games = 148, .wins = 91, .losses = 57};
    account.counters.byLeague = {{1, {.games = 60, .wins = 41, .losses = 19}},
                                 {2, {.games = 52, .wins = 30, .losses = 22}},
                                 {3, {.games = 36, .wins = 20, .losses = 16}}};
    account.counters.korvelsMade = 6;
    account.counters.korvelsSuffered = 3;
    account.counters.handsAsHakem = 212;
    account.counters.trumpCuts = 388;
}

TEST_F(Tour, Profiles) {
    ArriveAsRegular([this](standin::Account& account) {
        // The subscription ends seven days, or 604,800 seconds, from the server's present time, so
        // the player is VIP whenever the tour runs.
        account.endOfSubscription = static_cast<int>(Server().UnixTime()) + 7 * 86400;
        // The purse of 150 and the earlier name changes go together: confirming a new name below
        // must end in the dialog about too few coins.
        account.coin = 150;
        account.changeNameCount = 2;
        Counters(account);
    });
    Tap("profile");
    Picture(SceneNames::Profile, "own", 1s);
    Tap("leaguesTab");
    Picture(SceneNames::Profile, "leagues");
    Tap("editName");
    Picture("renameDialog", "profile");
    Type("renameDialog/nameInput", InLanguage("سحر", "Sahar"));
    Tap("renameDialog/confirm");
    Picture("notEnoughDialog", "profile");
    // The two dialogs are closed from the top down, before the share button beneath them is
    // tapped.
    Tap("notEnoughDialog/ok");
    Tap("renameDialog/close");
    Tap("share");
    Picture("standInShareSheet");
    Tap("standInShareSheet/cancel");

    standin::Account& other = Server().GetAccounts().Create();
    other.name = InLanguage("نیما فراهانی", "Nima Farahani");
    other.level = 23;
    other.avatarCode = 9;
    Counters(other);
    // An end equal to the start leaves no subscription. The server's account and the client's
    // profile are both changed, because the client is not relaunched here.
    OwnAccount().endOfSubscription = OwnAccount().startOfSubscription;
    PlayerProfileManager::playerProfile->endOfSubscription = PlayerProfileManager::playerProfile->startOfSubscription;
    // The other player's profile is opened from the menu, so the scene changes once more and the
    // picture is not of the own profile.
    CustomSceneManager::OpenScene(SceneNames::MainMenu);
    WaitFor("profile");
    ProfileManager::ShowProfile(PublicProfileLocation::undefined,
                                {.id = other.id, .name = other.name, .level = other.level, .avatar = other.avatarCode});
    Picture(SceneNames::Profile, "other", 1s);
}

TEST_F(Tour, AvatarPicker) {
    ArriveAsRegular([](standin::Account& account) {
        account.coin = 2400;
        // The player owns avatar 14, so picking 26 leads to buying it, and the tour stops at the
        // question.
        account.avatars = {14};
    });
    Tap("avatarButton");
    Picture(SceneNames::Avatar, {}, 1s);
    Tap("avatar26");
    Tap("buy");
    Picture("confirmDialog", "avatar");
}

TEST_F(Tour, Invite) {
    ArriveAsRegular();
    // Until the shop sells boosters, the tour gives one, which shows under the top bar.
    PlayerProfileManager::playerProfile->xpBoosterType = 1;
    // The booster ends 10,800 + 125 = 10,925 seconds from now, which a countdown shows as a little
    // over three hours. The profile must be set before the invite screen opens.
    PlayerProfileManager::playerProfile->xpBoosterTime = static_cast<double>(Server().UnixTime()) + 3 * 3600 + 125;
    Tap("invite");
    Picture(SceneNames::Invite, {}, 1s);
    Tap("enterCode");
    Picture("codeDialog");
    Tap("codeDialog/cancel");
    Tap("shareButton");
    Picture("shareMenu");
}

}  // namespace
}  // namespace korvel
