// Web addresses.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace korvel::platform {

// Whether this is an absolute http or https address with a host.
bool IsWebUrl(std::string_view url);

// The normal form of a web address ("HTTPS://Example.org" gives "https://example.org/"); none for anything else.
std::optional<std::string> NormalizeWebUrl(std::string_view url);

// The origin of an http or https address with a host, as "scheme://host:port"; empty for any other address.
std::string WebOrigin(std::string_view url);

// Whether a host name ("localhost", "127.0.0.1", "::1") is this machine's loopback.
bool IsLoopbackHost(std::string_view host);

// Percent-encodes a text so that it stays one value of a query.
std::string EscapeUrlValue(std::string_view value);

}  // namespace korvel::platform
