// The part of a client that keeps a session with the server: handshake, heartbeat, retry and resume.
#pragma once

#include <deque>
#include <memory>
#include <optional>
#include <string>

#include "realtime/client.h"

namespace korvel::realtime {

class Connection {
public:
    enum class Phase { Closed, Connecting, Connected, Retrying };

    explicit Connection(platform::Transport& transport) : _transport(transport) {}
    ~Connection();

    Phase GetPhase() const { return _phase; }
    // What refused the last link that failed while a broken connection was retried; None once one resumes it.
    platform::Link::Refusal RetryRefusal() const { return _retryRefusal; }
    const ConnectionConfig& Config() const { return _config; }

    void Open(ConnectionConfig config);
    // Says goodbye, with the text as the reason.
    void Close(DisconnectReason reason, const std::string& text);
    void Break();
    void Send(const DataObject& frame);
    // Takes in what has arrived, up to the next event or the next frame that is not about the connection alone. Throws
    // DataError on a malformed frame.
    std::optional<DataObject> Poll();

    // Whether a break is worth a retry. A login or logout lost on its way would leave both sides waiting.
    bool isResumable = false;
    std::deque<Event> events;

private:
    void Dial();
    void Transmit(const DataObject& frame);
    // True when the frame is of use to the client as well.
    bool Take(const DataObject& frame);
    void KeepTime();
    void End(DisconnectReason reason, const std::string& text);

    platform::Transport& _transport;
    ConnectionConfig _config;
    Phase _phase = Phase::Closed;
    std::unique_ptr<platform::Link> _link;
    bool _hasGreeted = false;
    platform::Link::Refusal _retryRefusal = platform::Link::Refusal::None;
    std::string _token;
    platform::Seconds _resumeTime{};
    platform::Seconds _dialledAt{};
    platform::Seconds _brokenAt{};
    platform::Seconds _pingedAt{};
    // Since when an answer is owed. Silence counts only from a ping, so a client that was not pumped blames nobody.
    std::optional<platform::Seconds> _waitingSince;
};

}  // namespace korvel::realtime
