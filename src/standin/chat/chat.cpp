/*
 * Serves chat in two ways that share account blocks and the observer but keep separate histories.
 * Requests on "chatController" are handled at once, with recent messages held in a variable of the
 * realtime room. The socket side runs in turns: Step accepts links, passes each frame through
 * Serve to OnEvent, then sends the histories that came due and finally removes dead sockets. A
 * socket has to enter the namespace and then name an online player before its other events take
 * effect. Dropping a socket only resets its link, so references to it hold until the turn ends.
 */
#include "standin/chat/chat.h"

#include <algorithm>

#include "platform/log.h"
#include "platform/socket_io_codec.h"
#include "platform/text.h"

namespace korvel::standin {

using platform::Json;
namespace socket_io = platform::socket_io;

namespace {

constexpr std::string_view kPublicRoom = "MainRoom";
constexpr std::string_view kWatchedGroup = "spectator_room";

// Reads a value of any other type as empty, so a wrongly typed field fails the later checks on its
// text instead of needing its own error path.
std::string Text(const Json& value) {
    return value.IsString() ? value.AsString() : "";
}

template <class List, class T>
bool Has(const List& list, const T& element) {
    return std::ranges::find(list, element) != list.end();
}

// Appends first and then drops from the front, so the oldest entries go. With 50 held and `most`
// at 50, the 51st pushes out the first.
template <class List>
void Keep(List& list, typename List::value_type element, std::size_t most) {
    list.push_back(std::move(element));
    while (list.size() > most) list.erase(list.begin());
}

}  // namespace

// One client's connection. The list holds these by pointer, so a reference to one stays valid
// while the list grows.
struct Chat::Socket {
    // Null once this side has dropped the connection; Step then skips the socket and erases it at
    // the end of the turn.
    std::unique_ptr<platform::Link> link;
    std::string sid;
    bool isOpen = false;  // the namespace has been entered
    // 0 until the client names a player who is online; until then the socket neither chats nor
    // hears messages.
    PlayerId player = 0;
    // The table chats entered. The public room is never among them, and an entry alone proves
    // nothing: membership of the realtime room is checked again at each message.
    std::set<std::string> rooms;
    // When the last ping went out, or when the link was accepted if none has yet.
    Seconds lastPing{};
    bool awaitsPong = false;
    // Rooms whose history is due at the end of the turn; empty for the public one.
    std::vector<std::string> histories;
};

// A game port of 9000 puts the socket on 9002, while 0 is passed on as 0 instead of becoming 2.
// The listener's callback drives the whole socket side through Step.
Chat::Chat(Server& server, platform::Transport& transport)
    : _server(server),
      _listener(
          transport.Listen(server.GetOptions().port == 0 ? 0 : server.GetOptions().port + 2, [this] { Step(); })) {
    const auto settings = DataObject::FromJson(ReadDataFile("server.json"));
    // Without an envelope no event can be opened and Notify sends nothing; without a scrambler
    // SendChatMessage drops each message.
    _envelope = platform::Envelope::FromKey(settings.GetString("chatEnvelopeKey"));
    _scrambler = platform::Scrambler::FromKey(settings.GetString("chatScrambleKey"));
    _publicRoomName = server.GetCatalogue().loginData.GetString("chatPublicRoomName");
    server.On("chatController", [this](const Request& request) { Handle(request); });
}

Chat::~Chat() = default;

// The end itself is no longer blocked: with an end of 1600 a player is blocked at 1599 and free at
// 1600. An unknown player counts as not blocked.
bool Chat::IsBlocked(PlayerId player) const {
    const Account* account = const_cast<Server&>(_server).GetAccounts().Find(player);
    return account && account->chatBlockEnd > static_cast<double>(_server.UnixTime());
}

// --- The game server's side

void Chat::Handle(const Request& request) {
    const std::string& command = request.params.GetString("command");
    const bool hasRoom = request.params.Contains("roomId");
    if (command == "joinRoom") {
        // A table's room is joined with the table.
        if (!hasRoom) _server.GetRooms().Join(PublicRoom().id, request.player);
    } else if (command == "leaveRoom") {
        _server.GetRooms().Leave(PublicRoom().id, request.player);
    } else if (command == "sendChat") {
        SendChat(request);
    } else if (command == "getRecentChat") {
        const int roomId = request.params.GetInt("roomId");
        const bool isPublic = roomId == PublicRoom().id;
        // Null unless the player is in that table's room, and then the request gets no reply.
        const Room* room = isPublic ? &PublicRoom() : TableRoomOf(request.player, roomId);
        if (!room) return;
        // A room without any message yet answers with an empty list, so the client still gets its
        // "messageList".
        DataObject reply{{"command", "getRecentChat"},
                         {"messageList", room->variables.Contains("messages") ? room->variables.Get("messages")
                                                                              : realtime::Value(DataArray{})}};
        if (!isPublic) reply.Put("isTableChat", true);
        request.Reply(std::move(reply));
    } else if (command == "report") {
        Report(request);
    } else {
        Log::Info("Stand-in: no answer to chatController {}", command);
    }
}

// Creates the room on first use and finds it by name afterwards, so callers need no null check.
const Room& Chat::PublicRoom() {
    if (const Room* room = _server.GetRooms().Find(kPublicRoom)) return *room;
    return _server.GetRooms().Create({.name = std::string(kPublicRoom), .maxUsers = 10'000});
}

// A friend table's or a watched table's room that the player is in.
const Room* Chat::TableRoomOf(PlayerId player, int roomId) {
    // Both the kind of room and the membership must fit; an id of some other room gives null just
    // as an unknown id does.
    const Room* room = _server.GetRooms().Find(roomId);
    if (!room || !(room->name.starts_with("Friend") || room->groupId == kWatchedGroup)) return nullptr;
    return Has(room->members, player) ? room : nullptr;
}

DataObject Chat::MessageOf(const Account& account, const std::string& text) const {
    return {{"playerId", account.id},
            {"playerName", account.name},
            {"avatarCode", account.avatarCode},
            {"level", account.level},
            {"messageTime", _server.UnixMilliseconds()},
            {"message", text}};
}

// Takes a message for the public room when no "roomId" is given, else for that table. A blocked
// sender, a blank text or a room the sender is not in ends it without an answer.
void Chat::SendChat(const Request& request) {
    const std::string& text = request.params.GetString("message");
    if (IsBlocked(request.player) || platform::IsBlank(text)) return;
    const Room* room = request.params.Contains("roomId") ? TableRoomOf(request.player, request.params.GetInt("roomId"))
                                                         : &PublicRoom();
    // TableRoomOf has checked membership already; for the public room this is the only check that
    // the sender has joined.
    if (!room || !Has(room->members, request.player)) return;
    const DataObject message = MessageOf(_server.GetAccounts().At(request.player), text);
    // The list is taken from the room's variable, extended and written back below, after the
    // message itself has gone out.
    DataArray recent = room->variables.Contains("messages") ? room->variables.GetArray("messages") : DataArray{};
    Keep(recent, message, kHistory);
    const int roomId = room->id;
    if (observer) observer(room == &PublicRoom() ? 0 : roomId, request.player, text, false);
    _server.GetRooms().SendPublicMessage(roomId, request.player, text, message);
    _server.GetRooms().SetVariables(roomId, {{"messages", std::move(recent)}});
}

// Blocks a player once two different players have reported them. Nobody can report themselves, and
// the reporters get no reply.
void Chat::Report(const Request& request) {
    const PlayerId reported = request.params.GetInt("reportedId");
    Account* account = _server.GetAccounts().Find(reported);
    // Reports during a block are not counted, so they can't lengthen it.
    if (!account || reported == request.player || IsBlocked(reported)) return;
    auto& reporters = _reporters[reported];
    // A set, so repeats count once: player 5 reporting twice leaves the size at 1, and a report by
    // player 6 makes it 2 and blocks.
    reporters.insert(request.player);
    if (reporters.size() < 2) return;
    // Starts the count afresh, so that another block after this one needs two new reports.
    _reporters.erase(reported);
    account->chatBlockEnd = static_cast<double>(_server.UnixTime()) + kBlock.count();
    _server.GetAccounts().Save();
    _server.Send(reported, "chatController",
                 {{"command", "report"}, {"status", "blocked"}, {"blockTime", account->chatBlockEnd}});
}

// --- The socket's side

void Chat::CutSockets() {
    // The histories stay, so a client that connects again and names itself still receives the
    // earlier messages.
    _sockets.clear();
}

// One turn of the socket side. Accepting, reading, heartbeats, histories and removal follow in
// that order, and sockets are erased only in the last step.
void Chat::Step() {
    while (auto link = _listener->Accept()) {
        // The accepted link is dropped at the end of this pass, and the loop goes on so that other
        // waiting links are turned away too.
        if (_isRefusing) continue;
        auto& socket = *_sockets.emplace_back(std::make_unique<Socket>());
        socket.link = std::move(link);
        socket.sid = "chat-" + std::to_string(_nextSid++);
        // Counts as a ping, so the first real one is due a full interval after the link was
        // accepted.
        socket.lastPing = _server.Now();
        socket.link->Send(socket_io::Encode(socket_io::OpenPacket(
            {.sid = socket.sid + "-engine", .pingInterval = kPingInterval, .pingTimeout = kPingTimeout})));
    }
    for (auto& socket : _sockets) {
        // Serve may reset the link, which is why it is tested again before each frame.
        while (socket->link) {
            auto frame = socket->link->Receive();
            if (!frame) break;
            Serve(*socket, *frame);
        }
        if (!socket->link) continue;
        const Seconds now = _server.Now();
        // Pongs that have arrived were read above, so they count in time. After a ping at second
        // 20, a silent socket is kept at 25 and dropped later; one that answered is pinged again
        // at 30.
        if (socket->awaitsPong && now - socket->lastPing > kPingTimeout) {
            socket->link.reset();
        } else if (!socket->awaitsPong && now - socket->lastPing >= kPingInterval) {
            socket->link->Send(socket_io::Encode({.engine = socket_io::EngineType::Ping}));
            socket->lastPing = now;
            socket->awaitsPong = true;
        }
    }
    // A second pass over the sockets, so that a history also holds what other sockets sent in this
    // turn. Taking the list out with exchange sends each history once.
    for (auto& socket : _sockets) {
        for (const std::string& room : std::exchange(socket->histories, {})) {
            if (!socket->link) break;
            // Looking up a room nobody has chatted in creates an empty history, and the client
            // gets an empty list.
            const auto& history = _histories[room.empty() ? _publicRoomName : room];
            const Json list = Json::Array(history.begin(), history.end());
            Notify(*socket, room.empty() ? Json::Object{{"type", "get_privious_public_chats"}, {"public_chats", list}}
                                         : Json::Object{{"type", "get_privious_private_chats"},
                                                        {"room_name", room},
                                                        {"private_chats", list}});
        }
    }
    // Also takes out the sockets whose links have closed without Serve dropping them.
    std::erase_if(_sockets, [](const auto& socket) {
        return !socket->link || socket->link->GetState() == platform::Link::State::Closed;
    });
}

// Handles one frame. A malformed frame costs only this socket its link; an event that can't be
// read is merely logged.
void Chat::Serve(Socket& socket, const std::string& frame) {
    socket_io::Packet packet;
    try {
        packet = socket_io::Decode(frame);
    } catch (const socket_io::ProtocolError& error) {
        Log::Warning("Stand-in: a chat socket broke the protocol: {}", error.what());
        socket.link.reset();
        return;
    }
    if (packet.engine == socket_io::EngineType::Pong) {
        socket.awaitsPong = false;
        return;
    }
    if (packet.engine == socket_io::EngineType::Close) {
        socket.link.reset();
        return;
    }
    if (packet.engine != socket_io::EngineType::Message) return;
    if (packet.type == socket_io::PacketType::Connect) {
        socket.isOpen = true;
        // The namespace has its own id: "chat-1" here, where the opening packet said
        // "chat-1-engine".
        socket_io::Packet answer{.type = socket_io::PacketType::Connect, .data = Json::Object{{"sid", socket.sid}}};
        socket.link->Send(socket_io::Encode(answer));
        return;
    }
    if (packet.type == socket_io::PacketType::Disconnect) {
        socket.link.reset();
        return;
    }
    if (packet.type != socket_io::PacketType::Event || !socket.isOpen) return;
    // An event is an array of its name and then its sealed text; anything after those is not read.
    const Json::Array& event = packet.data.AsArray();
    if (event.empty()) return;
    const std::string name = Text(event.front());
    const std::string sealed = event.size() > 1 ? Text(event[1]) : "";
    const auto text = _envelope ? _envelope->Open(sealed) : std::nullopt;
    Json notice;
    // A missing envelope, a text that doesn't open and text that isn't JSON all leave `notice`
    // null, so the single test below covers them.
    try {
        notice = text ? Json::Parse(*text) : Json();
    } catch (const platform::JsonError&) {
    }
    if (!notice.IsObject()) return Log::Warning("Stand-in: a chat envelope of \"{}\" does not open", name);
    OnEvent(socket, name, notice);
}

void Chat::OnEvent(Socket& socket, const std::string& name, const Json& notice) {
    // Recovering is treated as a first introduction, so it brings the public history again.
    if (name == "get_user_details" || name == "recover_user_details") {
        const auto id = platform::ParseInt(Text(notice["user_id"]));
        if (!id || !_server.IsOnline(*id)) return Log::Info("Stand-in: a chat socket names nobody who is logged in");
        socket.player = *id;
        return NotifyAtEndOfTurn(socket, "");
    }
    // The event itself is lost; the client has to name its player and then send it again.
    if (socket.player == 0) return Notify(socket, Json::Object{{"type", "request_user_details"}});
    const std::string room = Text(notice["room_name"]);
    if (name == "join_chat_room") {
        JoinChatRoom(socket, room);
    } else if (name == "leave_chat_room") {
        socket.rooms.erase(room);
    } else if (name == "send_chat_message") {
        SendChatMessage(socket, notice);
    } else {
        Log::Info("Stand-in: no answer to the chat event {}", name);
    }
}

// A table's chat room is the one that its realtime room names; a friend table that names none is chatted in under its
// realtime id, which every seated client knows.
const Room* Chat::RealtimeRoomOf(const std::string& room) const {
    if (const Room* named = _server.GetRooms().FindByVariable("chatRoomName", room)) return named;
    const auto id = platform::ParseInt(room);
    // Converting the number back rejects other spellings: "007" parses to 7 but is not "7".
    // Otherwise one table could have several chats, each with its own history.
    const Room* table = id && std::to_string(*id) == room ? _server.GetRooms().Find(*id) : nullptr;
    if (!table || !table->name.starts_with("Friend") || table->variables.Contains("chatRoomName")) return nullptr;
    return table;
}

// Goes by who is in the realtime room at this moment, so the answer can change between two
// messages.
bool Chat::MayEnter(PlayerId player, const std::string& room) {
    const Room* realtimeRoom = RealtimeRoomOf(room);
    return realtimeRoom && Has(realtimeRoom->members, player);
}

void Chat::JoinChatRoom(Socket& socket, const std::string& room) {
    // The public room can't be joined here, since each named socket hears it without joining.
    if (room.empty() || room == _publicRoomName || !MayEnter(socket.player, room)) {
        return Log::Info("Stand-in: player {} may not enter the chat room \"{}\"", socket.player, room);
    }
    socket.rooms.insert(room);
    NotifyAtEndOfTurn(socket, room);
}

// Carries the name and text both plain and scrambled. The scrambler must be present, which
// SendChatMessage checks before calling.
Json Chat::SocketMessageOf(const Account& account, const std::string& text) const {
    return Json::Object{{"sender_details", Json::Object{{"user_id", std::to_string(account.id)},
                                                        {"user_name", account.name},
                                                        {"user_name_v2", _scrambler->Scramble(account.name)},
                                                        {"user_avatar_id", account.avatarCode},
                                                        {"user_level", account.level}}},
                        {"message", text},
                        {"msg_content", _scrambler->Scramble(text)},
                        {"message_time", _server.UnixMilliseconds()}};
}

void Chat::SendChatMessage(Socket& socket, const Json& notice) {
    const std::string room = Text(notice["room_name"]);
    const bool isPublic = room == _publicRoomName;
    if (!isPublic && !socket.rooms.contains(room)) return;
    // A member who has left a table's realtime room has left its chat too.
    if (!isPublic && !MayEnter(socket.player, room)) return void(socket.rooms.erase(room));
    if (IsBlocked(socket.player) || !_scrambler) return;
    // The scrambled text is preferred; the plain one counts only when that yields nothing.
    std::string text = _scrambler->Unscramble(Text(notice["msg_content"]));
    if (text.empty()) text = Text(notice["message"]);
    if (platform::IsBlank(text)) return;
    const Json message = SocketMessageOf(_server.GetAccounts().At(socket.player), text);
    Keep(_histories[room], message, kHistory);
    if (observer) {
        const Room* realtimeRoom = isPublic ? nullptr : RealtimeRoomOf(room);
        observer(realtimeRoom ? realtimeRoom->id : 0, socket.player, text, true);
    }
    const Json heard =
        Json::Object{{"type", "get_other_user_chat"}, {"room_name", room}, {"chat_message_object", message}};
    for (auto& other : _sockets) {
        // The sender gets no copy back.
        if (other.get() == &socket || other->player == 0 || !other->link) continue;
        // Members who left the realtime room are removed here, before they could be told of this
        // message.
        if (!isPublic && other->rooms.contains(room) && !MayEnter(other->player, room)) other->rooms.erase(room);
        if (isPublic || other->rooms.contains(room)) Notify(*other, heard);
    }
}

// The notice is dumped, sealed and put under "data" of a "get_data" event. If it can't be sealed
// or the link is gone, nothing is sent.
void Chat::Notify(Socket& socket, const Json& notice) {
    const auto sealed = _envelope ? _envelope->Seal(notice.Dump()) : std::nullopt;
    if (!sealed || !socket.link) return;
    socket.link->Send(socket_io::Encode(socket_io::EventPacket("get_data", {Json::Object{{"data", *sealed}}})));
}

void Chat::NotifyAtEndOfTurn(Socket& socket, const std::string& room) {
    // Asking twice in one turn queues one history.
    if (!Has(socket.histories, room)) socket.histories.push_back(room);
}

}  // namespace korvel::standin
