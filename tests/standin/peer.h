// A realtime client that a test drives by hand, and a stand-in server for it to talk to.
#pragma once

#include <algorithm>
#include <functional>
#include <list>
#include <optional>

#include <gmock/gmock.h>

#include "platform/memory_network.h"
#include "realtime/client.h"
#include "standin/server.h"

namespace korvel::standin {

using realtime::Event;
using realtime::EventType;

// Events pile up in the order heard until Await takes them out, and time moves only through the
// step function. The listeners hold this, so a Peer must stay where it was built.
class Peer {
public:
    // `step` lets a little time pass for everyone.
    Peer(platform::Transport& transport, int port, std::function<void()> step)
        : client(transport), _transport(transport), _step(std::move(step)) {
        // Listening starts before connecting, so that the Connection event is caught too.
        for (const EventType type : realtime::kAllEventTypes) {
            client.AddEventListener(type, [this](const Event& event) { events.push_back(event); });
        }
        client.Connect({.host = "127.0.0.1", .port = port});
    }

    // Takes the first such event out of those heard. Throws when none comes.
    Event Await(EventType type, std::string_view cmd = {}) {
        // The list is searched before the first step, so an event already heard costs no time. An
        // empty cmd matches only events without one, so an extension's answer must be awaited by
        // its name. Events passed over stay in the list for later calls.
        for (const Seconds end = _transport.Now() + 20s; _transport.Now() < end; _step()) {
            for (auto event = events.begin(); event != events.end(); ++event) {
                if (event->type != type || event->cmd != cmd) continue;
                Event found = std::move(*event);
                events.erase(event);
                return found;
            }
        }
        throw std::runtime_error("no event " + std::to_string(static_cast<int>(type)) + " " + std::string(cmd));
    }

    // Works only where the answer bears the request's own name. An older answer of that name still
    // in the list would be returned first.
    DataObject Ask(std::string_view cmd, DataObject params = {}) {
        client.SendExtension(cmd, std::move(params));
        return Await(EventType::ExtensionResponse, cmd).params;
    }

    auto Count(EventType type) const { return std::ranges::count(events, type, &Event::type); }

    Peer& Connected() {
        EXPECT_TRUE(Await(EventType::Connection).success);
        return *this;
    }

    Peer& EnterCoordinator() {
        client.Login("", "", kCoordinatorZone);
        Await(EventType::Login);
        return *this;
    }

    // Only sends the request; the caller awaits the Login event.
    void LogIn(const DataObject& as) {
        client.Login(as.GetString("id"), "", kGameZone, {{"password", as.GetString("password")}});
    }

    // The whole way of a new player, from the coordinator into the game zone.
    Peer& SignUpAndPlay(std::string_view device) {
        // The coordinator's Login event is taken out by EnterCoordinator, so the one awaited after
        // LogIn is the game zone's. JoinZoneReceiveData then comes without being asked for.
        account = EnterCoordinator().Ask("SignUp", {{"DeviceId", device}});
        id = std::stoi(account.GetString("id"));
        client.Logout();
        Await(EventType::Logout);
        LogIn(account);
        loginData = Await(EventType::Login).data;
        playerData = Await(EventType::ExtensionResponse, "JoinZoneReceiveData").params.GetObject("playerData");
        return *this;
    }

    // Hosts the cheapest friend table of the standard cards; its room.
    realtime::RoomPtr HostFriendTable() {
        AskForFriendTable();
        return Await(EventType::RoomJoin).room;
    }

    // The same without waiting for the answer.
    void AskForFriendTable() {
        client.SendExtension("friendMatch", {{"command", "createRoom"},
                                             {"game_mode", "Standard"},
                                             {"shuffleMode", "Normal"},
                                             {"targetScore", 330},
                                             {"entranceFee", 100},
                                             {"minLevelEntry", 1},
                                             {"speedMode", "Normal"},
                                             {"isTableSilent", false},
                                             {"isTablePrivate", false}});
    }

    realtime::Client client;
    std::list<Event> events;
    PlayerId id = 0;
    DataObject account;
    DataObject loginData;
    DataObject playerData;

private:
    platform::Transport& _transport;
    std::function<void()> _step;
};

// Members are destroyed in reverse order, so the peers go before the server and the network that
// they use. The optional lets a derived fixture put another server in place on the same network.
class ServerFixture : public testing::Test {
protected:
    // Time goes in whole slices of 20 ms, so 50 ms becomes 60. The peers handle their events after
    // each slice; without that, Await would find nothing new.
    void Run(Seconds time) {
        for (const Seconds end = network.Now() + time; network.Now() < end;) {
            network.Advance(20ms);
            for (Peer& peer : peers) peer.client.ProcessEvents();
        }
    }

    Peer& Connect() {
        // The peer is already in the list when Connected waits, so Run handles its events as well.
        // A std::list keeps references to earlier peers valid as more are added.
        return peers.emplace_back(network, server->Port(), [this] { Run(20ms); }).Connected();
    }

    // The size is read after Connect has added the peer, so the first is "device 1" and the names
    // differ while the list only grows.
    Peer& NewPlayer() { return Connect().SignUpAndPlay("device " + std::to_string(peers.size())); }

    platform::MemoryNetwork network;
    std::optional<Server> server{std::in_place, network, Options{.passwordRounds = 1}};
    std::list<Peer> peers;
};

}  // namespace korvel::standin
