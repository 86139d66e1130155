/*
 * Turns the frames of one connection into events for listeners, and the caller's requests into
 * frames. ProcessEvents takes one event at a time from the shared State and raises it before the
 * next frame is read. Requests return nothing: their outcome arrives later as an event. The
 * lookups read the mirror, which changes as frames are taken in and is emptied when the login
 * ends.
 */
#include "realtime/client.h"

#include <algorithm>
#include <map>

#include "platform/log.h"
#include "realtime/connection.h"
#include "realtime/mirror.h"

namespace korvel::realtime {
namespace {

// These frames differ only in the event they raise; Take reads the same fields from each.
const std::map<std::string_view, EventType> kErrorFrames = {
    {"loginError", EventType::LoginError},
    {"roomJoinError", EventType::RoomJoinError},
    {"subscribeError", EventType::RoomGroupSubscribeError},
    {"unsubscribeError", EventType::RoomGroupUnsubscribeError},
    {"buddyError", EventType::BuddyError},
};

// Keeps the mirror's own order, which decides the room GetRoomByName returns when several share a
// name.
template <class Test>
std::vector<RoomPtr> RoomsWhere(const Mirror& mirror, Test test) {
    std::vector<RoomPtr> rooms;
    for (const auto& [id, room] : mirror.rooms) {
        if (test(*room)) rooms.push_back(room);
    }
    return rooms;
}

}  // namespace

struct Client::State {
    explicit State(platform::Transport& transport) : connection(transport) {}

    // A frame is taken in only when its event is next, so a listener sees the rooms as they were at its event.
    std::optional<Event> NextEvent() {
        // The try covers both reading a frame and taking it in, since a field of the wrong kind
        // throws DataError just as malformed bytes do. Close queues an event of its own, which the
        // code below then hands out, so listeners hear of the failure in the usual way.
        try {
            while (connection.events.empty()) {
                const auto frame = connection.Poll();
                if (!frame) break;
                // A frame without an event has still updated the mirror, and the loop reads on.
                if (auto event = Take(*frame)) connection.events.push_back(std::move(*event));
            }
        } catch (const DataError& error) {
            Log::Warning("[Realtime] closing the connection: {}", error.what());
            connection.Close(DisconnectReason::Unknown, error.what());
        }
        if (connection.events.empty()) return std::nullopt;
        Event event = std::move(connection.events.front());
        connection.events.pop_front();
        // Done before the event is raised, so a listener to ConnectionLost already finds an empty
        // zone and a cleared mirror.
        if (event.type == EventType::ConnectionLost) EndLogin();
        return event;
    }

    // Sees only what the connection passes on: farewells, pongs and the first handshake are used
    // up there.
    std::optional<Event> Take(const DataObject& frame) {
        const std::string& type = frame.GetString("t");
        if (type == "ext") {
            // GetObject gives an empty object for absent params, so hasParams is what tells absent
            // from empty.
            return Event{.type = EventType::ExtensionResponse,
                         .cmd = frame.GetString("cmd"),
                         .params = frame.GetObject("params"),
                         .hasParams = !frame.Get("params").IsNull()};
        }
        if (type == "login") {
            mirror.SetMySelf(frame.GetObject("user"));
            zone = frame.GetString("zone");
            // From here on a broken link is retried instead of ending the connection.
            connection.isResumable = true;
            return Event{.type = EventType::Login, .user = mirror.mySelf, .data = frame.GetObject("data")};
        }
        if (type == "logout") {
            EndLogin();
            // Logout clears this already for a logout asked for here; this covers one that the
            // server sends unasked.
            connection.isResumable = false;
            return Event{.type = EventType::Logout};
        }
        // The connection has queued ConnectionResume by now but nobody has heard it, so its
        // listeners see the restored rooms. The frame then goes on to Apply as well.
        if (type == "resumed") mirror.Restore(frame);
        if (const auto error = kErrorFrames.find(type); error != kErrorFrames.end()) {
            const std::int16_t code = frame.GetShort("code");
            return Event{.type = error->second,
                         .errorCode = code,
                         .errorMessage = Wording(code, frame.GetString("text")),
                         .groupId = frame.GetString("groupId")};
        }
        return mirror.Apply(type, frame);
    }

    // With the wording "Room {0} is full" and the text "Lobby" this gives "Room Lobby is full"; a
    // code without a wording, say 7, gives "Error 7: Lobby". Only the first "{0}" is replaced.
    std::string Wording(int code, const std::string& text) const {
        const auto found = errorMessages.find(code);
        if (found == errorMessages.end()) return fmt::format("Error {}: {}", code, text);
        std::string message = found->second;
        if (const auto place = message.find("{0}"); place != std::string::npos) message.replace(place, 3, text);
        return message;
    }

    // A listener added during the call is not in the copy and first hears the next event. Once the
    // count of removals has moved, the rest of the copy is skipped.
    void Raise(const Event& event) {
        // Over a copy, but a listener that was removed meanwhile is not called: its owner may be gone.
        const int removalsBefore = removals;
        for (const auto& listener : std::vector(listeners[event.type])) {
            if (removals == removalsBefore) listener(event);
        }
    }

    void EndLogin() {
        mirror.Clear();
        zone.clear();
    }

