// Follows the subscription to the group of friend-table rooms, which the table list needs, and gives it up within ten
// seconds of the friend-table screen's closing, so that a quick return finds it still there.
#pragma once

#include <optional>
#include <string_view>

#include "core/util/singleton.h"
#include "engine/task.h"
#include "realtime/event.h"

namespace korvel {

inline constexpr char kMainFriendGameRoom[] = "MainFriendGame";

// What the event makes of the client's subscription to the group: true once confirmed, false once it is over or was
// refused, and none when the event says nothing of it. A lost connection, and any new login, end every subscription.
std::optional<bool> SubscriptionAfter(const realtime::Event& event, std::string_view groupId);

class FriendGamesLobbyManager final : public Singleton<FriendGamesLobbyManager> {
public:
    static constexpr char FriendGameLobbyGroupID[] = "friend_game_lobby";
    static constexpr Seconds kExpiryCheck = 10s;

    bool IsSubscribed() const { return _isSubscribed; }
    // Nothing while subscribed.
    void SubscribeInFriendGamesLobbyGroup();

private:
    void Awake() override;
    void RunCommand(const realtime::Event& event);
    Task<> ExpireTheSubscribtion();

    bool _isSubscribed = false;
    TaskHandle _checkingExpire;
};

}  // namespace korvel
