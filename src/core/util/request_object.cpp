#include "core/util/request_object.h"

#include <fmt/core.h>

namespace korvel {

Task<std::string> RequestJson(INetworkManager& netManager, std::string command, std::string requestJson,
                              std::optional<Seconds> timeOut) {
    if (timeOut) timeOut = std::max(*timeOut, Seconds::zero());
    const auto timedOut = [&, start = Time::Now()] { return timeOut && Time::Now() > start + *timeOut; };

    std::optional<std::string> reply;
    Object listening;
    netManager.AddListener(command, listening, [&](const ResponseData& response) {
        if (!reply) reply = response.JsonData;
    });
    netManager.SendJsonRequest(command, requestJson);
    co_await WaitUntil([&] { return reply || timedOut(); });

    if (timedOut()) {
        throw TimeoutError(fmt::format("Timeout Error. No respond received for command {0}. Timeout duration was:{1:g}",
                                       command, timeOut->count()));
    }
    co_return std::move(*reply);
}

}  // namespace korvel
