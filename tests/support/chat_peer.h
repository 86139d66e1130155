// Another player on the chat socket, written from the protocol rather than from the client's chat boxes: a socket.io
// client that seals its events, names its player, keeps its list as the server tells it, and reconnects after a cut.
#pragma once

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "platform/envelope.h"
#include "platform/socket_io_client.h"
#include "realtime/data_object.h"
#include "standin/catalogue.h"
#include "standin/peer.h"

namespace korvel {

class ChatPeer {
public:
    // `player` is logged in to the game server, which the chat server asks about.
    ChatPeer(platform::Transport& transport, int chatPort, int playerId, std::string name)
        : _client(transport), _port(chatPort), _playerId(playerId), _name(std::move(name)) {
        const auto settings = realtime::DataObject::FromJson(standin::ReadDataFile("server.json"));
        _envelope = platform::Envelope::FromKey(settings.GetString("chatEnvelopeKey"));
        _scrambler = platform::Scrambler::FromKey(settings.GetString("chatScrambleKey"));
        _client.On("open", [this](const platform::Json&) { Emit("get_user_details", Details()); });
        _client.On("close", [this](const platform::Json&) {
            ++cuts;
            _hasHistory = false;
            // What went out on the link that died may have arrived or not: the next history of its room tells.
            for (auto& said : std::exchange(_unconfirmed, {})) _unsettled.push_back(std::move(said));
        });
        _client.On("get_data", [this](const platform::Json& data) { OnData(data["data"].AsString()); });
    }

    void Connect() { _client.Connect({.host = "127.0.0.1", .port = _port}); }
    // Reconnects by itself once the link is gone; what is said meanwhile waits.
    void Pump() {
        _client.ProcessEvents();
        if (!_client.IsConnected() && !_client.IsConnecting()) Connect();
    }
    bool IsReady() const { return _client.IsConnected() && _hasHistory; }

    void Join(const std::string& room) {
        _rooms.push_back(room);
        if (_client.IsConnected()) Emit("join_chat_room", {{"room_name", room}});
    }

    // Kept in the list at once: the server echoes nobody's own message.
    void Say(const std::string& room, const std::string& text) {
        if (!IsReady()) return void(_waiting.push_back({room, text}));
        Emit("send_chat_message",
             {{"msg_content", _scrambler->Scramble(text)}, {"room_name", room}, {"message", text}});
        lists[room].push_back(_name + ": " + text);
        _unconfirmed.push_back({room, text});
    }

    void Emit(const std::string& event, platform::Json::Object object) {
        _client.Emit(event, {*_envelope->Seal(platform::Json(std::move(object)).Dump())});
    }
    // As it is, sealed or not.
    void EmitRaw(const std::string& event, const std::string& argument) { _client.Emit(event, {argument}); }

    // "sender: text", by room, as a screen would show them.
    std::map<std::string, std::vector<std::string>> lists;
    std::vector<platform::Json> notices;
    int cuts = 0;

private:
    platform::Json::Object Details() const {
        return {{"user_name_v2", _scrambler->Scramble(_name)},
                {"user_id", std::to_string(_playerId)},
                {"user_name", _name},
                {"user_avatar_id", 3},
                {"user_level", 4}};
    }

    std::string Line(const platform::Json& message) const {
        return _scrambler->Unscramble(message["sender_details"]["user_name_v2"].AsString()) + ": " +
               _scrambler->Unscramble(message["msg_content"].AsString());
    }

    void Reload(const std::string& room, const platform::Json& history) {
        auto& list = lists[room];
        list.clear();
        for (const auto& message : history.AsArray()) list.push_back(Line(message));
    }

    // Of what went out on a link that died, what the room's history, come on a later link, lacks; those of the room
    // are settled. Only that history tells: the public one follows the announcement, a table's the join. One sent on
    // the link that is up may not be in a history yet, as a table's history answers the join that went before it.
    std::vector<std::pair<std::string, std::string>> Unheard(const std::string& room) {
        std::vector<std::pair<std::string, std::string>> lost;
        std::erase_if(_unsettled, [&](auto& said) {
            if (said.first != room) return false;
            if (std::ranges::find(lists[room], _name + ": " + said.second) == lists[room].end()) {
                lost.push_back(std::move(said));
            }
            return true;
        });
        return lost;
    }

    void OnData(const std::string& sealed) {
        const platform::Json notice = platform::Json::Parse(*_envelope->Open(sealed));
        notices.push_back(notice);
        const std::string& type = notice["type"].AsString();
        if (type == "get_privious_public_chats") {
            Reload(kPublic, notice["public_chats"]);
            _hasHistory = true;
            const auto lost = Unheard(kPublic);
            _waiting.insert(_waiting.begin(), lost.begin(), lost.end());
            for (const auto& room : _rooms) Emit("join_chat_room", {{"room_name", room}});
            for (auto waiting = std::exchange(_waiting, {}); const auto& [room, text] : waiting) Say(room, text);
        } else if (type == "get_privious_private_chats") {
            const std::string& room = notice["room_name"].AsString();
            Reload(room, notice["private_chats"]);
            for (const auto& [_, text] : Unheard(room)) Say(room, text);
        } else if (type == "get_other_user_chat") {
            lists[notice["room_name"].AsString()].push_back(Line(notice["chat_message_object"]));
        } else if (type == "request_user_details") {
            Emit("recover_user_details", Details());
        }
    }

public:
    static constexpr char kPublic[] = "public";

private:
    platform::SocketIoClient _client;
    int _port;
    int _playerId;
    std::string _name;
    std::optional<platform::Envelope> _envelope;
    std::optional<platform::Scrambler> _scrambler;
    std::vector<std::string> _rooms;
    // Said: on the link that is up; on one that died, until a history tells.
    std::deque<std::pair<std::string, std::string>> _waiting, _unconfirmed, _unsettled;
    bool _hasHistory = false;
};

}  // namespace korvel
