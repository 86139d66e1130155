// The chat over the data socket: the chat's operations become sealed events, and every envelope from the chat server,
// like each turn of the connection's life, becomes a notice with a "type", raised in the frame loop.
//
// Notices of the connection: "connected", "error" (also for an envelope that does not open or parse),
// "connect_failed" (once, when the socket gives up, before it closes). The server's: "request_user_details",
// "get_privious_public_chats", "get_privious_private_chats", "get_other_user_chat".
#pragma once

#include "engine/event.h"
#include "social/chat/chat_data_object.h"
#include "social/chat/simple_data_socket_controller.h"

namespace korvel {

class DataSocketController : public SimpleDataSocketController {
public:
    // A notice's "type", read once as the notice is raised, so that no listener compares texts.
    enum class NoticeType {
        Connected,
        Error,
        Connect_failed,
        Server_not_respond,
        Request_user_details,
        Get_privious_public_chats,
        Get_privious_private_chats,
        Get_other_user_chat,
        // Any other "type": raised still, and acted on by nobody.
        Other,
    };
    struct Notice {
        NoticeType type;
        const platform::Json& body;  // as it came, its "type" too
    };
    static NoticeType TypeOf(const platform::Json& notice);

    Event<const Notice&> onSimpleDataSocketGetData;
    // The socket has given up and chat goes over the game server, until the next "connected".
    bool HasNodeConnectFailed = false;

    void GetUserDetails(const std::string& userID, const std::string& userName, int userAvatarID, int userLevel);
    void RecoverUserDetails(const std::string& userID, const std::string& userName, int userAvatarID, int userLevel);
    void SendChatMessage(const std::string& roomName, const std::string& message);
    void JoinChatRoom(const std::string& roomName);
    void LeaveChatRoom(const std::string& roomName);
    // The chat server's removal of a room; no screen asks for it.
    void RemoveChatRoom(const std::string& roomName);

    // Empty for what is no scrambled text, and without the key.
    std::string Unscramble(std::string_view text) const;

    void NotifyListeners(const platform::Json& notice);

protected:
    void OnConnectedRoutine() override;
    void UserAlreadyConneted() override;
    void OnErrorRoutine() override;
    void OnGetDataRoutine(const std::string& responseData) override;
    void OnConnectFailedRoutine() override;

private:
    void Emit(const std::string& eventName, const ChatDataObject& data);
    void Notify(ChatDataObject::ServerResponseType type);
};

}  // namespace korvel
