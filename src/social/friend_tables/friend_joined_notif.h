// What a player seated at a friend table sees while away from the friend-table screen: a notice with the name of each
// player who sits down, one after another for seven seconds each, with a way back to the screen; and, when the host
// starts the match, the count from 5 to 1 that opens the table. It lies above every scene, and keeps out of the tables'
// way: the friend-table screen and the two table scenes close it as they come.
#pragma once

#include <deque>
#include <string>

#include "engine/component.h"
#include "engine/task.h"
#include "engine/tween.h"
#include "realtime/event.h"

namespace korvel {

class FriendJoinedNotif final : public Persistent<FriendJoinedNotif> {
public:
    // Shows the name, or queues it while a notice is open or closing.
    void PlayerJoined(std::string name, bool areYouAdmin);
    void OpenGamePlayScene();
    // The count is hidden and set back to 5.
    void CloseWaiting();
    void OnBtnCloseNotif_Click() { CloseNotif(); }
    void OnBtnOpenFriendScene();

    // For tests
    bool IsShowingNotif() const { return isShowingNotif; }
    std::size_t QueuedNames() const { return joinedPlayer.size(); }

    static constexpr Seconds kShownFor = 7s;

private:
    void Awake() override;
    void OnRealtimeEvent(const realtime::Event& event);
    void OnSceneLoaded(const std::string& scene);
    Task<> ShowJoined(realtime::RoomPtr room, realtime::UserPtr user);
    void OpenNotif();
    void CloseNotif();
    void OnCloseNotif();
    Task<> StartGame();
    void ForgetQueue() { joinedPlayer.clear(); }

    Ref<Node> _notice = Find("notice");
    Ref<Node> Waiting = Find("waiting");
    std::deque<std::string> joinedPlayer;
    bool isShowingNotif = false;
    bool areYouAdmin = false;
    TaskHandle closeNotifRoutine, _countdown;
    Tween _slide;
};

}  // namespace korvel
