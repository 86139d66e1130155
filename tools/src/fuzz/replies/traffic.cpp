#include "traffic.h"

#include <fmt/core.h>

#include "mutator.h"
#include "net/reply_routes.h"

namespace korvel::fuzz {

Traffic Traffic::Record(const std::set<std::string>& journeys) {
    Traffic traffic;
    for (const Journey& journey : Journeys()) {
        if (!journeys.empty() && !journeys.contains(std::string(journey.name))) continue;
        SmallGame game;
        game.Wire().tamper = [&](const DataObject& frame) {
            const std::string kind = KindOf(frame);
            if (!kind.empty()) traffic.samplesByKind[kind].push_back({frame, &journey, game.Network().Now()});
            return true;
        };
        try {
            journey.play(game);
        } catch (const std::exception& error) {
            throw std::runtime_error(fmt::format("the journey \"{}\" fails as it is: {}", journey.name, error.what()));
        }
        traffic.lengths[&journey] = game.Network().Now();

        for (const ReplyRoute& route : Routes::joined->replies) traffic.routes.emplace(route.command);
        for (const MessageRoute& route : Routes::joined->privateMessages) {
            traffic.routes.insert(fmt::format("private/{}", route.kind));
        }
    }
    return traffic;
}

std::set<std::string> Traffic::RoutesMissingFrom(const std::set<std::string>& kinds) const {
    std::set<std::string> missing = routes;
    for (const std::string& kind : kinds) {
        missing.erase(kind);
        missing.erase(kind.substr(0, kind.find('/')));
    }
    return missing;
}

}  // namespace korvel::fuzz
