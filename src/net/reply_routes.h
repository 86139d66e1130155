// Tables that say which routine takes which reply of the server.
//
// Each feature lists its own in its folder, and app/routes.cpp joins them:
//
//     ReplyRoutes TableReplyRoutes() {
//         return {
//             {"finishRound", &NetworkManager::HandleFinishRoundResponse},
//             {CmdFindMatchError, [](const DataObject&) { ... }, Overlay::HideFirst},
//         };
//     }
#pragma once

#include <concepts>
#include <functional>
#include <string_view>
#include <vector>

#include "engine/per_run.h"
#include "net/commands.h"
#include "realtime/event.h"

namespace korvel {

class NetworkManager;
using realtime::DataArray;
using realtime::DataObject;

// What a reply does to the waiting overlay.
enum class Overlay { Keep, HideFirst, HideAfter };

// What a routine makes of a reply that came without its object. The overlay does its part either way.
enum class Missing { ReadAsEmpty, Ignore };

struct ReplyRoute {
    using Routine = std::function<void(NetworkManager&, const DataObject&)>;

    ReplyRoute(std::string_view command, Routine routine, Overlay overlay = Overlay::Keep,
               Missing missing = Missing::ReadAsEmpty)
        : command(command), routine(std::move(routine)), overlay(overlay), missing(missing) {}

    template <std::invocable<const DataObject&> Plain>
    ReplyRoute(std::string_view command, Plain plain, Overlay overlay = Overlay::Keep,
               Missing missing = Missing::ReadAsEmpty)
        : ReplyRoute(command, [plain](NetworkManager&, const DataObject& reply) { plain(reply); }, overlay, missing) {}

    std::string_view command;
    Routine routine;
    Overlay overlay;
    Missing missing;
};

// Several features may list one command; their routines run in the order of joining.
using ReplyRoutes = std::vector<ReplyRoute>;

// The same routes, each of which ignores a reply that came without its object.
inline ReplyRoutes IgnoringMissing(ReplyRoutes routes) {
    for (ReplyRoute& route : routes) route.missing = Missing::Ignore;
    return routes;
}

// Takes the private messages of one kind ("sendEmoji") that carry data and reach a live table that is not silent.
// Whether the message is for this table's room, and whether its sender matters, is for the routine to judge.
struct MessageRoute {
    std::string_view kind;
    std::function<void(const realtime::Event&)> routine;
};

using MessageRoutes = std::vector<MessageRoute>;

struct Routes {
    ReplyRoutes replies;
    MessageRoutes privateMessages;
    // Whether a table's chat box on screen hears its room's public messages; only without one are they counted unseen.
    std::function<bool()> tableChatOnScreen;

    static inline PerRun<Routes> joined;

    void Join(const ReplyRoutes& more) { replies.insert(replies.end(), more.begin(), more.end()); }
    void Join(const MessageRoutes& more) { privateMessages.insert(privateMessages.end(), more.begin(), more.end()); }
};

}  // namespace korvel
