// The valid frames: what the stand-in sends on each journey when nobody interferes.
#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "dice.h"
#include "journeys.h"

namespace korvel::fuzz {

struct Sample {
    realtime::DataObject frame;
    const Journey* journey = nullptr;
    Seconds time{};
    std::string scene;  // that read it
};

// A kind of frame in a scene that reads it, such as "playCard in GamePlay".
std::string PlaceOf(const std::string& kind, std::string_view scene);

struct Traffic {
    // Of the journeys named, or of all when none is.
    static Traffic Record(const std::set<std::string>& journeys = {});

    // Those that the client has a route for, and that are not among `kinds`.
    std::set<std::string> RoutesMissingFrom(const std::set<std::string>& kinds) const;
    // Of each kind in each scene alike often, so that a rare reply is tried as often as a card, and wherever it comes.
    const Sample& Pick(Dice& dice) const;
    std::set<std::string> Places() const;

    std::map<std::string, std::vector<Sample>> samplesByKind;
    std::map<const Journey*, Seconds> lengths;
    std::set<std::string> routes;
};

}  // namespace korvel::fuzz
