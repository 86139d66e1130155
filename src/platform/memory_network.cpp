/*
 * Plays a network in memory, on a clock that moves only through Advance. All lanes share one World
 * with the clock, the random numbers and the listening ports, while each lane has its own Weather
 * of faults. Connect makes a Pipe that Advance later opens or refuses; an opened one waits in its
 * port's backlog until Accept gives the server its end. The two links then exchange frames as
 * parcels, which wait in the other's inbox until due. Nothing here locks, so one thread must drive
 * it all.
 */
#include "platform/memory_network.h"

#include <algorithm>
#include <array>
#include <deque>
#include <map>
#include <random>
#include <stdexcept>
#include <vector>

namespace korvel::platform {
namespace {

constexpr Seconds kServerStep{0.02};
constexpr int kFirstFreePort = 49152;

struct Parcel {
    Seconds due;
    // None for the sender's closing.
    std::optional<std::string> frame;
};

struct Pipe {
    std::shared_ptr<MemoryNetwork::Weather> weather;
    int port = 0;
    Seconds opensAt{};
    Link::State state = Link::State::Opening;
    Link::Refusal refusal = Link::Refusal::None;
    // Of the client and of the server.
    std::array<std::deque<Parcel>, 2> inboxes;
};

struct OpenPort {
    std::function<void()> step;
    std::deque<std::shared_ptr<Pipe>> backlog;
};

}  // namespace

// The faults of one lane.
struct MemoryNetwork::Weather {
    Seconds leastDelay{};
    Seconds mostDelay{};
    Seconds stalledUntil{};
    Seconds refusedUntil{};
    Link::Refusal refusal = Link::Refusal::None;
    bool isOnline = true;
};

struct MemoryNetwork::World {
    // Each call draws one number, even when both delays are equal, so the same seed and calls
    // repeat a run. Delays of 0.1 to 0.3 with a draw halfway give 0.2.
    Seconds Delay(const Weather& weather) {
        // Not a standard distribution, whose results differ between libraries.
        return weather.leastDelay +
               (weather.mostDelay - weather.leastDelay) * (static_cast<double>(random()) / std::mt19937::max());
    }

    // A stall holds back what is due without losing it: a parcel due at 1 in a lane stalled until
    // 3 comes at 3.
    bool HasCome(Seconds time, const Weather& weather) const { return time <= now && weather.stalledUntil <= now; }

    void OpenDuePipes() {
        // With the dead pipes gone first, every lock below succeeds.
        std::erase_if(pipes, [](const auto& pipe) { return pipe.expired(); });
        for (const auto& weak : pipes) {
            const auto pipe = weak.lock();
            const Weather& weather = *pipe->weather;
            if (pipe->state != Link::State::Opening || !HasCome(pipe->opensAt, weather)) continue;
            const auto port = ports.find(pipe->port);
            const bool isRefused = port == ports.end() || !weather.isOnline || now < weather.refusedUntil ||
                                   weather.refusal != Link::Refusal::None;
            pipe->state = isRefused ? Link::State::Closed : Link::State::Open;
            // An offline lane cannot hear why, so its refusal stays None.
            if (weather.isOnline) pipe->refusal = weather.refusal;
            if (!isRefused) port->second.backlog.push_back(pipe);
        }
    }

    std::mt19937 random;
    Seconds now{};
    std::vector<std::weak_ptr<Pipe>> pipes;
    std::map<int, OpenPort> ports;
};

namespace {

using WorldPtr = std::shared_ptr<MemoryNetwork::World>;

class MemoryLink final : public Link {
public:
    MemoryLink(WorldPtr world, std::shared_ptr<Pipe> pipe, bool isServer)
        : _world(std::move(world)),
          _pipe(std::move(pipe)),
          _inbox(_pipe->inboxes[isServer]),
          _outbox(_pipe->inboxes[!isServer]) {}

    ~MemoryLink() override { Post(std::nullopt); }

    // The closing counts only once it is due and first in line, so frames sent before it are still
    // received. Receive leaves it there, which keeps the link closed.
    State GetState() const override { return HasParcel() && !_inbox.front().frame ? State::Closed : _pipe->state; }
    Refusal RefusedBy() const override { return _pipe->refusal; }

    void Send(std::string frame) override { Post(std::move(frame)); }

    std::optional<std::string> Receive() override {
        if (!HasParcel() || !_inbox.front().frame) return std::nullopt;
        auto frame = std::move(_inbox.front().frame);
        _inbox.pop_front();
        return frame;
    }

private:
    // Only the first parcel is looked at, which keeps them in order whatever their delays.
    bool HasParcel() const { return !_inbox.empty() && _world->HasCome(_inbox.front().due, *_pipe->weather); }

