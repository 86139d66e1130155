/*
 * Answers the "customerSupport" command: it stores a player's request, lists the latest ones, or
 * gives the prepared questions. One Desk, shared with the command's handler, keeps the requests in
 * memory by player. Add stores a request with an empty answer and starts a timer that fills it in
 * later, so a client sees the answer only when it asks for the list again.
 */
#include "standin/support.h"

#include <map>
#include <memory>
#include <vector>

#include "platform/text.h"
#include "standin/catalogue.h"
#include "standin/server.h"

namespace korvel::standin {
namespace {

constexpr char kReply[] = "customerSupportResponse";
constexpr std::size_t kLongestText = 1000;
// Long enough to look like somebody read it.
constexpr Seconds kAnswerDelay = 5s;

struct SupportRequest {
    std::int64_t time = 0;  // unix seconds
    int type = 0;
    std::string text, answer;
};

// One character from U+0600 to U+06FF is enough, so an English text with a single Persian word
// gets the Persian answer.
bool IsPersian(std::string_view text) {
    for (const char32_t c : platform::ToCodePoints(text)) {
        if (c >= 0x0600 && c <= 0x06FF) return true;
    }
    return false;
}

class Desk {
public:
    explicit Desk(Server& server)
        : _server(server), _answers(DataObject::FromJson(ReadDataFile("support.json", server.WebAddress()))) {}

    DataObject Add(PlayerId player, const std::string& payload) {
        DataObject request;
        try {
            request = DataObject::FromJson(payload);
        } catch (const std::exception&) {
            // Text that does not parse as JSON has no type to give back, so 0 stands in for it.
            return {{"addResult", 0}, {"type", 0}};
        }
        const int type = request.Contains("type") ? request.GetInt("type") : 0;
        const std::string text = request.Contains("text") ? request.GetString("text") : "";
        if (platform::IsBlank(text) || platform::Length(text) > kLongestText) return {{"addResult", 0}, {"type", type}};

        auto& requests = _requests[player];
        requests.push_back({.time = _server.UnixTime(), .type = type, .text = text});
        // The timer finds the request by index, because a later push_back may move the vector's
        // elements. Requests are only ever appended, so the index stays right.
        const std::size_t index = requests.size() - 1;
        const std::string answer = _answers.GetString(IsPersian(text) ? "answerFa" : "answerEn");
        // The timer has to be kept, since destroying it would cancel the answer.
        _timers.push_back(_server.After(
            kAnswerDelay, [this, player, index, answer] { _requests[player].at(index).answer = answer; }));
        return {{"addResult", 1}, {"type", type}};
    }

    DataObject Latest(PlayerId player, int count) const {
        DataArray rows;
        const auto found = _requests.find(player);
        if (found != _requests.end()) {
            const auto& requests = found->second;
            // Walks backwards, so the newest request comes first. A count of 0 gives an empty
            // list.
            for (auto it = requests.rbegin(); it != requests.rend() && std::ssize(rows) < count; ++it) {
                rows.emplace_back(
                    DataObject{{"time", it->time}, {"type", it->type}, {"text", it->text}, {"answer", it->answer}});
            }
        }
        return {{"selectResponse", realtime::Value(std::move(rows)).ToJson()}};
    }

    DataObject Questions(const std::string& language) const {
        return {{"otherData", _answers.Get(language == "en" ? "questionsEn" : "questionsFa").ToJson()}};
    }

private:
    Server& _server;
    DataObject _answers;
    std::map<PlayerId, std::vector<SupportRequest>> _requests;
    std::vector<Timer> _timers;
};

// Without a number, as for "abc", it is 10. Others are brought into range: "200" gives 50 and "-3"
// gives 0.
int Count(const DataObject& params) {
    if (!params.Contains("data")) return 10;
    try {
        return std::clamp(std::stoi(params.GetString("data")), 0, 50);
    } catch (const std::exception&) {
        return 10;
    }
}

}  // namespace

void ServeSupport(Server& server) {
    auto desk = std::make_shared<Desk>(server);
    server.On("customerSupport", [&server, desk](const Request& request) {
        const DataObject& params = request.params;
        DataObject reply;
        if (params.Contains("supportRequest")) {
            reply = desk->Add(request.player, params.GetString("supportRequest"));
        } else if (params.Contains("getLastRequests")) {
            reply = desk->Latest(request.player, Count(params));
        } else if (params.Contains("otherData")) {
            reply = desk->Questions(params.GetString("otherData"));
        } else {
            return;
        }
        // The reply goes out under a command of its own, not the request's.
        server.Send(request.player, kReply, std::move(reply));
    });
}

}  // namespace korvel::standin
