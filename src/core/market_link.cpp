/*
 * Keeps one link for each market name, either built in or read from JSON, and looks them up by the
 * enumerator's name.
 */
#include "core/market_link.h"

#include "platform/log.h"
#include "platform/record.h"

namespace korvel {

MarketLink::MarketLink() {
    for (const auto& market : EnumeratorsOf(Market{})) {
        const std::string name(market.name);
        _marketLinks[name] = "https://korvel.example/get/" + name;
    }
}

MarketLink::MarketLink(std::string_view marketLinks) {
    if (marketLinks.empty()) return;
    try {
        // Replaces the whole map, so a market that the JSON leaves out has no link and does not
        // fall back to the built-in one.
        _marketLinks = platform::FromJson<decltype(_marketLinks)>(marketLinks);
    } catch (const platform::JsonError& error) {
        Log::Warning("Using the built-in store links: {}", error.what());
        *this = MarketLink();
    }
}

std::string MarketLink::GetLink(Market market) const {
    const auto found = _marketLinks.find(platform::EnumName(market));
    return found == _marketLinks.end() ? "" : found->second;
}

}  // namespace korvel
