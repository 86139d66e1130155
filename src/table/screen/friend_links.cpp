/*
 * Finds out who sits behind a seat: friendship is asked of the joined functions, and the realtime
 * user is searched for in the rooms that the client knows. Either joined function may be empty, so
 * each is tested before it is called.
 */
#include "table/screen/friend_links.h"

#include "core/shell/toast_helper.h"
#include "core/sound/base_sound_manager.h"
#include "net/network_manager.h"
#include "platform/text.h"

namespace korvel {

bool IsBuddy(int playerId) {
    return FriendLinks::joined->isBuddy && FriendLinks::joined->isBuddy(playerId);
}

realtime::UserPtr FindSeatUser(const PlayerDataInGamePlay& player) {
    const auto id = platform::ParseInt(player.userId);
    const realtime::Client* client = NetworkManager::Client();
    if (!id || !client) return nullptr;
    for (const realtime::RoomPtr& room : client->RoomList()) {
        for (const realtime::UserPtr& user : room->users) {
            if (user->id == *id) return user;
        }
    }
    return nullptr;
}

int AccountOf(const realtime::UserPtr& user) {
    // A null user gives -1 too, so the result of FindSeatUser can be passed straight in.
    return user ? platform::ParseInt(user->name).value_or(-1) : -1;
}

void RequestFriendShip(const PlayerDataInGamePlay& player) {
    BaseSoundManager::PlaySimpleClickSound();
    if (player.isNpc) return ToastHelper::ShowLocalizedToast("toast_friend_request_sent_string_value");
    if (FriendLinks::joined->addBuddyRequest) FriendLinks::joined->addBuddyRequest(player.id);
}

}  // namespace korvel
