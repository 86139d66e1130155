// A chat box as the connection's events and the chat's replies reach it: each scene has at most a public one and a
// table one, and the newest of each kind is the one that hears.
#pragma once

#include <string>

#include "engine/component.h"
#include "engine/per_run.h"
#include "platform/json.h"
#include "realtime/data_object.h"

namespace korvel {

class ChatRoom : public Component {
public:
    virtual void Init() = 0;
    virtual void Init(const std::string& roomId) = 0;
    // Histories: the game server's array of messages, or the socket's.
    virtual void LoadMessages(const realtime::DataArray& messages, bool canBroadcastNewMessageNumber) = 0;
    virtual void LoadMessages(const platform::Json& messages, bool canBroadcastNewMessageNumber) = 0;
    // A public message of the game server; its text travels as the message itself.
    virtual void MessageReceived(const realtime::DataObject& messageData, const std::string& message) = 0;
    virtual void UserJoinedToRoom(bool status) = 0;
    virtual void UserLeavedRoom(bool canReset) = 0;
    virtual void LeaveChatRoom() = 0;
    // A "chatController" reply.
    virtual void ExecuteCommand(const realtime::DataObject& reply) = 0;

    struct Scene {
        Ref<ChatRoom> publicChatRoom;
        Ref<ChatRoom> privateChatRoom;
    };
    // Set by the boxes as they are made; a destroyed one reads as none.
    static inline PerRun<Scene> scene;
};

}  // namespace korvel
