/*
 * Bridges a callback to a coroutine: the handler fills a local in the task's frame, and the wait
 * ends once that holds an answer.
 */
#include "engine/download.h"

#include "engine/application.h"

namespace korvel {

Task<platform::HttpResponse> Download(platform::HttpRequest request) {
    std::optional<platform::HttpResponse> response;
    const platform::Pending call =
        Platform().http->Get(std::move(request), [&](platform::HttpResponse answer) { response = std::move(answer); });
    co_await WaitUntil([&] { return response.has_value(); });
    co_return std::move(*response);
}

}  // namespace korvel
