/*
 * Keeps one flag in step with what the server says of the room group, and runs a timer that gives
 * the subscription up. RunCommand puts each realtime event through SubscriptionAfter: a yes sets
 * the flag and starts the check anew, a no clears it, and silence leaves both alone. Requests go
 * out through NetworkManager and do not touch the flag, which changes only when an event comes
 * back.
 */
#include "social/friend_tables/friend_games_lobby_manager.h"

#include "net/active_scene.h"
#include "net/network_manager.h"
#include "social/friend_tables/friend_game.h"

namespace korvel {

void FriendGamesLobbyManager::Awake() {
    RealtimeConnection::instance->RealtimeEvent.Add(*this, &FriendGamesLobbyManager::RunCommand);
}

void FriendGamesLobbyManager::SubscribeInFriendGamesLobbyGroup() {
    if (_isSubscribed) return;
    if (const auto network = NetworkManager::Instance()) network->SubscribeInFriendGamesLobbyGroup();
}

std::optional<bool> SubscriptionAfter(const realtime::Event& event, std::string_view groupId) {
    using enum realtime::EventType;
    switch (event.type) {
        case RoomGroupSubscribe:
            return event.groupId == groupId ? std::optional(true) : std::nullopt;
        case RoomGroupUnsubscribe:
            return event.groupId == groupId ? std::optional(false) : std::nullopt;
        case RoomGroupSubscribeError:
        case RoomGroupUnsubscribeError:
        case ConnectionLost:
        case Login:
        case Logout:
            // No group id is compared here, so the flag falls whatever group the event names, and
            // the next SubscribeInFriendGamesLobbyGroup sends its request again.
            return false;
        default:
            return std::nullopt;
    }
}

// A screen that trusted a flag that outlived its subscription would list nothing.
void FriendGamesLobbyManager::RunCommand(const realtime::Event& event) {
    const auto subscribed = SubscriptionAfter(event, FriendGameLobbyGroupID);
    if (!subscribed) return;
    _isSubscribed = *subscribed;
    if (!_isSubscribed) return;
    // The older check stops first, so that one loop runs at a time and a fresh confirmation gets
    // its full ten seconds.
    _checkingExpire.Stop();
    _checkingExpire = Run(ExpireTheSubscribtion());
}

Task<> FriendGamesLobbyManager::ExpireTheSubscribtion() {
    while (true) {
        co_await Wait(kExpiryCheck);
        // Looked at only every ten seconds: a screen closed 3 seconds after one check keeps its
        // subscription for 7 more, and a return within them finds it untouched.
        if (!FriendGame::Instance() || !IsActiveScene(SceneNames::FriendGame)) {
            if (const auto network = NetworkManager::Instance()) network->UnSubscribeInFriendGamesLobbyGroup();
            co_return;
        }
        if (!_isSubscribed) co_return;
    }
}

}  // namespace korvel
