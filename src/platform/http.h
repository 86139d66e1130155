// Web requests.
#pragma once

#include <chrono>
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/pending.h"

namespace korvel::platform {

struct HttpRequest {
    std::string url;             // http or https; anything else fails
    std::string method = "GET";  // or "POST", with a form as the body
    std::string body{};
    std::chrono::duration<double> timeOut{};  // for the whole request; zero waits for ever
    std::vector<std::pair<std::string, std::string>> headers{};
    std::size_t maxBytes = 16 << 20;          // a longer body fails the request
    std::function<void(float)> onProgress{};  // from 0 to 1; like the callback, it may abort the request
};

struct HttpResponse {
    int status = 0;  // 0 when no server answered
    std::string body{};
    std::string error{};

    bool Ok() const { return error.empty() && status >= 200 && status < 300; }
};

inline constexpr auto kHttpTimedOut = "Request timeout";
inline constexpr auto kHttpTooLarge = "The response is too large";

class Http {
public:
    virtual ~Http() = default;
    virtual Pending Get(HttpRequest request, std::function<void(HttpResponse)> done) = 0;
};

std::unique_ptr<Http> DesktopHttp();

}  // namespace korvel::platform
