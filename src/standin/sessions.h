// The server's side of every connection: handshake, resume, logins, and the relay of private messages.
#pragma once

#include <cstdint>
#include <functional>
#include <list>
#include <memory>
#include <string>
#include <string_view>

#include "platform/transport.h"
#include "realtime/event.h"
#include "standin/rooms.h"
#include "standin/script.h"

namespace korvel::standin {

struct LoginVerdict {
    // 0 lets the user in.
    std::int16_t errorCode = 0;
    std::string errorText;
    // 0 for a guest, who has no rooms and no messages.
    PlayerId player = 0;
    realtime::DataObject variables;
    realtime::DataObject data;
};

class Sessions {
public:
    struct Hooks {
        std::function<LoginVerdict(const realtime::DataObject& frame)> judgeLogin;
        std::function<void(PlayerId)> loggedIn;
        // The "buddyList" frame, sent after a login and after a resume, whose meanwhile pushes were lost.
        std::function<realtime::DataObject(PlayerId)> buddyList;
        // After a resume, once its rooms and buddies have gone out.
        std::function<void(PlayerId)> resumed;
        std::function<void(PlayerId)> loggedOut;
        std::function<void(int userId, Message)> request;
    };

    Sessions(const platform::Transport& clock, Hooks hooks) : _clock(clock), _hooks(std::move(hooks)) {}

    void Add(std::unique_ptr<platform::Link> link);
    void Step();

    Rooms& GetRooms() { return _rooms; }
    // 0 when the player is not logged in.
    int UserIdOf(PlayerId player) const;
    bool HasUser(int userId) const;
    // Logged in, on a connection that is not known to be broken.
    bool IsConnected(PlayerId player) const;
    // The player as frames describe a user.
    realtime::DataObject Describe(PlayerId player) const;
    void SetVariables(PlayerId player, const realtime::DataObject& variables);

    void SendToUser(int userId, const realtime::DataObject& frame);
    void Send(PlayerId player, const realtime::DataObject& frame) { SendToUser(UserIdOf(player), frame); }

    // Ends the login and leaves the connection open, without a word to the client.
    void EndLogin(PlayerId player);
    void Disconnect(PlayerId player, realtime::DisconnectReason reason);
    void DisconnectUser(int userId, realtime::DisconnectReason reason, std::string_view text);
    void Cut(PlayerId player);

private:
    struct Session {
        // None while the connection is broken.
        std::unique_ptr<platform::Link> link;
        Seconds heardAt{};
        // Empty before the handshake.
        std::string token;
        // 0 unless logged in.
        int userId = 0;
        PlayerId player = 0;
        realtime::DataObject variables;
        // Swept at the end of a step, since sessions end from inside each other's requests.
        bool isEnded = false;
    };

    void Serve(Session& session);
    void Handle(Session& session, const realtime::DataObject& frame);
    void Greet(Session& session, const realtime::DataObject& frame);
    void LogIn(Session& session, const realtime::DataObject& frame);
    void LogOut(Session& session);
    void Relay(Session& sender, const realtime::DataObject& frame);
    void End(Session& session, realtime::DisconnectReason reason, std::string_view text);
    static void Transmit(const Session& session, const realtime::DataObject& frame);
    static realtime::DataObject Describe(const Session& session);

    const platform::Transport& _clock;
    Hooks _hooks;
    Rooms _rooms{*this};
    std::list<Session> _sessions;
    int _nextUserId = 1;
};

}  // namespace korvel::standin
