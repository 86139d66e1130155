// Holds the one realtime client, which outlives the scenes, and joins its many kinds of events into one.
#pragma once

#include <memory>

#include "engine/event.h"
#include "engine/per_run.h"
#include "realtime/client.h"

namespace korvel {

class RealtimeConnection {
public:
    static inline PerRun<RealtimeConnection> instance;

    // The transport must outlive the run.
    void UseTransport(platform::Transport& transport) { _transport = &transport; }
    platform::Transport& GetTransport() const;
    // The chat socket's: text frames on the socket.io resource. The realtime one unless another is given.
    void UseChatTransport(platform::Transport& transport) { _chatTransport = &transport; }
    platform::Transport& GetChatTransport() const { return _chatTransport ? *_chatTransport : GetTransport(); }

    // Null while there is no client. Never keep it: every fresh connection has a new one.
    realtime::Client* ClientInstance() const { return _client.get(); }
    bool IsInitialized() const { return _client != nullptr; }
    bool IsConnected() const { return _client && _client->IsConnected(); }

    // Creates the client if there is none.
    void AddAllListener();
    void RemoveAllListener();
    void DisconnectRealtime();
    // Drops the client without any further event.
    void Destroy() { _client.reset(); }

    // Its listeners outlive the client.
    Event<const realtime::Event&> RealtimeEvent;

private:
    platform::Transport* _transport = nullptr;
    platform::Transport* _chatTransport = nullptr;
    std::unique_ptr<realtime::Client> _client;
};

}  // namespace korvel
