/*
 * Plays the journeys undisturbed and keeps the frames that have a kind, with the journey, time and
 * scene of each. Pick draws from these samples, while Places and RoutesMissingFrom give the
 * measure for what has been covered. Samples and lengths point at the journeys of Journeys(),
 * which must stay in place as long as the Traffic is used.
 */
#include "traffic.h"

#include <fmt/core.h>

#include "chat_frames.h"
#include "engine/scenes.h"
#include "mutator.h"
#include "net/reply_routes.h"

namespace korvel::fuzz {

namespace {

// What the chat server tells the client, which reads them by their "type" rather than by a route.
constexpr const char* kChatNotices[] = {"chat/request_user_details", "chat/get_privious_public_chats",
                                        "chat/get_privious_private_chats", "chat/get_other_user_chat"};

}  // namespace

std::string PlaceOf(const std::string& kind, std::string_view scene) {
    return fmt::format("{} in {}", kind, scene);
}

Traffic Traffic::Record(const std::set<std::string>& journeys) {
    Traffic traffic;
    for (const Journey& journey : Journeys()) {
        if (!journeys.empty() && !journeys.contains(std::string(journey.name))) continue;
        SmallGame game;
        TapBoth(game, [&](const DataObject& frame) {
            const std::string kind = KindOf(frame);
            if (!kind.empty()) {
                traffic.samplesByKind[kind].push_back(
                    {frame, &journey, game.Network().Now(), std::string(Scenes().ActiveName())});
            }
            // True lets the frame go on to the client.
            return true;
        });
        // A journey that fails without any mischief would make its trials meaningless, so
        // recording stops and names it.
        try {
            journey.play(game);
        } catch (const std::exception& error) {
            throw std::runtime_error(fmt::format("the journey \"{}\" fails as it is: {}", journey.name, error.what()));
        }
        traffic.lengths[&journey] = game.Network().Now();

        // Read while the game of this journey still exists; the set absorbs routes that several
        // journeys share.
        for (const ReplyRoute& route : Routes::joined->replies) traffic.routes.emplace(route.command);
        for (const MessageRoute& route : Routes::joined->privateMessages) {
            traffic.routes.insert(fmt::format("private/{}", route.kind));
        }
        traffic.routes.insert(std::begin(kChatNotices), std::end(kChatNotices));
    }
    return traffic;
}

const Sample& Traffic::Pick(Dice& dice) const {
    // Draws the kind, then the scene, then the sample. With 98 samples in one scene and 2 in
    // another, each scene still gets half the picks.
    const std::vector<Sample>& samples = dice.Pick(samplesByKind).second;
    std::set<std::string_view> scenes;
    for (const Sample& sample : samples) scenes.insert(sample.scene);
    const std::string_view scene = dice.Pick(scenes);
    std::vector<const Sample*> there;
    for (const Sample& sample : samples) {
        if (sample.scene == scene) there.push_back(&sample);
    }
    return *dice.Pick(there);
}

std::set<std::string> Traffic::Places() const {
    std::set<std::string> places;
    for (const auto& [kind, samples] : samplesByKind) {
        for (const Sample& sample : samples) places.insert(PlaceOf(kind, sample.scene));
    }
    return places;
}

std::set<std::string> Traffic::RoutesMissingFrom(const std::set<std::string>& kinds) const {
    std::set<std::string> missing = routes;
    for (const std::string& kind : kinds) {
        missing.erase(kind);
        // "findMatch/joinRoom" also covers the route "findMatch". Without a slash the whole kind
        // is erased again, which does nothing.
        missing.erase(kind.substr(0, kind.find('/')));
    }
    return missing;
}

}  // namespace korvel::fuzz
