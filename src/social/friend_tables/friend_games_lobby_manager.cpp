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

// A lost connection, and any new login, start without the subscription, and a screen that trusted the flag would list
// nothing.
void FriendGamesLobbyManager::RunCommand(const realtime::Event& event) {
    using enum realtime::EventType;
    const bool isOurs = event.groupId == FriendGameLobbyGroupID;
    switch (event.type) {
        case RoomGroupSubscribe:
            if (!isOurs) return;
            _isSubscribed = true;
            _checkingExpire.Stop();
            _checkingExpire = Run(ExpireTheSubscribtion());
            return;
        case RoomGroupUnsubscribe:
            if (isOurs) _isSubscribed = false;
            return;
        case RoomGroupSubscribeError:
        case RoomGroupUnsubscribeError:
        case ConnectionLost:
        case Login:
        case Logout:
            _isSubscribed = false;
            return;
        default:
            return;
    }
}

Task<> FriendGamesLobbyManager::ExpireTheSubscribtion() {
    while (true) {
        co_await Wait(kExpiryCheck);
        if (!FriendGame::Instance() || !IsActiveScene(SceneNames::FriendGame)) {
            if (const auto network = NetworkManager::Instance()) network->UnSubscribeInFriendGamesLobbyGroup();
            co_return;
        }
        if (!_isSubscribed) co_return;
    }
}

}  // namespace korvel
