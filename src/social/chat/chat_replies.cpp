#include "social/chat/chat_replies.h"

#include "core/statics.h"
#include "net/active_scene.h"
#include "net/network_manager.h"
#include "social/chat/chat_room.h"

namespace korvel {
namespace {

// A block reaches every box of the scene; the rest goes to the table's box when it says it is the table's.
void OnChatReply(NetworkManager& network, const DataObject& reply) {
    const auto& rooms = *ChatRoom::scene;
    const bool isBlock =
        reply.Get("command").GetKind() == realtime::Kind::String && reply.GetString("command") == "report" &&
        reply.Get("status").GetKind() == realtime::Kind::String && reply.GetString("status") == "blocked";
    if (!isBlock) {
        const Ref<ChatRoom>& box = reply.Contains("isTableChat") ? rooms.privateChatRoom : rooms.publicChatRoom;
        if (box) box->ExecuteCommand(reply);
        return;
    }
    for (const Ref<ChatRoom>& box : {rooms.publicChatRoom, rooms.privateChatRoom}) {
        if (box) box->ExecuteCommand(reply);
    }
    // The main menu follows (net's own route); a friend table is left on the way.
    if (IsActiveScene(SceneNames::FriendGame) && Statics->FriendRoom) network.LeaveFriendRoomRequest();
}

}  // namespace

ReplyRoutes ChatReplyRoutes() {
    return {{CmdChat, OnChatReply, Overlay::HideFirst}};
}

}  // namespace korvel