    // Drops the frame unless the pipe is open, so nothing sent while still connecting arrives. The
    // delay is drawn now, and a later SetDelay does not change it.
    void Post(std::optional<std::string> frame) {
        if (_pipe->state == State::Open) {
            _outbox.push_back({_world->now + _world->Delay(*_pipe->weather), std::move(frame)});
        }
    }

    WorldPtr _world;
    std::shared_ptr<Pipe> _pipe;
    std::deque<Parcel>& _inbox;
    std::deque<Parcel>& _outbox;
};

class MemoryListener final : public Listener {
public:
    MemoryListener(WorldPtr world, int port) : _world(std::move(world)), _port(port) {}

    ~MemoryListener() override {
        // Connections that nobody accepted close at once; accepted ones live on in their links.
        for (const auto& pipe : _world->ports.at(_port).backlog) pipe->state = Link::State::Closed;
        _world->ports.erase(_port);
    }

    int Port() const override { return _port; }

    std::unique_ptr<Link> Accept() override {
        auto& backlog = _world->ports.at(_port).backlog;
        if (backlog.empty()) return nullptr;
        auto link = std::make_unique<MemoryLink>(_world, backlog.front(), true);
        backlog.pop_front();
        return link;
    }

private:
    WorldPtr _world;
    int _port;
};

}  // namespace

MemoryNetwork::MemoryNetwork(std::uint32_t seed)
    : _world(std::make_shared<World>()), _weather(std::make_shared<Weather>()) {
    _world->random.seed(seed);
}

MemoryNetwork::MemoryNetwork(std::shared_ptr<World> world, std::shared_ptr<Weather> weather)
    : _world(std::move(world)), _weather(std::move(weather)) {}

MemoryNetwork::~MemoryNetwork() = default;

// Shares the clock, ports and random numbers, but starts without delays or faults, and its own
// touch no other lane.
MemoryNetwork MemoryNetwork::Lane() const {
    return {_world, std::make_shared<Weather>()};
}

// Advance(0.05) runs slices of 0.02, 0.02 and 0.01. A time of zero still runs one, which opens due
// pipes and steps each port.
void MemoryNetwork::Advance(Seconds time) {
    // In slices, so that a long advance keeps a server's timers and their consequences in order.
    do {
        const Seconds slice = std::min(time, kServerStep);
        time -= slice;
        _world->now += slice;
        // Pipes open before the steps run, so a server can accept a connection in the slice in
        // which it opens.
        _world->OpenDuePipes();
        for (auto& [number, port] : _world->ports) port.step();
    } while (time > Seconds::zero());
}

void MemoryNetwork::SetDelay(Seconds least, Seconds most) {
    _weather->leastDelay = least;
    _weather->mostDelay = most;
}

void MemoryNetwork::Stall(Seconds time) {
    _weather->stalledUntil = _world->now + time;
}

// Closes this lane's pipes at once and loses the frames on their way, unlike Stall. Connections
// that come due before the outage ends are refused; with zero, new ones can open again right away.
void MemoryNetwork::Cut(Seconds outage) {
    _weather->refusedUntil = _world->now + outage;
    for (const auto& weak : _world->pipes) {
        const auto pipe = weak.lock();
        if (!pipe || pipe->weather != _weather) continue;
        pipe->state = Link::State::Closed;
        for (auto& inbox : pipe->inboxes) inbox.clear();
    }
}

void MemoryNetwork::Refuse(Link::Refusal refusal) {
    _weather->refusal = refusal;
}

void MemoryNetwork::SetOnline(bool online) {
    if (!online) Cut();
    _weather->isOnline = online;
}

bool MemoryNetwork::IsOnline() const {
    return _weather->isOnline && _world->now >= _weather->refusedUntil;
}

Seconds MemoryNetwork::Now() const {
    return _world->now;
}

// Returns at once with a link still opening; success or refusal shows in its state after an
// Advance. The host is ignored.
std::unique_ptr<Link> MemoryNetwork::Connect(const std::string&, int port) {
    auto pipe = std::make_shared<Pipe>();
    pipe->weather = _weather;
    pipe->port = port;
    pipe->opensAt = _world->now + _world->Delay(*_weather);
    _world->pipes.push_back(pipe);
    return std::make_unique<MemoryLink>(_world, std::move(pipe), false);
}

std::unique_ptr<Listener> MemoryNetwork::Listen(int port, std::function<void()> step) {
    if (port == 0) {
        // Port 0 asks for the first free one from 49152 up.
        for (port = kFirstFreePort; _world->ports.contains(port);) ++port;
    }
    if (!_world->ports.emplace(port, OpenPort{.step = std::move(step)}).second) {
        throw std::runtime_error("cannot listen on port " + std::to_string(port) + ": it is taken");
    }
    return std::make_unique<MemoryListener>(_world, port);
}

}  // namespace korvel::platform
