// The figures of the social screens' long lists, on the whole client and virtual time, drawn in every frame. The
// stand-in and the driver run in this process, and count too, but not in the frames' times.

#include <optional>
#include <stdexcept>

#include <fmt/core.h>

#include "bench/figures.h"
#include "bench/gauges.h"
#include "bench/scrolling.h"
#include "core/scene_names.h"
#include "engine/quick/stage.h"
#include "engine/virtual_list.h"
#include "social/chat/chat_drawer.h"
#include "social/chat/chat_list.h"
#include "support/chat_peer.h"
#include "support/journeys.h"

namespace korvel::bench {
namespace {

constexpr int kFriends = 500, kMessages = 1000;

// Names as long as players choose them, in both scripts.
std::string NameOf(int index) {
    return index % 2 ? fmt::format("Friend with a long name {}", index) : fmt::format("دوست با نامی بلند {}", index);
}

void Befriend(standin::Accounts& accounts, standin::Account& player, int count) {
    for (int i = 0; i < count; ++i) {
        standin::Account& buddy = accounts.Create();
        buddy.name = NameOf(i);
        buddy.level = 1 + i % 40;
        player.buddies.push_back(buddy.id);
        buddy.buddies.push_back(player.id);
    }
}

// friends_scroll_p99: the friends tab with 500 friends, scrolled from top to bottom.
void MeasureFriends() {
    Game game;
    standin::DataObject& settings = game.Server().GetCatalogue().loginData;
    settings.Put("isFriendListActive", 1)
        .Put("minLevelUsingFriendList", 0)
        .Put("maxNumberFriendsInFriendList", kFriends);
    SignUpAsRegular(game, [&](standin::Account& account) { Befriend(game.Server().GetAccounts(), account, kFriends); });

    game.RunUntil([&] { return game.CanTouch("friends"); });
    game.Tap("friends");
    game.WaitForScene(SceneNames::FriendList);
    game.Tap("friendsTab");
    const VirtualList list = game.Find("myBuddyList");
    game.RunUntil([&] { return list.RowCount() == kFriends; });
    Report("friends_scroll_p99", Percentile(ScrollFrames(list, [&] { game.Step(); }), 99));
}

// chat_arrival_p99: the leagues' public chat, open, while another player says 1,000 messages into it, ten a second.
// chat_scroll_p99: then its list from top to bottom. A box keeps its newest 100 messages.
void MeasureChat() {
    Game game;
    SignUpAsRegular(game, [](standin::Account& account) { account.level = 5; });
    std::optional<standin::Peer> other;
    std::optional<ChatPeer> chat;
    const auto pump = [&] {
        if (other) other->client.ProcessEvents();
        if (chat) chat->Pump();
    };
    other.emplace(game.Network(), game.Server().Port(), [&] {
        pump();
        game.Step();
    });
    other->Connected().SignUpAndPlay("the other player's phone");
    chat.emplace(game.Network(), game.Server().ChatPort(), other->id, "Nima");
    chat->Connect();

    game.RunUntil([&] { return game.CanTouch("playOnline") || game.IsShown("announcementDialog"); });
    if (game.IsShown("announcementDialog")) game.PressBack();
    game.Tap("playOnline");
    game.WaitForScene(SceneNames::League);
    game.RunUntil([&] {
        pump();
        return chat->IsReady() && LeagueChat::Instance() && LeagueChat::Instance()->Box().IsJoined();
    });
    game.Tap("toggle");
    game.RunFor(1s);

    std::vector<Seconds> arrivals;
    for (int i = 0; i < kMessages; ++i) {
        chat->Say(ChatPeer::kPublic, NameOf(i) + " says hello-there, and a little more to fill a row");
        for (int frame = 0; frame < 6; ++frame) {
            const Seconds start = WallTime();
            pump();
            game.Step();
            Stage::Get().Draw();
            arrivals.push_back(WallTime() - start);
        }
    }
    const ChatList& list = *LeagueChat::Instance()->View().list;
    // The figures would flatter a box that showed nothing.
    if (!LeagueChat::Instance()->IsOpen() || list.Models().empty()) throw std::runtime_error("the chat shows nothing");
    Report("chat_arrival_p99", Percentile(arrivals, 99));
    Report("chat_scroll_p99", Percentile(ScrollFrames(list.List(), [&] { game.Step(); }), 99));
}

}  // namespace

void MeasureSocial() {
    MeasureFriends();
    MeasureChat();
}

}  // namespace korvel::bench
