// One connection to the chat server: it connects when asked, tries a failed connection again a few times within one
// time-out, gives up once with a notice, seals every payload in the envelope, and hands each of the socket's events
// to the frame loop's job queue. It knows nothing of chat: DataSocketController overrides its hooks.
//
// A screen that owns one: InitializeSocket with Statics' chat address, then ConnectSocket unless connected or
// connecting; DisconnectSocket when it is done (destruction does it too).
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/component.h"
#include "engine/task.h"
#include "platform/envelope.h"
#include "platform/json.h"
#include "platform/record.h"
#include "platform/socket_io_client.h"

namespace korvel {

class SimpleDataSocketController : public Component {
public:
    // The settings of the screens' sockets: a retry waits 2 s of game time, and one time-out of 10 s of real time
    // bounds an attempt with all its retries (0 or less: 10 s).
    bool shouldShowLog = false;
    Seconds socketReconnectDelay{2};
    Seconds socketResponseTimeout{10};

    static constexpr int kMostRetries = 3;

    // Refused, logged, with a blank address or port, or when either chat key in the settings is not fit.
    void InitializeSocket(const std::string& socketIp, const std::string& socketPort);
    void ConnectSocket();
    void DisconnectSocket();
    // At the end of the frame, initialises again at the stored address and connects. False without one.
    bool ReconnectSocket();

    bool IsConnected() const;
    bool IsConnecting() const;
    bool IsSocketInitialized() const { return _phase != Phase::Closed; }
    // On the links' clock: now, and since when the link that ended last had been silent for sure. What was sent
    // after that was lost with it.
    Seconds LinkTime() const;
    Seconds SilentSinceOnTheLinkThatEnded() const { return silentSinceOnTheLinkThatEnded; }

    // The envelope under the settings' key; none when that key is unfit or the text does not open.
    static std::optional<std::string> Encrypt(std::string_view text, std::string_view key);
    static std::optional<std::string> Decrypt(std::string_view encodedStr, std::string_view key);

protected:
    // Each runs in the frame loop, one job-queue run after its event.
    virtual void OnConnectedRoutine();
    virtual void UserAlreadyConneted();
    virtual void OnDisconnectedRoutine();
    virtual void OnErrorRoutine();
    virtual void OnGetDataRoutine(const std::string& responseData);
    virtual void OnConnectFailedRoutine();

    void OnDestroy() override;
    void Update() override;

    // Dropped unless connected: nothing waits here for the socket.
    void EmitMessage(const std::string& eventName, const platform::Json& object);
    bool CanProcessConnectedEvent() const;
    const platform::Envelope* GetEnvelope() const { return envelope ? &*envelope : nullptr; }
    const platform::Scrambler* GetScrambler() const { return scrambler ? &*scrambler : nullptr; }
    void LogLine(std::string_view line) const;

private:
    // Where the socket stands. Each phase entered ends the attempt of the one before, and so its waits: a time-out or
    // a retry of an attempt that is over would strike the next.
    enum class Phase {
        // Nothing to connect: never initialised, closed by hand (which tries nothing more), or given up.
        Closed,
        // Initialised at an address, and not yet asked to connect.
        Ready,
        // Dialled, or waiting to dial again. One time-out bounds the attempt with all its retries.
        Connecting,
        // The namespace is open; its loss begins a new attempt.
        Connected,
    };
    // clang-format off
    friend KORVEL_ENUM_NAMES(Phase, Closed, Ready, Connecting, Connected);
    // clang-format on

    // What one attempt owns, from its phase's entry to the next.
    struct Attempt : Object {
        int connectingRetriesCount = 0;
        bool hasError = false;  // an "error" was heard since the last dial; the first is the one acted on
        bool isRetryScheduled = false;
        bool hasConnectFailureNotified = false;
        TaskHandle connectionTimeoutRoutine;
    };

    void Enter(Phase phase);
    void OnOpen(const platform::Json& data);
    void OnDisconnect(const platform::Json& data);
    void OnError(const platform::Json& data);
    void OnClose(const platform::Json& data);
    void OnGetData(const platform::Json& data);
    // Runs in the job queue's next turn, while this controller lives.
    void Hand(std::function<void()> routine);
    void ArmConnectionTimeout();
    void StopConnectionTimeout();
    Task<> ConnectionTimeout(Seconds timeout);
    void ScheduleRetry();
    Task<> Retry();
    Task<> Reconnect();
    void NotifyConnectFailedOnce();
    void Dial();

    // The socket.io client calls its handlers inside its pump, in the frame loop, so the phase needs no lock.
    std::unique_ptr<platform::SocketIoClient> socket;
    std::optional<platform::Envelope> envelope;
    std::optional<platform::Scrambler> scrambler;
    Phase _phase = Phase::Closed;
    std::unique_ptr<Attempt> _attempt = std::make_unique<Attempt>();
    // A reconnect asked for comes at the end of the frame, also after a close by hand.
    TaskHandle _reconnect;
    Seconds silentSinceOnTheLinkThatEnded{};
    std::string socketIp;
    std::string socketPort;
};

}  // namespace korvel
