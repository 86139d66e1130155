// The client of the realtime game server: one connection, its login, and what it knows of rooms and users.
//
// Nothing happens between calls of ProcessEvents: that is where frames are read, a silent server is noticed, a broken
// connection is retried, and listeners are called.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/transport.h"
#include "realtime/data_object.h"
#include "realtime/event.h"
#include "realtime/room.h"

namespace korvel::realtime {

struct ConnectionConfig {
    std::string host;
    int port = 0;
    // The zone of a login that names none.
    std::string zone;
    // Logs the type of every frame, never its contents.
    bool debug = false;
};

class Client {
public:
    using EventListener = std::function<void(const Event&)>;

    explicit Client(platform::Transport& transport);
    // Disconnects without an event. A listener may destroy the client that is calling it.
    ~Client();
    Client(const Client&) = delete;
    Client& operator=(const Client&) = delete;

    void AddEventListener(EventType type, EventListener listener);
    void RemoveAllEventListeners();
    // The pump. An error thrown by a listener passes through; later events wait for the next call.
    void ProcessEvents();

    // The wording of `errorMessage` for a code; "{0}" stands for the server's text.
    void SetErrorMessage(int errorCode, std::string text);

    // Ends in a Connection event. Does nothing while connected or connecting.
    void Connect(ConnectionConfig config);
    // Ends in ConnectionLost with the reason Manual. Does nothing unless connected or connecting.
    void Disconnect();
    // Drops the link without a word, as a failing network would. A client that is logged in then retries.
    void KillConnection();

    bool IsConnected() const;
    // Also true while a broken connection is being retried.
    bool IsConnecting() const;
    // What refused the last try to resume a broken connection, if something did, and the host that it was to reach.
    platform::Link::Refusal RetryRefusal() const;
    const std::string& Host() const;
    std::string_view ConnectionMode() const { return "socket"; }
    // Empty unless logged in.
    const std::string& CurrentZone() const;

    // Requests made while not connected are dropped.
    void Login(std::string_view userName, std::string_view password, std::string_view zone, DataObject params = {});
    void Logout();
    void SendExtension(std::string_view cmd, DataObject params = {});
    // The server echoes it to the sender.
    void SendPrivateMessage(std::string_view message, int recipientId, DataObject data = {});
    void SendPublicMessage(std::string_view message, int roomId, DataObject data = {});
    void JoinRoom(std::string_view name);
    void LeaveRoom(int roomId);
    void SubscribeRoomGroup(std::string_view groupId);
    void UnsubscribeRoomGroup(std::string_view groupId);

    // Lookups give none for what the client does not know. It knows the rooms that it has joined, those of the groups
    // that it subscribes to, and the users of the joined rooms.
    UserPtr MySelf() const;
    UserPtr GetUserByName(std::string_view name) const;
    RoomPtr GetRoomById(int id) const;
    RoomPtr GetRoomByName(std::string_view name) const;
    std::vector<RoomPtr> RoomList() const;
    std::vector<RoomPtr> JoinedRooms() const;
    std::vector<RoomPtr> GetRoomListFromGroup(std::string_view groupId) const;
    std::vector<BuddyPtr> BuddyList() const;
    const DataObject& MyBuddyVariables() const;

private:
    struct State;
    // Shared with a running pump, which may outlive the client.
    std::shared_ptr<State> _state;
};

}  // namespace korvel::realtime
