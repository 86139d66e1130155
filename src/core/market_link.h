// The stores that sell the game, and its page in each.
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "platform/record.h"

namespace korvel {

// Requests carry its number; only the table of links and the analytics use the names.
KORVEL_NAMED_ENUM(Market, GooglePlay, CafeBazaar, Myket, AppleStore)

class MarketLink {
public:
    // The built-in links.
    MarketLink();
    // A JSON object of market names and links. An empty text gives no links, a malformed one the built-in links.
    explicit MarketLink(std::string_view marketLinks);

    // Empty for a market without a link.
    std::string GetLink(Market market) const;

private:
    std::map<std::string, std::string> _marketLinks;
};

}  // namespace korvel
