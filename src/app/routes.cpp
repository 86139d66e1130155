#include "app/routes.h"

#include "entry/login_keys.h"
#include "lobby/competition/competition_manager.h"
#include "lobby/leaderboard/leaderboard_requests.h"
#include "lobby/league_scene/league_manager.h"
#include "lobby/login_keys.h"
#include "lobby/main_menu/menu_requests.h"
#include "lobby/support/simple_web_view.h"
#include "lobby/tutorials/tutorial_requests.h"
#include "net/network_manager.h"
#include "shop/login_keys.h"
#include "shop/screen/shop_replies.h"
#include "social/buddies/buddy_list_api.h"
#include "social/buddies/buddy_replies.h"
#include "social/chat/chat_replies.h"
#include "social/friend_tables/friend_game.h"
#include "social/login_keys.h"
#include "social/profile/profile_replies.h"
#include "table/login_keys.h"
#include "table/messages/table_chat.h"
#include "table/table_replies.h"

namespace korvel {

Routes GameRoutes() {
    Routes routes;
    routes.Join(ShopReplyRoutes());
    routes.Join(MainMenuReplyRoutes());
    // Those above this line see the wallet as it was before a reply, those below as it is after; the wallet's own
    // reply keeps its order inside the shop's route.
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
    return routes;
}

LoginKeys GameLoginKeys() {
    LoginKeys keys = NetworkManager::OwnLoginKeys();
    for (const auto& more :
         {CoreLoginKeys(), TableLoginKeys(), LobbyLoginKeys(), EntryLoginKeys(), SocialLoginKeys(), ShopLoginKeys()})
        keys.Join(more);
    return keys;
}

FriendLinks GameFriendLinks() {
    return {
        .isBuddy =
            [](int playerId) {
                const auto buddies = BuddyListAPI::Instance();
                return buddies && buddies->PlayerContainsInBuddies(playerId);
            },
        .addBuddyRequest = &BuddyListAPI::AddBuddyRequest,
    };
}

}  // namespace korvel
