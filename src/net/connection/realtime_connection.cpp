/*
 * Joins the client's event types into the single RealtimeEvent, and refuses to work without a
 * transport, which must therefore be set before the first client is made.
 */
#include "net/connection/realtime_connection.h"

#include <stdexcept>

namespace korvel {

platform::Transport& RealtimeConnection::GetTransport() const {
    if (!_transport) throw std::logic_error("The connection has been given no transport");
    return *_transport;
}

void RealtimeConnection::AddAllListener() {
    if (!_client) _client = std::make_unique<realtime::Client>(GetTransport());
    // Clearing first lets this be called repeatedly; otherwise each event would be raised twice.
    _client->RemoveAllEventListeners();
    for (const auto type : realtime::kAllEventTypes) {
        _client->AddEventListener(type, [this](const realtime::Event& event) { RealtimeEvent(event); });
    }
}

void RealtimeConnection::RemoveAllListener() {
    if (_client) _client->RemoveAllEventListeners();
}

void RealtimeConnection::DisconnectRealtime() {
    if (_client) _client->Disconnect();
}

}  // namespace korvel
