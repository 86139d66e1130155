#include "social/chat/simple_data_socket_controller.h"

#include <fmt/format.h>

#include "core/util/job_queue.h"
#include "net/connection/realtime_connection.h"
#include "net/connection/server_config.h"
#include "platform/log.h"
#include "platform/text.h"

namespace korvel {

using platform::Json;

namespace {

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
    queue->AddJob([self = Ref<SimpleDataSocketController>(this), routine = std::move(routine)] {
        if (self) routine();
    });
}

void SimpleDataSocketController::InitializeSocket(const std::string& ip, const std::string& port) {
    if (isSocketInitialized) DisconnectSocket();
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
    hasConnectFailureNotified = false;
    socket->On("open", [this](const Json& data) { OnOpen(data); });
    socket->On("disconnect", [this](const Json& data) { OnDisconnect(data); });
    socket->On("error", [this](const Json& data) { OnError(data); });
    socket->On("close", [this](const Json& data) { OnClose(data); });
    socket->On("get_data", [this](const Json& data) { OnGetData(data); });
    isSocketInitialized = true;
}

void SimpleDataSocketController::Dial() {
    socket->Connect({.host = socketIp, .port = *platform::ParseInt(platform::Trim(socketPort))});
}

void SimpleDataSocketController::ConnectSocket() {
    if (!isSocketInitialized || !socket || socket->IsConnecting()) return;
    hasError = false;
    isCloseManually = false;
    hasConnectFailureNotified = false;
    if (isSocketConnected) return OnOpen(Json());
    connectingRetriesCount = 0;
    ArmConnectionTimeout();
    Dial();
}

bool SimpleDataSocketController::IsConnected() const {
    return socket && isSocketConnected;
}

bool SimpleDataSocketController::IsConnecting() const {
    return socket && socket->IsConnecting();
}

bool SimpleDataSocketController::CanProcessConnectedEvent() const {
    return isSocketInitialized && !isCloseManually && isSocketConnected;
}

void SimpleDataSocketController::OnOpen(const Json&) {
    if (isSocketConnected) return Hand([this] { UserAlreadyConneted(); });
    LogLine("User Connected");
    isSocketConnected = true;
    isCloseManually = false;
    hasError = false;
    connectingRetriesCount = 0;
    isRetryScheduled = false;
    hasConnectFailureNotified = false;
    Hand([this] { OnConnectedRoutine(); });
}

void SimpleDataSocketController::OnDisconnect(const Json& data) {
    LogLine("player disconnected " + DataText(data));
    isSocketConnected = false;
    silentSinceOnTheLinkThatEnded = socket->SilentSince();
    Hand([this] { OnDisconnectedRoutine(); });
}

void SimpleDataSocketController::OnError(const Json& data) {
    if (hasError) return;
    LogLine(fmt::format("[SocketIO] Error received: error {}", DataText(data)));
    if (isSocketConnected) {
        Hand([this] { OnErrorRoutine(); });
    } else if (!isCloseManually) {
        ScheduleRetry();
    }
    hasError = true;
}

void SimpleDataSocketController::OnClose(const Json& data) {
    LogLine(fmt::format("[SocketIO] Close received: close {}", DataText(data)));
    isSocketConnected = false;
    if (!isCloseManually) ScheduleRetry();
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
    for (const char* name : kHandled) socket->Off(name);
    isCloseManually = true;
    isRetryScheduled = false;
    isReconnectScheduled = false;
    StopConnectionTimeout();
    if (isSocketConnected) silentSinceOnTheLinkThatEnded = socket->SilentSince();
    isSocketConnected = false;
    socket->Disconnect();
    isSocketInitialized = false;
}

Seconds SimpleDataSocketController::LinkTime() const {
    return RealtimeConnection::instance->GetChatTransport().Now();
}

bool SimpleDataSocketController::ReconnectSocket() {
    if (isReconnectScheduled || IsConnected() || IsConnecting()) return true;
    if (platform::IsBlank(socketIp) || platform::IsBlank(socketPort)) return false;
    isReconnectScheduled = true;
    Run(Reconnect());
    return true;
}

Task<> SimpleDataSocketController::Reconnect() {
    co_await EndOfFrame();
    isReconnectScheduled = false;
    if (platform::IsBlank(socketIp) || platform::IsBlank(socketPort)) co_return;
    const std::string ip = socketIp;
    const std::string port = socketPort;
    InitializeSocket(ip, port);
    ConnectSocket();
}

// At once rather than a job-queue run later: our socket lives in the frame loop, and a frame that passes between the
// check and the send may be the one in which the link is found dead, which would lose a message already echoed.
void SimpleDataSocketController::EmitMessage(const std::string& eventName, const Json& object) {
    if (!isSocketInitialized || !isSocketConnected || eventName.empty() || object.IsNull() || !socket) return;
    LogLine(eventName);
    const auto sealed = envelope ? envelope->Seal(object.Dump()) : std::nullopt;
    if (sealed && !sealed->empty()) socket->Emit(eventName, {*sealed});
}

void SimpleDataSocketController::ArmConnectionTimeout() {
    if (connectionTimeoutRoutine.IsRunning() || isCloseManually || !isSocketInitialized || isSocketConnected) return;
    const Seconds timeout = socketResponseTimeout > Seconds(0) ? socketResponseTimeout : Seconds(10);
    connectionTimeoutRoutine = Run(ConnectionTimeout(timeout));
}

void SimpleDataSocketController::StopConnectionTimeout() {
    connectionTimeoutRoutine.Stop();
    connectionTimeoutRoutine = {};
}

Task<> SimpleDataSocketController::ConnectionTimeout(Seconds timeout) {
    co_await WaitRealTime(timeout);
    connectionTimeoutRoutine = {};
    if (!isCloseManually && isSocketInitialized && !isSocketConnected) NotifyConnectFailedOnce();
}

void SimpleDataSocketController::ScheduleRetry() {
    if (isRetryScheduled || isCloseManually || !isSocketInitialized) return;
    isRetryScheduled = true;
    Hand([this] { Run(Retry()); });
}

Task<> SimpleDataSocketController::Retry() {
    ArmConnectionTimeout();
    if (connectingRetriesCount >= kMostRetries) {
        isRetryScheduled = false;
        isSocketConnected = false;
        StopConnectionTimeout();
        NotifyConnectFailedOnce();
        co_return;
    }
    ++connectingRetriesCount;
    co_await Wait(socketReconnectDelay);
    isRetryScheduled = false;
    if (isCloseManually || !isSocketInitialized || isSocketConnected || !socket) co_return;
    hasError = false;
    Dial();
}

void SimpleDataSocketController::NotifyConnectFailedOnce() {
    if (hasConnectFailureNotified) return;
    hasConnectFailureNotified = true;
    OnConnectFailedRoutine();
}

void SimpleDataSocketController::OnConnectedRoutine() {
    if (!CanProcessConnectedEvent()) return;
    StopConnectionTimeout();
}

// The base's own steps: the chat layer's override of the connected hook would tell its listeners a second time.
void SimpleDataSocketController::UserAlreadyConneted() {
    SimpleDataSocketController::OnConnectedRoutine();
}

void SimpleDataSocketController::OnDisconnectedRoutine() {
    ArmConnectionTimeout();
}

void SimpleDataSocketController::OnErrorRoutine() {}
void SimpleDataSocketController::OnGetDataRoutine(const std::string&) {}

void SimpleDataSocketController::OnConnectFailedRoutine() {
    DisconnectSocket();
}

void SimpleDataSocketController::OnDestroy() {
    if (isSocketInitialized) DisconnectSocket();
}

void SimpleDataSocketController::Update() {
    if (socket && isSocketInitialized) socket->ProcessEvents();
}

std::optional<std::string> SimpleDataSocketController::Encrypt(std::string_view text, std::string_view key) {
    const auto sealer = platform::Envelope::FromKey(key);
    return sealer ? sealer->Seal(text) : std::nullopt;
}

std::optional<std::string> SimpleDataSocketController::Decrypt(std::string_view encodedStr, std::string_view key) {
    const auto opener = platform::Envelope::FromKey(key);
    return opener ? opener->Open(encodedStr) : std::nullopt;
}

}  // namespace korvel
