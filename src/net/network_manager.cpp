/*
 * Hands the realtime client's events to the handlers for connection, login, rooms and replies, and
 * passes outgoing requests and messages to that client. FixedUpdate lets the client deliver what
 * it has queued, and OnRealtimeEvent picks the handler by the event's type. Requests funnel
 * through Send, while private and public messages go straight to the client. What is sent on the
 * wallet's behalf also leaves a mark that outlives the scene.
 */
#include "net/network_manager.h"

#include "engine/application.h"
#include "net/account/account_manager.h"
#include "net/commands.h"
#include "platform/log.h"

namespace korvel {

void NetworkManager::Awake() {
    Log::SetEnabled(false);
    // Without an account manager both subscriptions are skipped, and the connection is started all
    // the same.
    if (const auto account = AccountManager::Instance()) {
        account->SignupCompleted.Add(*this, [this](const Account&) { OnSignupCompleted(); });
        account->CatchedLoginData.Add(*this, [this](const Account&) { OnCatchedLoginData(); });
    }
    _isNewUser = Prefs().GetInt("isNewUser") == 1;
    // Subscribed before the connection is initialized, so that its first event already finds a
    // listener.
    RealtimeConnection::instance->RealtimeEvent.Add(*this, &NetworkManager::OnRealtimeEvent);
    RealtimeConnectionInitialize();
}

// The only place where events are taken from the client. Between two scenes they wait in its queue.
void NetworkManager::FixedUpdate() {
    if (auto* client = Client()) client->ProcessEvents();
}

// The client goes on into the next scene, whose manager takes it over with an attempt of its own.
void NetworkManager::OnDestroy() {
    _attempt->StopAllTasks();
    RealtimeConnection::instance->RemoveAllListener();
}

void NetworkManager::OnRealtimeEvent(const realtime::Event& event) {
    using enum realtime::EventType;
    switch (event.type) {
        case Connection:
            return OnConnection(event.success, event.refusal);
        case ConnectionLost:
            return OnConnectionLost(event.reason);
        case ConnectionRetry:
            return OnConnectionRetry();
        case ConnectionResume:
            return OnConnectionResumed();
        case Login:
            return OnLogin(event.data);
        case LoginError:
            return OnLoginError(event);
        case Logout:
            return OnLogout();
        case ExtensionResponse:
            // A reply without its object goes on as null, which keeps it apart from one whose
            // object is empty.
            return HandleExtensionResponse(event.cmd, event.hasParams ? &event.params : nullptr);
        case RoomJoin:
            return OnRoomJoin(event.room);
        case UserEnterRoom:
            return OnRoomEnter(event.room);
        case UserExitRoom:
            // The user is dereferenced here, so this event has to carry one; the room goes on as a
            // pointer.
            return OnRoomExit(event.room, *event.user);
        case RoomVariablesUpdate:
            return OnRoomVariablesUpdate(event);
        case PrivateMessage:
            return OnPrivateMessage(event);
        case PublicMessage:
            return OnPublicMessage(*event.room);
        // The chat boxes hear a failed room join, and the buddy list the buddy events, each through
        // RealtimeConnection::RealtimeEvent, as the friend tables' screen and lobby group do.
        default:
            return;
    }
}

void NetworkManager::SendRequest(std::string_view command, DataObject data) {
    Send(command, command, std::move(data));
}

void NetworkManager::Send(std::string_view label, std::string_view command, DataObject data) {
    // Marked before the client is looked up, so a question dropped for want of one counts as
    // unanswered too.
    if (command == CmdGetPlayerCoin) *walletAsked = true;
    // The prefix follows IsConnected, but the send below asks only for a client: "giftCode" may be
    // logged as "IgnSnd_giftCode" and still be handed over.
    Log::Info("NetMan==> OnSend: {}{}", RealtimeConnection::instance->IsConnected() ? "" : "IgnSnd_", label);
    if (auto* client = Client()) client->SendExtension(command, std::move(data));
}

void NetworkManager::SendWalletRequest(std::string_view command, DataObject data) {
    *walletChangeSent = true;
    SendRequest(command, std::move(data));
}

void NetworkManager::SendPrivateMessage(std::string_view message, int recipientUserId, DataObject data) {
    if (auto* client = Client()) client->SendPrivateMessage(message, recipientUserId, std::move(data));
}

void NetworkManager::SendPublicMessage(std::string_view message, int roomId, DataObject data) {
    if (auto* client = Client()) client->SendPublicMessage(message, roomId, std::move(data));
}

std::vector<realtime::RoomPtr> NetworkManager::GetAllCurrentRooms() {
    // An empty list stands for no client as well as for no rooms.
    return Client() ? Client()->RoomList() : std::vector<realtime::RoomPtr>{};
}

void NetworkManager::SetIsGameStarting(bool isStarting) {
    // Stored before the event is raised, so a listener that asks IsGameStarting gets the new
    // value.
    _isGameStarting = isStarting;
    (*GameStartingChanged)(isStarting);
}

}  // namespace korvel
