#include "core/util/request_object.h"

#include <fmt/core.h>

namespace korvel {
namespace {

// Listens for as long as it lives. The first reply wins.
struct PendingRequest : Object {
    void OnReceivedResponse(const ResponseData& response) {
        if (!jsonData) jsonData = response.JsonData;
    }
    bool CheckTimeout(std::optional<Seconds> timeOut) const { return timeOut && Time::Now() > _startTime + *timeOut; }

    std::optional<std::string> jsonData;

private:
    Seconds _startTime = Time::Now();
};

}  // namespace

// `netManager` is used only up to the first wait, which the task reaches when it starts; its callers start it in the
// step that made it, while the manager lives.
// NOLINTNEXTLINE(cppcoreguidelines-avoid-reference-coroutine-parameters)
Task<std::string> RequestJson(INetworkManager& netManager, std::string command, std::string requestJson,
                              std::optional<Seconds> timeOut) {
    if (timeOut) timeOut = std::max(*timeOut, Seconds::zero());
    PendingRequest request;
    netManager.AddListener(command, request, [&](const ResponseData& reply) { request.OnReceivedResponse(reply); });
    netManager.SendJsonRequest(command, requestJson);
    co_await WaitUntil([&] { return request.jsonData || request.CheckTimeout(timeOut); });

    if (request.CheckTimeout(timeOut)) {
        throw TimeoutError(fmt::format("Timeout Error. No respond received for command {0}. Timeout duration was:{1:g}",
                                       command, timeOut->count()));
    }
    co_return std::move(*request.jsonData);
}

}  // namespace korvel
