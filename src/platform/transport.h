// What carries frames between a client and a server, and the clock that both go by.
//
// Links are polled, not heard: nothing calls into the game outside its pump.
#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace korvel::platform {

using Seconds = std::chrono::duration<double>;

// One end of a connection. Frames arrive whole and in order. Destroying it closes it, after what was sent has left.
class Link {
public:
    enum class State { Opening, Open, Closed };
    // Why a link closed without having opened, where that is known: a network that fails is not a server that is
    // refused, or that refuses, and a player who is told the one keeps trying the other.
    enum class Refusal {
        None,         // no answer, or none that says why
        Certificate,  // the server's certificate was refused: the wrong name, signed by nobody trusted, out of date
        Handshake,    // the server, or something on the way, answered and refused the connection
    };

    virtual ~Link() = default;

    // Closed only once every frame that arrived has been received.
    virtual State GetState() const = 0;
    // Meaningful once the link has closed.
    virtual Refusal RefusedBy() const { return Refusal::None; }
    // Does nothing unless the link is open.
    virtual void Send(std::string frame) = 0;
    virtual std::optional<std::string> Receive() = 0;
};

// An open port. Destroying it refuses further connections.
class Listener {
public:
    virtual ~Listener() = default;

    virtual int Port() const = 0;
    // The next new connection, if any.
    virtual std::unique_ptr<Link> Accept() = 0;
};

// Must outlive the clients and servers that use it.
class Transport {
public:
    virtual ~Transport() = default;

    // Never goes backwards.
    virtual Seconds Now() const = 0;
    // A connection that fails shows as a link that closes without having opened.
    virtual std::unique_ptr<Link> Connect(const std::string& host, int port) = 0;
    // Listens on the loopback address; port 0 takes a free one. `step` is the server's turn: it is called about fifty
    // times a second while the listener lives. Throws when the port is taken.
    virtual std::unique_ptr<Listener> Listen(int port, std::function<void()> step) = 0;
};

}  // namespace korvel::platform
