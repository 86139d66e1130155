// A socket.io v4 client on the websocket transport alone: one namespace, named events as JSON both ways, the server's
// heartbeat answered and watched. It carries the chat; its owner decides when to connect and when to try again.
//
// Nothing happens between calls of ProcessEvents: that is where frames are read, a silent server is noticed and
// handlers are called. The connection's own events are "open" (the namespace has answered; data: {"sid"}),
// "disconnect" (an open namespace has ended; data: the reason), "error" (an attempt failed, or the server refused the
// namespace; data: the reason or the server's) and "close" (the link is gone; data: the reason). A lost link, a
// silent server and the server's disconnect each give "disconnect" and then "close"; a failed attempt gives "error"
// and then "close".
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/json.h"
#include "platform/transport.h"

namespace korvel::platform {

struct SocketIoConfig {
    std::string host;
    int port = 0;
    std::string nsp = "/";
    // From the call of Connect to the namespace's answer.
    Seconds connectTimeOut{20};
};

class SocketIoClient {
public:
    // An event's data is its one argument, null for none, and the array of them for several.
    using Handler = std::function<void(const Json& data)>;

    // A transport of text frames on the protocol's resource (socket_io::kResource).
    explicit SocketIoClient(Transport& transport);
    // Closes without an event. A handler may destroy the client that is calling it.
    ~SocketIoClient();
    SocketIoClient(const SocketIoClient&) = delete;
    SocketIoClient& operator=(const SocketIoClient&) = delete;

    // One handler for each name; a second replaces the first.
    void On(std::string name, Handler handler);
    void Off(std::string_view name);
    // The pump. An error thrown by a handler passes through; later events wait for the next call.
    void ProcessEvents();

    // Does nothing while connected or connecting.
    void Connect(SocketIoConfig config);
    // Leaves the namespace, with "disconnect" if it was open, and "close". Does nothing unless connected or connecting.
    void Disconnect();
    // Dropped unless connected. No acknowledgement is asked for.
    void Emit(std::string_view name, Json::Array arguments = {});

    bool IsConnected() const;
    bool IsConnecting() const;
    // Since when the server has been silent for sure, on the transport's clock: a ping was due then, and neither it
    // nor anything else has come. It stays once the link has gone. The server acknowledges nothing, so what was sent
    // after it went into a dead link; what was sent before may have arrived or not.
    Seconds SilentSince() const;
    // The namespace's session id; empty unless connected.
    const std::string& Id() const;

private:
    struct State;
    // Shared with a running pump, which may outlive the client.
    std::shared_ptr<State> _state;
};

}  // namespace korvel::platform
