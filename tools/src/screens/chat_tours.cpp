// The chat boxes: the friend-table screen's panel on both tabs, and the league's drawer, each with messages of other
// players whose names and texts hold markup, a long text, and the player's own.
#include <tuple>
#include <vector>

#include "core/data/player_profile_manager.h"
#include "core/scene_names.h"
#include "core/shell/custom_scene_manager.h"
#include "core/statics.h"
#include "screens/tour.h"
#include "social/chat/chat_drawer.h"
#include "social/friend_tables/friend_game.h"

namespace korvel {
namespace {

// Goes from the friend tables to the league and takes its pictures on the way. The order matters:
// the subscription is taken away and the player blocked at the very end, because the pictures
// before that show the chat open to a subscriber.
TEST_F(Tour, Chats) {
    // The subscription ends 7 * 86400 seconds, a week, after the server's present time, so it
    // cannot run out during the tour.
    ArriveAsRegular([this](standin::Account& account) {
        account.level = 6;
        account.endOfSubscription = static_cast<int>(Server().UnixTime()) + 7 * 86400;
    });
    // The third message carries this id, which makes it the player's own.
    const int ownId = PlayerProfileManager::playerProfile->playerId;
    // Built anew for each scene, so that the ages count from the moment of loading. They are in
    // milliseconds and run from the oldest to the newest: ten minutes, two minutes and five
    // seconds.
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

    // Seven short messages from five players, some of whom speak twice.
    const auto Conversation = []() -> realtime::DataArray {
        const auto now = Statics->CurrentUnixTimeMilliSeconds();
        const std::vector<std::tuple<int, std::string, int, std::string>> lines = {
            {4713, InLanguage("مهرداد", "Mehrdad"), 14,
             InLanguage("کسی برای لیگ طلایی هست؟", "Anyone for the Gold league?")},
            {4714, InLanguage("پریسا رضایی", "Parisa Rezaei"), 9,
             InLanguage("من دو دست دیگر می‌آیم", "Two more hands and I'm in")},
            {4712,
             InLanguage("شهرزاد قصه‌گوی شب‌های دراز", "Scheherazade of the Thousand Nights"),
             8, InLanguage("میز 48213 باز است، بیایید!", "Table 48213 is open, come along!")},
            {4715, InLanguage("بهرام", "Bahram"), 1,
             InLanguage("دیشب با یک کورول بردیم 😄", "We won with a korvel last night 😄")},
            {4716, InLanguage("نگار", "Negar"), 20,
             InLanguage("آفرین! بازی خوبی بود", "Well played, that was a good one")},
            {4713, InLanguage("مهرداد", "Mehrdad"), 14,
             InLanguage("حکم پیک بود یا دل؟", "Were spades trumps or hearts?")},
            {4716, InLanguage("نگار", "Negar"), 20, InLanguage("دل، با ژوکر", "Hearts, with jokers")},
        };
        realtime::DataArray messages;
        for (std::size_t i = 0; i < lines.size(); ++i) {
            const auto& [id, name, avatar, text] = lines[i];
            // The times run from 4 seconds ago to 4,000 - 6 * 500 = 1,000 milliseconds ago, so
            // they all follow the five seconds of the newest message in the first set, and none
            // lies in the future. The cast keeps the sum signed, as i is unsigned.
            messages.emplace_back(realtime::DataObject{{"playerId", id},
                                                       {"playerName", name},
                                                       {"avatarCode", avatar},
                                                       {"level", 9 + avatar},
                                                       {"message", text},
                                                       {"messageTime", now - 4'000 + 500 * static_cast<int>(i)}});
        }
        return messages;
    };

    CustomSceneManager::OpenScene(SceneNames::FriendGame);
    WaitFor("openChat");
    // Waits for the join, so that the messages go into a box that has joined and not into one
    // still on its way.
    RunUntil([] { return FriendGame::Instance()->Chat().PublicBox().IsJoined(); });
    FriendGame::Instance()->Chat().PublicBox().LoadMessages(Messages(ownId), true);
    // Taken before the chat is opened, with the messages already loaded.
    Picture(SceneNames::FriendGame, "chat_badge");
    Tap("openChat");
    Picture(SceneNames::FriendGame, "chat_public", 1s);
    // A row has to be bound before its button can be found, so this comes after the panel was
    // opened and given a second.
    Tap(FriendGame::Instance()->Chat().PublicView().list->List().BoundRow(0)->Find("report"));
    Picture("reportDialog");
    // Declines, so that the tour goes on without a report.
    Tap("reportDialog/no");
    RunFor(1s);
    // The other tab, with the player at no table.
    Tap("privateChatButton");
    Picture(SceneNames::FriendGame, "chat_no_table", 1s);
    Tap("closeChat");
    RunFor(1s);

    CustomSceneManager::OpenScene(SceneNames::League);
    WaitFor("toggle");
    // Takes the first child of the slot, which has to exist by now; the wait for "toggle" above
    // gives the scene time to build it.
    const auto chat = Find("chatSlot")->Children().front()->GetComponent<LeagueChat>();
    RunUntil([chat] { return chat->Box().IsJoined(); });
    // The same three messages as in the friend tables, loaded while the drawer is still closed.
    chat->Box().LoadMessages(Messages(ownId), true);
    Picture(SceneNames::League, "chat_closed");
    Tap("toggle");
    Picture(SceneNames::League, "chat_open", 1s);
    // A busy room, after the ones above: the list full of rows, its newest message at the foot.
    chat->Box().LoadMessages(Conversation(), true);
    Picture(SceneNames::League, "chat_busy", 1s);
    // Changed in the client's own profile, not in the server's account, so the chat is told to
    // look again by the call below.
    PlayerProfileManager::playerProfile->isVip = false;
    PlayerProfileManager::playerProfile->endOfSubscription = 0;
    chat->ActiveLockVipChat();
    Picture(SceneNames::League, "chat_vip_lock");
    // Five minutes from now, in seconds, unlike the message times above. It is set before the
    // command is built, because the command takes its blockTime from the profile.
    PlayerProfileManager::playerProfile->blockTime = static_cast<double>(Statics->CurrentUnixTimeSeconds()) + 300;
    chat->Box().ExecuteCommand(realtime::DataObject{
        {"command", "report"}, {"status", "blocked"}, {"blockTime", PlayerProfileManager::playerProfile->blockTime}});
    Picture(SceneNames::League, "chat_blocked");
}

}  // namespace
}  // namespace korvel
