/*
 * Joins the tables that the features provide into the three that the client installs: replies by
 * command, keys of the login data, and the tables' questions about friends. Each feature keeps its
 * own part, and only what concerns several of them is written out here. The lambdas look for their
 * manager when they are called, so the tables can be built before any scene or service exists.
 */
#include "app/routes.h"

#include "entry/login_keys.h"
#include "lobby/competition/competition_manager.h"
#include "lobby/leaderboard/leaderboard_requests.h"
#include "lobby/league_scene/league_manager.h"
#include "lobby/login_keys.h"
#include "lobby/main_menu/main_menu_manager.h"
#include "lobby/main_menu/menu_requests.h"
#include "lobby/support/simple_web_view.h"
#include "lobby/tutorials/tutorial_requests.h"
#include "net/network_manager.h"
#include "shop/login_keys.h"
#include "shop/screen/shop_replies.h"
#include "social/buddies/buddy_list_api.h"
#include "social/buddies/buddy_replies.h"
#include "social/chat/chat_replies.h"
#include "social/chat/chat_room.h"
#include "social/friend_tables/friend_game.h"
#include "social/invite/invite.h"
#include "social/login_keys.h"
#include "social/profile/profile_replies.h"
#include "table/login_keys.h"
#include "table/messages/table_chat.h"
#include "table/table_replies.h"

namespace korvel {

// Built once, in the client's constructor, before the services are attached. A feature's replies
// are routed only if its table is joined here.
Routes GameRoutes() {
    Routes routes;
    // No route depends on another's place: the wallet's replies reach the screens through its event.
    routes.Join(ShopReplyRoutes());
    routes.Join(MainMenuReplyRoutes());
    routes.Join(NetworkManager::OwnReplyRoutes());
    routes.Join(LeagueReplyRoutes());
    routes.Join(LeaderboardReplyRoutes());
    routes.Join(FindMatchReplyRoutes());
    routes.Join(FriendTableReplyRoutes());
    routes.Join(LiveTableReplyRoutes());
    routes.Join(WatchedTableReplyRoutes());
    routes.Join(TableReplyRoutes());
    routes.Join(TutorialReplyRoutes());
    routes.Join(SupportReplyRoutes());
    routes.Join(CompetitionReplyRoutes());
    routes.Join(BuddyReplyRoutes());
    routes.Join(ProfileReplyRoutes());
    routes.Join(ChatReplyRoutes());
    routes.Join(TableChatReplyRoutes());
    routes.Join(TableChatMessageRoutes());
    // The main menu and the profile's invite screen both send an invitation code; the menu answers while it is there.
    routes.Join(ReplyRoutes{{CmdInviteFriend,
                             [](const DataObject& reply) {
                                 // With both present the menu alone gets the reply; with neither
                                 // the reply is dropped, since it concerns only a screen that has
                                 // gone.
                                 if (const auto menu = MainMenuManager::Instance()) {
                                     menu->HandleInviteFriendResponse(reply);
                                 } else if (const auto invite = Invite::Invite::Instance()) {
                                     invite->HandleInviteFriendResponse(reply);
                                 }
                             },
                             Overlay::HideFirst}});
    // Evaluated at each call, so the answer follows the private chat room as it comes and goes.
    routes.tableChatOnScreen = [] { return ChatRoom::scene->privateChatRoom.Get() != nullptr; };
    return routes;
}

// Starts from the network manager's own keys and adds the features'. The braced list holds the six
// tables until the loop ends, so the reference to each stays good.
LoginKeys GameLoginKeys() {
    LoginKeys keys = NetworkManager::OwnLoginKeys();
    for (const auto& more :
         {CoreLoginKeys(), TableLoginKeys(), LobbyLoginKeys(), EntryLoginKeys(), SocialLoginKeys(), ShopLoginKeys()})
        keys.Join(more);
    return keys;
}

// Lets the tables ask about friends without including the friends list's code.
FriendLinks GameFriendLinks() {
    return {
        .isBuddy =
            [](int playerId) {
                // Without a friends list service the answer is false: the player counts as no
                // buddy.
                const auto buddies = BuddyListAPI::Instance();
                return buddies && buddies->PlayerContainsInBuddies(playerId);
            },
        .addBuddyRequest = &BuddyListAPI::AddBuddyRequest,
    };
}

}  // namespace korvel
