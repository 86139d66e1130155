// A network inside the process, on virtual time, that can be made slow or broken. A seed repeats a run exactly.
#pragma once

#include <cstdint>

#include "platform/transport.h"

namespace korvel::platform {

// Every host name reaches it; only the port tells servers apart.
class MemoryNetwork final : public Transport {
public:
    explicit MemoryNetwork(std::uint32_t seed = 1);
    ~MemoryNetwork() override;

    // Another way into the same servers, on the same clock, whose delays, stalls and cuts are its own, as another
    // player's phone has its own network. The faults of each touch only the connections made through it.
    MemoryNetwork Lane() const;

    // Moves the clock, for every lane, and gives every server its turns. Clients are pumped by their owners.
    void Advance(Seconds time);
    void Advance(double seconds) { Advance(Seconds(seconds)); }

    // Each frame takes a random time between the two, and never overtakes another. None at first.
    void SetDelay(Seconds least, Seconds most);
    // Nothing arrives, and no connection opens, for so long; then everything does.
    void Stall(Seconds time);
    // Breaks every connection and loses what is on its way. New connections are refused for `outage`.
    void Cut(Seconds outage = {});
    // New connections close unopened, refused for the cause given, as they are by something on the way that answers in
    // the servers' place; None lets them through again.
    void Refuse(Link::Refusal refusal);
    // Going offline is a cut that lasts until the network is set online again.
    void SetOnline(bool online);
    bool IsOnline() const;

    Seconds Now() const override;
    std::unique_ptr<Link> Connect(const std::string& host, int port) override;
    std::unique_ptr<Listener> Listen(int port, std::function<void()> step) override;

    struct World;
    struct Weather;

private:
    MemoryNetwork(std::shared_ptr<World> world, std::shared_ptr<Weather> weather);

    std::shared_ptr<World> _world;
    std::shared_ptr<Weather> _weather;
};

}  // namespace korvel::platform
