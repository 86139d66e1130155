/*
 * Keeps one socket connection going through phases, each with an Attempt that owns its waits and
 * flags. InitializeSocket must come before ConnectSocket, and Update then pumps the socket, whose
 * handlers change the phase at once and pass most further work to the job queue through Hand. A
 * failed dial or a lost link leads to ScheduleRetry and Retry, until the socket opens, the retries
 * are used up or the time-out strikes. Giving up closes the socket, after which it has to be
 * initialised again.
 */
#include "social/chat/simple_data_socket_controller.h"

#include <utility>

#include <fmt/format.h>

#include "core/util/job_queue.h"
#include "net/connection/realtime_connection.h"
#include "net/connection/server_config.h"
#include "platform/log.h"
#include "platform/text.h"

namespace korvel {

using platform::Json;

namespace {

// The events DisconnectSocket unhooks. They must match those InitializeSocket subscribes to, or a
// handler would outlive the close.
constexpr std::array kHandled = {"open", "disconnect", "error", "close", "get_data"};

std::string DataText(const Json& data) {
    return data.IsString() ? data.AsString() : data.Dump();
}

}  // namespace

void SimpleDataSocketController::LogLine(std::string_view line) const {
    if (shouldShowLog) Log::Info("{}", line);
}

void SimpleDataSocketController::Hand(std::function<void()> routine) {
    const auto queue = JobQueue::Instance();
    if (!routine || !queue) return;
    // The routines capture a bare this, so the Ref is tested when the job runs: a controller
    // destroyed in between makes the job do nothing. Without a queue the routine is dropped.
    queue->AddJob([self = Ref<SimpleDataSocketController>(this), routine = std::move(routine)] {
        if (self) routine();
    });
}

void SimpleDataSocketController::Enter(Phase phase) {
    LogLine(fmt::format("[SocketIO] {} -> {}", platform::EnumName(_phase), platform::EnumName(phase)));
    // Replacing the attempt ends its waits and resets its flags and retry count, also when the
    // same phase is entered again.
    _attempt = std::make_unique<Attempt>();
    _phase = phase;
}

void SimpleDataSocketController::InitializeSocket(const std::string& ip, const std::string& port) {
    // The old socket is closed before the new address is checked, so a refusal below leaves the
    // phase at Closed and the previously stored address in place.
    if (IsSocketInitialized()) DisconnectSocket();
    const auto portNumber = platform::ParseInt(platform::Trim(port));
    if (platform::IsBlank(ip) || !portNumber || *portNumber < 1 || *portNumber > 65535) {
        return Log::Error("[SocketIO] Socket component or endpoint is missing.");
    }
    // Both keys are checked before anything connects: a socket that could not read the server is no socket.
    envelope = platform::Envelope::FromKey(ServerConfig::instance->chatEnvelopeKey);
    scrambler = platform::Scrambler::FromKey(ServerConfig::instance->chatScrambleKey);
    if (!envelope || !scrambler) return Log::Error("[SocketIO] The chat socket does not start without its keys.");

    socket = std::make_unique<platform::SocketIoClient>(RealtimeConnection::instance->GetChatTransport());
    socketIp = ip;
    socketPort = port;
    socket->On("open", [this](const Json& data) { OnOpen(data); });
    socket->On("disconnect", [this](const Json& data) { OnDisconnect(data); });
    socket->On("error", [this](const Json& data) { OnError(data); });
    socket->On("close", [this](const Json& data) { OnClose(data); });
    socket->On("get_data", [this](const Json& data) { OnGetData(data); });
    Enter(Phase::Ready);
}

void SimpleDataSocketController::Dial() {
    // The port is read without a check because InitializeSocket stored it only after the same
    // parse had succeeded.
    socket->Connect({.host = socketIp, .port = *platform::ParseInt(platform::Trim(socketPort))});
}

void SimpleDataSocketController::ConnectSocket() {
    if (!IsSocketInitialized() || !socket || socket->IsConnecting()) return;
    // A connected socket is not dialled again; the caller gets the UserAlreadyConneted hook as its
    // answer instead.
    if (_phase == Phase::Connected) {
        Enter(Phase::Connected);
        return Hand([this] { UserAlreadyConneted(); });
    }
    // The phase comes first, since the time-out arms only in Connecting and belongs to the new
    // attempt. The dial comes last, so that whatever it reports finds both in place.
    Enter(Phase::Connecting);
    ArmConnectionTimeout();
    Dial();
}

bool SimpleDataSocketController::IsConnected() const {
    return socket && _phase == Phase::Connected;
}

bool SimpleDataSocketController::IsConnecting() const {
    // Asks the socket and not the phase, which stays Connecting through the waits between dials as
    // well.
    return socket && socket->IsConnecting();
}

bool SimpleDataSocketController::CanProcessConnectedEvent() const {
    return _phase == Phase::Connected;
}

void SimpleDataSocketController::OnOpen(const Json&) {
    if (_phase == Phase::Connected) return Hand([this] { UserAlreadyConneted(); });
    LogLine("User Connected");
    // Ends the connecting attempt, and with it the time-out and a waiting retry. The phase changes
    // now, while the hook follows through the queue.
    Enter(Phase::Connected);
    Hand([this] { OnConnectedRoutine(); });
}

void SimpleDataSocketController::OnDisconnect(const Json& data) {
    LogLine("player disconnected " + DataText(data));
    // A lost link starts an attempt with a full set of retries. The "close" handler then finds the
    // phase already at Connecting and keeps that attempt.
    if (_phase == Phase::Connected) Enter(Phase::Connecting);
    silentSinceOnTheLinkThatEnded = socket->SilentSince();
    Hand([this] { OnDisconnectedRoutine(); });
}

void SimpleDataSocketController::OnError(const Json& data) {
    // Retry clears this flag before it dials, so each dial can report one error. While connected
    // an error only reaches the hook; while connecting it leads to a retry.
    if (_attempt->hasError) return;
    LogLine(fmt::format("[SocketIO] Error received: error {}", DataText(data)));
    if (_phase == Phase::Connected) {
        Hand([this] { OnErrorRoutine(); });
    } else {
        ScheduleRetry();
    }
    _attempt->hasError = true;
}

void SimpleDataSocketController::OnClose(const Json& data) {
    LogLine(fmt::format("[SocketIO] Close received: close {}", DataText(data)));
    if (_phase == Phase::Connected) Enter(Phase::Connecting);
    // When an "error" of the same dial has already scheduled a retry, this adds no second one.
    ScheduleRetry();
}

void SimpleDataSocketController::OnGetData(const Json& data) {
    LogLine(fmt::format("OnGetData: get_data {}", DataText(data)));
    const Json& field = data["data"];
    if (!field.IsString() || field.AsString().empty()) {
        if (shouldShowLog) Log::Warning("[SocketIO] Ignored malformed get_data response.");
        return;
    }
    Hand([this, text = field.AsString()] { OnGetDataRoutine(text); });
}

void SimpleDataSocketController::DisconnectSocket() {
    LogLine("Data socket disconnected");
    if (!socket) return;
    // Unhooked before the disconnect below, or its own events could be taken for a lost link and
    // start a retry.
    for (const char* name : kHandled) socket->Off(name);
    // Read before Enter, which would hide that the link was up. If it was not, the value of the
    // last link that ended stays.
    if (_phase == Phase::Connected) silentSinceOnTheLinkThatEnded = socket->SilentSince();
    Enter(Phase::Closed);
    socket->Disconnect();
}

Seconds SimpleDataSocketController::LinkTime() const {
    return RealtimeConnection::instance->GetChatTransport().Now();
}

bool SimpleDataSocketController::ReconnectSocket() {
    // True also means that a connection exists or is on its way, so only a missing address gives
    // false.
    if (_reconnect.IsRunning() || IsConnected() || IsConnecting()) return true;
    if (platform::IsBlank(socketIp) || platform::IsBlank(socketPort)) return false;
    // Run by the controller and not by the attempt: InitializeSocket replaces the attempt, which
    // would end this task halfway.
    _reconnect = Run(Reconnect());
    return true;
}

Task<> SimpleDataSocketController::Reconnect() {
    co_await EndOfFrame();
    if (platform::IsBlank(socketIp) || platform::IsBlank(socketPort)) co_return;
    const std::string ip = socketIp;
    const std::string port = socketPort;
    InitializeSocket(ip, port);
    // If the initialisation was refused, the phase is Closed and this does nothing.
    ConnectSocket();
}

// At once rather than a job-queue run later: our socket lives in the frame loop, and a frame that passes between the
// check and the send may be the one in which the link is found dead, which would lose a message already echoed.
void SimpleDataSocketController::EmitMessage(const std::string& eventName, const Json& object) {
    if (_phase != Phase::Connected || eventName.empty() || object.IsNull() || !socket) return;
    LogLine(eventName);
    // The whole JSON text travels as one sealed string. If sealing fails, nothing is sent, and the
    // caller gets no sign of it.
    const auto sealed = envelope ? envelope->Seal(object.Dump()) : std::nullopt;
    if (sealed && !sealed->empty()) socket->Emit(eventName, {*sealed});
}

// The attempt owns its time-out, so that a new attempt or a close ends it.
void SimpleDataSocketController::ArmConnectionTimeout() {
    // A time-out already running keeps its first deadline, so arming it again from Retry or after
    // a disconnect does not lengthen the attempt.
    if (_phase != Phase::Connecting || _attempt->connectionTimeoutRoutine.IsRunning()) return;
    const Seconds timeout = socketResponseTimeout > Seconds(0) ? socketResponseTimeout : Seconds(10);
    _attempt->connectionTimeoutRoutine = _attempt->Run(ConnectionTimeout(timeout));
}

void SimpleDataSocketController::StopConnectionTimeout() {
    _attempt->connectionTimeoutRoutine.Stop();
}

Task<> SimpleDataSocketController::ConnectionTimeout(Seconds timeout) {
    co_await WaitRealTime(timeout);
    if (_phase == Phase::Connecting) NotifyConnectFailedOnce();
}

void SimpleDataSocketController::ScheduleRetry() {
    // Outside Connecting there is nothing to retry, so a late event after a close has no effect
    // here.
    if (_phase != Phase::Connecting || _attempt->isRetryScheduled) return;
    _attempt->isRetryScheduled = true;
    // The job holds the attempt by Ref: if another phase is entered before the job runs, the retry
    // goes with the old attempt.
    Hand([this, attempt = Ref<Attempt>(_attempt.get())] {
        if (attempt) attempt->Run(Retry());
    });
}

// Each retry is started by the failure of the dial before, so a connection is tried at most kMostRetries + 1 times.
Task<> SimpleDataSocketController::Retry() {
    ArmConnectionTimeout();
    // With 3 retries, the failures of the first three dials each wait and dial again, and the
    // fourth finds the count at 3 and gives up. The three waits of 2 seconds fit into the default
    // 10, but dials that are slow to fail can let the time-out strike first.
    if (_attempt->connectingRetriesCount >= kMostRetries) {
        _attempt->isRetryScheduled = false;
        StopConnectionTimeout();
        NotifyConnectFailedOnce();
        co_return;
    }
    ++_attempt->connectingRetriesCount;
    co_await Wait(socketReconnectDelay);
    // Cleared before the dial, or the failure of that dial could not schedule the next retry.
    _attempt->isRetryScheduled = false;
    if (_phase != Phase::Connecting || !socket) co_return;
    _attempt->hasError = false;
    Dial();
}

void SimpleDataSocketController::NotifyConnectFailedOnce() {
    // The time-out and the last failed retry can both get here, and only the first of them in an
    // attempt calls the hook. The flag is set before that call, so a repeat from inside it is
    // stopped too.
    if (std::exchange(_attempt->hasConnectFailureNotified, true)) return;
    OnConnectFailedRoutine();
}

void SimpleDataSocketController::OnDisconnectedRoutine() {
    // The attempt begun by a lost link has no time-out until this runs. If the phase has moved on
    // meanwhile, arming does nothing.
    ArmConnectionTimeout();
}

// The connecting attempt's waits ended with it, so the base has nothing to do on these.
void SimpleDataSocketController::OnConnectedRoutine() {}
void SimpleDataSocketController::UserAlreadyConneted() {}
void SimpleDataSocketController::OnErrorRoutine() {}
void SimpleDataSocketController::OnGetDataRoutine(const std::string&) {}

void SimpleDataSocketController::OnConnectFailedRoutine() {
    // The phase is then Closed, so ConnectSocket alone does nothing; ReconnectSocket still works,
    // as the address is kept.
    DisconnectSocket();
}

void SimpleDataSocketController::OnDestroy() {
    if (IsSocketInitialized()) DisconnectSocket();
}

void SimpleDataSocketController::Update() {
    // DisconnectSocket leaves the socket object in place, so the phase has to tell whether it is
    // still to be pumped.
    if (socket && IsSocketInitialized()) socket->ProcessEvents();
}

// Works with the key it is given and does not touch the envelope of any controller.
std::optional<std::string> SimpleDataSocketController::Encrypt(std::string_view text, std::string_view key) {
    const auto sealer = platform::Envelope::FromKey(key);
    return sealer ? sealer->Seal(text) : std::nullopt;
}

std::optional<std::string> SimpleDataSocketController::Decrypt(std::string_view encodedStr, std::string_view key) {
    const auto opener = platform::Envelope::FromKey(key);
    return opener ? opener->Open(encodedStr) : std::nullopt;
}

}  // namespace korvel