    Connection connection;
    Mirror mirror;
    std::string zone;
    std::map<int, std::string> errorMessages;
    std::map<EventType, std::vector<EventListener>> listeners;
    int removals = 0;
};

// The connection keeps a reference to the transport, which must therefore outlive the state, even
// where a running pump holds that state longer than the client.
Client::Client(platform::Transport& transport) : _state(std::make_shared<State>(transport)) {}

// Listeners go first, so the event that Disconnect queues reaches nobody, and a Raise in progress
// stops after its current listener. The login is ended by hand because no pump may be left to take
// that event.
Client::~Client() {
    RemoveAllEventListeners();
    Disconnect();
    _state->EndLogin();
}

void Client::AddEventListener(EventType type, EventListener listener) {
    _state->listeners[type].push_back(std::move(listener));
}

void Client::RemoveAllEventListeners() {
    _state->listeners.clear();
    ++_state->removals;
}

// The local pointer keeps the state alive when a listener destroys the client, so the loop must
// not touch the client's own members. An event leaves the queue before it is raised, so one whose
// listener throws is not raised again.
void Client::ProcessEvents() {
    const auto state = _state;
    while (const auto event = state->NextEvent()) state->Raise(*event);
}

void Client::SetErrorMessage(int errorCode, std::string text) {
    _state->errorMessages[errorCode] = std::move(text);
}

void Client::Connect(ConnectionConfig config) {
    _state->connection.Open(std::move(config));
}
// The phase changes at once, but the event waits for the next ProcessEvents; until then the rooms
// and the zone can still be read.
void Client::Disconnect() {
    _state->connection.Close(DisconnectReason::Manual, "");
}
void Client::KillConnection() {
    _state->connection.Break();
}

bool Client::IsConnected() const {
    return _state->connection.GetPhase() == Connection::Phase::Connected;
}

bool Client::IsConnecting() const {
    const auto phase = _state->connection.GetPhase();
    return phase == Connection::Phase::Connecting || phase == Connection::Phase::Retrying;
}

platform::Link::Refusal Client::RetryRefusal() const {
    return _state->connection.RetryRefusal();
}

const std::string& Client::Host() const {
    return _state->connection.Config().host;
}

// Refers to the live string, which is cleared when the login ends; copy it to keep it.
const std::string& Client::CurrentZone() const {
    return _state->zone;
}

void Client::Login(std::string_view userName, std::string_view password, std::string_view zone, DataObject params) {
    _state->connection.Send({{"t", "login"},
                             {"zone", zone.empty() ? _state->connection.Config().zone : zone},
                             {"userName", userName},
                             {"password", password},
                             {"params", std::move(params)}});
}

// While connected, the login counts as ended only when the server's logout frame comes back.
void Client::Logout() {
    // Dropped during a retry, it would leave its caller waiting for ever on a connection that looks well.
    if (_state->connection.GetPhase() == Connection::Phase::Retrying) {
        return _state->connection.Close(DisconnectReason::Unknown, "logout on a broken connection");
    }
    // Cleared before sending, so a link that breaks before the answer ends in ConnectionLost
    // rather than in a resumed login.
    _state->connection.isResumable = false;
    _state->connection.Send({{"t", "logout"}});
}

void Client::SendExtension(std::string_view cmd, DataObject params) {
    _state->connection.Send({{"t", "ext"}, {"cmd", cmd}, {"params", std::move(params)}});
}

void Client::SendPrivateMessage(std::string_view message, int recipientId, DataObject data) {
    _state->connection.Send({{"t", "private"}, {"to", recipientId}, {"message", message}, {"data", std::move(data)}});
}

void Client::SendPublicMessage(std::string_view message, int roomId, DataObject data) {
    _state->connection.Send({{"t", "public"}, {"roomId", roomId}, {"message", message}, {"data", std::move(data)}});
}

void Client::JoinRoom(std::string_view name) {
    _state->connection.Send({{"t", "joinRoom"}, {"name", name}});
}
void Client::LeaveRoom(int roomId) {
    _state->connection.Send({{"t", "leaveRoom"}, {"roomId", roomId}});
}

void Client::SubscribeRoomGroup(std::string_view groupId) {
    _state->connection.Send({{"t", "subscribe"}, {"groupId", groupId}});
}

void Client::UnsubscribeRoomGroup(std::string_view groupId) {
    _state->connection.Send({{"t", "unsubscribe"}, {"groupId", groupId}});
}

UserPtr Client::MySelf() const {
    return _state->mirror.mySelf;
}

// The player's own user comes first, so it is found even outside any room. Otherwise the first
// room that holds the name decides.
UserPtr Client::GetUserByName(std::string_view name) const {
    if (const auto me = MySelf(); me && me->name == name) return me;
    for (const auto& [id, room] : _state->mirror.rooms) {
        if (const auto user = std::ranges::find(room->users, name, &User::name); user != room->users.end())
            return *user;
    }
    return nullptr;
}

RoomPtr Client::GetRoomById(int id) const {
    const auto found = _state->mirror.rooms.find(id);
    return found == _state->mirror.rooms.end() ? nullptr : found->second;
}

// The name must match exactly, upper and lower case included.
RoomPtr Client::GetRoomByName(std::string_view name) const {
    const auto rooms = RoomsWhere(_state->mirror, [&](const Room& room) { return room.name == name; });
    return rooms.empty() ? nullptr : rooms.front();
}

std::vector<RoomPtr> Client::RoomList() const {
    return RoomsWhere(_state->mirror, [](const Room&) { return true; });
}

std::vector<RoomPtr> Client::JoinedRooms() const {
    return RoomsWhere(_state->mirror, [](const Room& room) { return room.isJoined; });
}

std::vector<RoomPtr> Client::GetRoomListFromGroup(std::string_view groupId) const {
    return RoomsWhere(_state->mirror, [&](const Room& room) { return room.groupId == groupId; });
}

std::vector<BuddyPtr> Client::BuddyList() const {
    return {_state->mirror.buddies.begin(), _state->mirror.buddies.end()};
}

// Refers into the mirror, so what it shows can change with the next pump.
const DataObject& Client::MyBuddyVariables() const {
    return _state->mirror.myBuddyVariables;
}

}  // namespace korvel::realtime
