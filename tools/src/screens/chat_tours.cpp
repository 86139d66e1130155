// The chat boxes: the friend-table screen's panel on both tabs, and the league's drawer, each with messages of other
// players whose names and texts hold markup, a long text, and the player's own.
#include "core/data/player_profile_manager.h"
#include "core/scene_names.h"
#include "core/shell/custom_scene_manager.h"
#include "core/statics.h"
#include "screens/tour.h"
#include "social/chat/chat_drawer.h"
#include "social/friend_tables/friend_game.h"

namespace korvel {
namespace {

TEST_F(Tour, Chats) {
    ArriveAsRegular([this](standin::Account& account) {
        account.level = 6;
        account.endOfSubscription = static_cast<int>(Server().UnixTime()) + 7 * 86400;
    });
    const int ownId = PlayerProfileManager::playerProfile->playerId;
    const auto Messages = [](int ownId) -> realtime::DataArray {
        const auto now = Statics->CurrentUnixTimeMilliSeconds();
        const auto message = [&](int id, std::string name, int avatar, std::string text, std::int64_t age) {
            return realtime::DataObject{{"playerId", id}, {"playerName", std::move(name)}, {"avatarCode", avatar},
                                        {"level", 12},    {"message", std::move(text)},    {"messageTime", now - age}};
        };
        return {
            message(
                4711, "<b>Nima</b>", 3,
                InLanguage("سلام به همه! کسی بازی می‌کند؟", "Hi all! Anyone up for a game?"),
                600'000),
            message(4712,
                    InLanguage("شهرزاد قصه‌گوی شب‌های دراز",
                               "Scheherazade of the Thousand Nights"),
                    8,
                    InLanguage("من هستم-یک میز بسازید تا بیایم. امشب تا دیروقت بیدارم و حوصلهٔ یک بازی طولانی را دارم، "
                               "پس هر کسی خواست بیاید",
                               "I'm in-make a table and I'll come. I'm up late tonight and happy to play a long "
                               "match, so anyone who wants to can join us"),
                    120'000),
            message(ownId, "Sara", 5, "<i>ok</i> 👋", 5'000),
        };
    };

    CustomSceneManager::OpenScene(SceneNames::FriendGame);
    WaitFor("openChat");
    RunUntil([] { return FriendGame::Instance()->Chat().PublicBox().IsJoined(); });
    FriendGame::Instance()->Chat().PublicBox().LoadMessages(Messages(ownId), true);
    Picture(SceneNames::FriendGame, "chat_badge");
    Tap("openChat");
    Picture(SceneNames::FriendGame, "chat_public", 1s);
    Tap(FriendGame::Instance()->Chat().PublicView().list->List().BoundRow(0)->Find("report"));
    Picture("reportDialog");
    Tap("reportDialog/no");
    RunFor(1s);
    Tap("privateChatButton");
    Picture(SceneNames::FriendGame, "chat_no_table", 1s);
    Tap("closeChat");
    RunFor(1s);

    CustomSceneManager::OpenScene(SceneNames::League);
    WaitFor("toggle");
    const auto chat = Find("chatSlot")->Children().front()->GetComponent<LeagueChat>();
    RunUntil([chat] { return chat->Box().IsJoined(); });
    chat->Box().LoadMessages(Messages(ownId), true);
    Picture(SceneNames::League, "chat_closed");
    Tap("toggle");
    Picture(SceneNames::League, "chat_open", 1s);
    PlayerProfileManager::playerProfile->isVip = false;
    PlayerProfileManager::playerProfile->endOfSubscription = 0;
    chat->ActiveLockVipChat();
    Picture(SceneNames::League, "chat_vip_lock");
    PlayerProfileManager::playerProfile->blockTime = static_cast<double>(Statics->CurrentUnixTimeSeconds()) + 300;
    chat->Box().ExecuteCommand(realtime::DataObject{
        {"command", "report"}, {"status", "blocked"}, {"blockTime", PlayerProfileManager::playerProfile->blockTime}});
    Picture(SceneNames::League, "chat_blocked");
}

}  // namespace
}  // namespace korvel
