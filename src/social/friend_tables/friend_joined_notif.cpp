/*
 * Runs two flows over one overlay, and lets both give way to an open friend-table screen. A user
 * who enters a joined friend room has the table read, and the name is then shown or queued; the
 * end of each slide-out brings up the next name. A seated match starts the countdown that opens
 * the table scene. The flows meet in Statics->FriendRoom: the first sets it after a notice, and
 * the second does not start from the event without it.
 */
#include "social/friend_tables/friend_joined_notif.h"

#include "core/data/player_profile_manager.h"
#include "core/shell/custom_scene_manager.h"
#include "core/shell/waiting_panel.h"
#include "core/sound/base_sound_manager.h"
#include "core/statics.h"
#include "core/util/extension.h"
#include "core/util/text_utility.h"
#include "engine/application.h"
#include "engine/scenes.h"
#include "engine/widgets.h"
#include "lobby/league_scene/league_manager.h"
#include "net/active_scene.h"
#include "net/connection/realtime_connection.h"
#include "net/network_manager.h"
#include "platform/log.h"
#include "social/friend_tables/friend_game.h"

namespace korvel {
namespace {

constexpr Seconds kSlide = 0.3s;
constexpr int kCountFrom = 5;

// Either sign is enough, so notices hold back also while only one of the two is true, as can be
// during a change of scene.
bool IsFriendGameOpen() {
    return FriendGame::Instance() || IsActiveScene(SceneNames::FriendGame);
}

}  // namespace

void FriendJoinedNotif::Awake() {
    RealtimeConnection::instance->RealtimeEvent.Add(*this, &FriendJoinedNotif::OnRealtimeEvent);
    Scenes().SceneLoaded.Add(*this, &FriendJoinedNotif::OnSceneLoaded);
    // The screen counts down itself while it is open.
    FriendMatchSeated->Add(*this, [this] {
        if (!IsFriendGameOpen() && Statics->FriendRoom) OpenGamePlayScene();
    });
    Button(_notice->Find("close")).OnClick(*this, [this] { OnBtnCloseNotif_Click(); });
    Button(_notice->Find("open")).OnClick(*this, [this] { OnBtnOpenFriendScene(); });
}

void FriendJoinedNotif::OnRealtimeEvent(const realtime::Event& event) {
    if (event.type != realtime::EventType::UserEnterRoom || !event.room || !event.user) return;
    // The player's own entry raises the same event and must not be announced; nor must a room that
    // the client has not joined.
    if (!event.room->name.starts_with("Friend") || !event.room->isJoined || event.user->isItMe) return;
    if (!IsFriendGameOpen()) Run(ShowJoined(event.room, event.user));
}

// Takes the pointers by value, because the task can go on after the event that carried them is
// gone.
Task<> FriendJoinedNotif::ShowJoined(realtime::RoomPtr room, realtime::UserPtr user) {
    // The table is read only to learn whether the local player is its host. The read may wait for
    // fetched players, hence the second look at the room and the screen below; if it throws,
    // neither the notice nor FriendRoom is set.
    const FriendMatchDTO table = co_await FriendMatchDTO::FromRoom(room, FriendGame::PlayerFetch());
    // The player left meanwhile, or went back to the screen, which shows the newcomer itself.
    if (!room->isJoined || IsFriendGameOpen()) co_return;
    PlayerJoined(Extension::GetValueOrDefault<std::string>(user->variables, "name"),
                 table.IsHost(PlayerProfileManager::playerProfile->playerId));
    // Set even when the name was only queued, since the countdown needs the room for its start and
    // its entrance fee.
    Statics->FriendRoom = room;
}

void FriendJoinedNotif::PlayerJoined(std::string name, bool isAdmin) {
    // The queue holds names alone; OnCloseNotif shows them with the host flag of the notice
    // before.
    if (isShowingNotif) return joinedPlayer.push_back(std::move(name));
    areYouAdmin = isAdmin;
    Text(_notice->Find("name")).SetText(ShownName(name));
    _notice->Find("hostCaption")->SetActive(isAdmin);
    _notice->Find("guestCaption")->SetActive(!isAdmin);
    OpenNotif();
}

void FriendJoinedNotif::OpenNotif() {
    BaseSoundManager::PlayJoinedPlayerSound();
    isShowingNotif = true;
    _slide.Kill();
    _slide = _notice->TweenTo("shown", 1, kSlide);
    // A timer left from an earlier notice would close this one before its seven seconds are up.
    closeNotifRoutine.Stop();
    closeNotifRoutine = RunAfter(kShownFor, [this] { CloseNotif(); });
}

// The flag isShowingNotif stays set through the 0.3 second slide, so a name that arrives meanwhile
// is queued and shown by OnCloseNotif, not drawn over the closing notice.
void FriendJoinedNotif::CloseNotif() {
    closeNotifRoutine.Stop();
    _slide.Kill();
    _slide = _notice->TweenTo("shown", 0, kSlide).OnComplete(*this, [this] { OnCloseNotif(); });
}

// A notice that closes over a table ends there with its queue; a flag left set would only queue every later name.
void FriendJoinedNotif::OnCloseNotif() {
    // Must be cleared before PlayerJoined is called below, which would otherwise put the name back
    // into the queue. With A shown and B and C waiting, the end of A takes out B and leaves C for
    // the end of B.
    isShowingNotif = false;
    if (IsTableSceneActive()) return ForgetQueue();
    if (joinedPlayer.empty()) return;
    std::string next = std::move(joinedPlayer.front());
    joinedPlayer.pop_front();
    if (!next.empty()) PlayerJoined(std::move(next), areYouAdmin);
}

void FriendJoinedNotif::OnSceneLoaded(const std::string& scene) {
    const bool isTable = scene == SceneNames::GamePlay || scene == SceneNames::SpectatorGamePlay;
    // The table screens take the count's place as they come.
    if (isTable) CloseWaiting();
    if ((isTable || scene == SceneNames::FriendGame) && (!joinedPlayer.empty() || isShowingNotif)) {
        // Emptied before the close, or the end of the slide could bring the next name up over the
        // new scene.
        ForgetQueue();
        CloseNotif();
    }
}

void FriendJoinedNotif::OnBtnOpenFriendScene() {
    // Over a table the button only puts the notice away, so that a press does not take the player
    // out of a match.
    if (IsTableSceneActive() && (!joinedPlayer.empty() || isShowingNotif)) {
        ForgetQueue();
        return CloseNotif();
    }
    CloseNotif();
    // The lobby's scenes, those with the top bar, may hold the public chat room over the game server.
    const Ref<Node> shown = Scenes().ActiveRoot();
    if (const auto network = NetworkManager::Instance(); network && shown && shown->TryFind("topMenu")) {
        network->LeaveChatRoomRequest();
    }
    BaseSoundManager::PlaySimpleClickSound();
    CustomSceneManager::OpenScene(SceneNames::FriendGame);
}

void FriendJoinedNotif::OpenGamePlayScene() {
    // A second start begins again from 5; two counts running together would write the same digit
    // and each open the scene.
    _countdown.Stop();
    _countdown = Run(StartGame());
}

void FriendJoinedNotif::CloseWaiting() {
    Waiting->SetActive(false);
    Text(Waiting->Find("digit")).SetText(std::to_string(kCountFrom));
}

// Runs on over the change of scene, which this overlay outlives.
Task<> FriendJoinedNotif::StartGame() {
    if (IsTableSceneActive()) co_return;
    // Read before the first wait, so the fee reported at the end is that of the room at the start
    // of the count.
    const int entranceFee =
        Statics->FriendRoom ? Extension::GetRoomVariable<int>(Statics->FriendRoom, "entranceFee", 0) : 0;
    WaitingPanel::DisplayWaitingDialog(false);
    Text digit = Waiting->Find("digit");
    Waiting->SetActive(true);
    Scenes().Prepare(SceneNames::GamePlay);  // while the count runs
    // The digits 5, 4, 3, 2, 1 appear at 0, 1, 2, 3 and 4 seconds. The scene is opened together
    // with the 1, and the panel goes a second later, or sooner when OnSceneLoaded hears of the
    // table scene.
    for (int shown = kCountFrom; shown >= 1; --shown) {
        digit.SetText(std::to_string(shown));
        BaseSoundManager::PlayTickSound();
        if (shown == 1) {
            Statics->EnableSpecialGamePlay = false;
            // Reported with the last digit, so a count that is restarted before then reports the
            // fee once.
            Platform().analytics->SendResource(
                {platform::ResourceFlow::Sink, "coin", entranceFee, "continuity", "startFriendGame"});
            CustomSceneManager::OpenScene(SceneNames::GamePlay);
        }
        co_await Wait(1s);
    }
    Waiting->SetActive(false);
}

}  // namespace korvel
