// Lies between the client and its network, to read, change, withhold or forge the frames that the client gets: those of
// the game server, decoded, and those of the chat socket, as the texts that they are.
#pragma once

#include <deque>

#include "platform/transport.h"
#include "realtime/data_object.h"

namespace korvel {

// What both share. A connection's first frame, the server's greeting, passes as it is; forged frames come after it.
class Tap : public platform::Transport {
public:
    explicit Tap(Transport& network) : _network(network) {}

    platform::Seconds Now() const override { return _network.Now(); }
    std::unique_ptr<platform::Link> Connect(const std::string& host, int port) override;
    std::unique_ptr<platform::Listener> Listen(int port, std::function<void()> step) override;

protected:
    // Each frame of a server after the greeting. False withholds it.
    virtual bool Pass(std::string& bytes) = 0;

    std::deque<std::string> forged;

private:
    class TappedLink;

    Transport& _network;
};

class Wiretap final : public Tap {
public:
    using Tap::Tap;

    // Gets every frame of the server after a connection's first. False withholds it.
    std::function<bool(realtime::DataObject& frame)> tamper;

    // The client reads it next, as soon as it has a connection.
    void Forge(const realtime::DataObject& frame);

private:
    bool Pass(std::string& bytes) override;
};

class TextWiretap final : public Tap {
public:
    using Tap::Tap;

    // Gets every text of the server after a connection's first. False withholds it.
    std::function<bool(std::string& text)> tamper;

    // The client reads it next, as soon as it has a connection.
    void Forge(std::string text) { forged.push_back(std::move(text)); }

private:
    bool Pass(std::string& text) override { return !tamper || tamper(text); }
};

}  // namespace korvel
