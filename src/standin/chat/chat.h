// Chat: over the game server ("chatController", the public room "MainRoom" and the tables' rooms) and over the chat
// socket, a socket.io endpoint on the game port + 2 whose events carry sealed JSON (docs/protocol.md). Both keep a
// room's recent messages, and both drop the messages of a player whom two others have reported, for ten minutes.
#pragma once

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/envelope.h"
#include "platform/json.h"
#include "platform/transport.h"
#include "standin/server.h"

namespace korvel::standin {

class Chat {
public:
    static constexpr std::size_t kHistory = 50;
    static constexpr Seconds kBlock{600};
    // The socket's heartbeat.
    static constexpr Seconds kPingInterval{10};
    static constexpr Seconds kPingTimeout{5};

    Chat(Server& server, platform::Transport& transport);
    ~Chat();

    int Port() const { return _listener->Port(); }
    bool IsBlocked(PlayerId player) const;
    // Sockets that are open, named or not.
    std::size_t SocketCount() const { return _sockets.size(); }
    // Closes every socket as a failing network would, and refuses new ones while `refused`.
    void CutSockets();
    void RefuseSockets(bool refused) { _isRefusing = refused; }

    // Hears every message that a room takes, over either way, by the realtime room that it belongs to: 0 for the
    // public room.
    std::function<void(int room, PlayerId sender, const std::string& text, bool overSocket)> observer;

private:
    struct Socket;

    // The game server's side.
    void Handle(const Request& request);
    void SendChat(const Request& request);
    void Report(const Request& request);
    const Room& PublicRoom();
    const Room* TableRoomOf(PlayerId player, int roomId);
    DataObject MessageOf(const Account& account, const std::string& text) const;

    // The socket's side.
    void Step();
    void Serve(Socket& socket, const std::string& frame);
    void OnEvent(Socket& socket, const std::string& name, const platform::Json& notice);
    void SendChatMessage(Socket& socket, const platform::Json& notice);
    void JoinChatRoom(Socket& socket, const std::string& room);
    void Notify(Socket& socket, const platform::Json& notice);
    // A history resets the client's list, so it leaves at the end of the turn, after whatever came with it. The
    // public room's is named by an empty text.
    void NotifyAtEndOfTurn(Socket& socket, const std::string& room);
    platform::Json SocketMessageOf(const Account& account, const std::string& text) const;
    const Room* RealtimeRoomOf(const std::string& room) const;
    bool MayEnter(PlayerId player, const std::string& room);

    Server& _server;
    std::optional<platform::Envelope> _envelope;
    std::optional<platform::Scrambler> _scrambler;
    std::string _publicRoomName;
    std::map<PlayerId, std::set<PlayerId>> _reporters;
    std::map<std::string, std::deque<platform::Json>> _histories;
    std::unique_ptr<platform::Listener> _listener;
    std::vector<std::unique_ptr<Socket>> _sockets;
    int _nextSid = 1;
    bool _isRefusing = false;
};

}  // namespace korvel::standin
