// Lies between the client and its network, to read, change, withhold or forge the frames that the client gets: those of
// the game server, decoded, and those of the chat socket, as the texts that they are.
#pragma once

#include <deque>

#include "platform/transport.h"
#include "realtime/data_object.h"

namespace korvel {

class Wiretap final : public platform::Transport {
public:
    explicit Wiretap(Transport& network) : _network(network) {}

    // Gets every frame of the server after a connection's first. False withholds it.
    std::function<bool(realtime::DataObject& frame)> tamper;

    // The client reads it next, as soon as it has a connection.
    void Forge(const realtime::DataObject& frame);

    platform::Seconds Now() const override { return _network.Now(); }
    std::unique_ptr<platform::Link> Connect(const std::string& host, int port) override;
    std::unique_ptr<platform::Listener> Listen(int port, std::function<void()> step) override;

private:
    class TappedLink;

    Transport& _network;
    std::deque<std::string> _forged;
};

class TextWiretap final : public platform::Transport {
public:
    explicit TextWiretap(Transport& network) : _network(network) {}

    // Gets every text that a server sends. False withholds it.
    std::function<bool(std::string& text)> tamper;

    // The client reads it next, on an open link.
    void Forge(std::string text) { _forged.push_back(std::move(text)); }

    platform::Seconds Now() const override { return _network.Now(); }
    std::unique_ptr<platform::Link> Connect(const std::string& host, int port) override;
    std::unique_ptr<platform::Listener> Listen(int port, std::function<void()> step) override;

private:
    class TappedLink;

    Transport& _network;
    std::deque<std::string> _forged;
};

}  // namespace korvel
