/*
 * Translates between chat operations and the socket's sealed events, in both directions. Outgoing
 * calls fill a ChatDataObject, which Emit turns into JSON with the scrambler before the base seals
 * and sends it. Incoming envelopes are opened and parsed, and reach listeners through
 * NotifyListeners, the same path that carries the connection's own notices. The overridden hooks
 * raise their notice first and then call the base, so listeners act before the base does.
 */
#include "social/chat/data_socket_controller.h"

#include <algorithm>
#include <utility>

#include "platform/log.h"

namespace korvel {

using platform::Json;
using Type = ChatDataObject::ServerResponseType;

// Without a scrambler nothing is sent, and the caller is not told. Fields a caller leaves out of
// the data keep their defaults.
void DataSocketController::Emit(const std::string& eventName, const ChatDataObject& data) {
    if (const auto* scrambler = GetScrambler()) EmitMessage(eventName, data.ToJsonObject(*scrambler));
}

void DataSocketController::GetUserDetails(const std::string& userID, const std::string& userName, int userAvatarID,
                                          int userLevel) {
    Emit("get_user_details",
         {.UserId = userID, .UserName = userName, .UserAvatarId = userAvatarID, .UserLevel = userLevel});
}

void DataSocketController::RecoverUserDetails(const std::string& userID, const std::string& userName, int userAvatarID,
                                              int userLevel) {
    Emit("recover_user_details",
         {.UserId = userID, .UserName = userName, .UserAvatarId = userAvatarID, .UserLevel = userLevel});
}

void DataSocketController::SendChatMessage(const std::string& roomName, const std::string& message) {
    Emit("send_chat_message", {.RoomName = roomName, .Message = message});
}

void DataSocketController::JoinChatRoom(const std::string& roomName) {
    Emit("join_chat_room", {.RoomName = roomName});
}

void DataSocketController::LeaveChatRoom(const std::string& roomName) {
    Emit("leave_chat_room", {.RoomName = roomName});
}

// Built by hand rather than through Emit, so it needs no scrambler; EmitMessage still seals it.
void DataSocketController::RemoveChatRoom(const std::string& roomName) {
    EmitMessage("remove_chat_room", Json::Object{{"room_name", roomName}});
}

std::string DataSocketController::Unscramble(std::string_view text) const {
    const auto* scrambler = GetScrambler();
    return scrambler ? scrambler->Unscramble(text) : std::string();
}

DataSocketController::NoticeType DataSocketController::TypeOf(const Json& notice) {
    using enum NoticeType;
    // These texts are matched letter for letter, "privious" included: a corrected spelling here
    // would turn those notices into Other.
    static constexpr std::pair<std::string_view, NoticeType> kNames[] = {
        {"connected", Connected},
        {"error", Error},
        {"connect_failed", Connect_failed},
        {"server_not_respond", Server_not_respond},
        {"request_user_details", Request_user_details},
        {"get_privious_public_chats", Get_privious_public_chats},
        {"get_privious_private_chats", Get_privious_private_chats},
        {"get_other_user_chat", Get_other_user_chat},
    };
    const Json& type = notice["type"];
    if (!type.IsString()) return Other;
    const auto named =
        std::ranges::find(kNames, std::string_view(type.AsString()), &std::pair<std::string_view, NoticeType>::first);
    // An unknown name is no failure: it becomes Other, and the notice is still raised with its
    // body.
    return named == std::end(kNames) ? Other : named->second;
}

void DataSocketController::NotifyListeners(const Json& notice) {
    // The notice refers to the caller's JSON rather than holding a copy, so a listener that needs
    // the body later has to copy it.
    if (!notice.IsNull()) onSimpleDataSocketGetData({TypeOf(notice), notice});
}

void DataSocketController::Notify(Type type) {
    NotifyListeners(Json::Object{{"type", NameOf(type)}});
}

void DataSocketController::OnConnectedRoutine() {
    // The hook runs a queue turn after the socket opened, and the link may be gone by then. If
    // open and close come in one pump, the phase is already Connecting here, and no "connected" is
    // raised.
    if (!CanProcessConnectedEvent()) return;
    Notify(Type::Connected);
    SimpleDataSocketController::OnConnectedRoutine();
}

void DataSocketController::UserAlreadyConneted() {
    if (!CanProcessConnectedEvent()) return;
    Notify(Type::Connected);
    SimpleDataSocketController::UserAlreadyConneted();
}

void DataSocketController::OnErrorRoutine() {
    Notify(Type::Error);
    SimpleDataSocketController::OnErrorRoutine();
}

void DataSocketController::OnConnectFailedRoutine() {
    // Raised before the base closes the socket, so listeners hear of the failure while the phase
    // is not yet Closed.
    Notify(Type::Connect_failed);
    SimpleDataSocketController::OnConnectFailedRoutine();
}

void DataSocketController::OnGetDataRoutine(const std::string& responseData) {
    const auto* envelope = GetEnvelope();
    const auto text = envelope ? envelope->Open(responseData) : std::nullopt;
    // A missing envelope and a text that does not open end alike, in one "error" notice.
    if (!text) return Notify(Type::Error);
    Json notice;
    try {
        notice = Json::Parse(*text);
    } catch (const platform::JsonError& error) {
        Log::Warning("[Chat] Ignored malformed server response: {}", error.what());
        return Notify(Type::Error);
    }
    // Readable JSON without a "type" is dropped without an "error" notice, unlike text that does
    // not parse.
    if (!notice.IsObject() || !notice.Contains("type")) {
        if (shouldShowLog) Log::Warning("[Chat] Ignored server response without a message type.");
        return;
    }
    LogLine("OnGetData: " + notice.Dump());
    NotifyListeners(notice);
    SimpleDataSocketController::OnGetDataRoutine(responseData);
}

}  // namespace korvel
