/*
 * Tests the pack of recently sent messages and the bots' replies on a small catalogue. Stock
 * writes it to the store in a temporary folder, and must run before a test sends messages or asks
 * for replies. Sending goes through a new CannedMessages each time, so only what was stored can
 * carry over.
 */
#include "table/messages/canned_messages.h"

#include <map>
#include <set>

#include <gmock/gmock.h>

#include "core/data/static_data_manager.h"
#include "core/statics.h"
#include "support/bare_engine.h"
#include "support/temp_folder.h"

namespace korvel {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using enum PlayerType;

class CannedMessagesTest : public testing::Test {
protected:
    // The messages are numbered from 1.
    void Stock(const std::vector<int>& types) {
        for (const int type : types) {
            const int id = static_cast<int>(catalogue.messageItems.size()) + 1;
            catalogue.messageItems.push_back({.id = id, .packageId = 1, .type = type});
        }
        StaticDataManager::SaveAsBinaryFormat(catalogue, StaticDataFileName::MessageItem);
    }

    // Each at a table of its own, so that the list must come from the store.
    std::vector<int> RecentAfterSending(const std::vector<int>& ids) {
        for (const int id : ids) CannedMessages().Remember(catalogue.Item(id));
        std::vector<int> recent;
        for (const MessageItem& item : CannedMessages().Pack(CannedMessages::kRecentPackId)) recent.push_back(item.id);
        return recent;
    }

    // The folder comes before the engine, which is built on its path and must be gone before the
    // folder is removed.
    TempFolder folder;
    BareEngine engine{folder.Path()};
    MessageItemData catalogue;
};

TEST_F(CannedMessagesTest, RecentPackKeepsTheNewestOnceEach) {
    Stock({0, 0, 0, 0});
    Statics->recentInGameMessageCount = 3;
    // Sending 2 again moves it to the front instead of listing it twice: 3 2 1 becomes 2 3 1.
    // Message 4 then pushes out 1, the oldest of four.
    EXPECT_THAT(RecentAfterSending({1, 2, 3, 2}), ElementsAre(2, 3, 1));
    EXPECT_THAT(RecentAfterSending({4}), ElementsAre(4, 2, 3));

    Statics->recentInGameMessageCount = 0;
    // Even a limit of 0 keeps the newest message.
    EXPECT_THAT(RecentAfterSending({1}), ElementsAre(1));

    CannedMessages::ForgetRecent();
    EXPECT_THAT(RecentAfterSending({}), IsEmpty());
}

TEST_F(CannedMessagesTest, BotsAnswerEverySecondTimeFromASeatThatFits) {
    Stock({0, 0, 1, 1, 2, 7, 7});
    const CannedMessages messages;
    using Answers = std::map<int, std::set<PlayerType>>;
    int count = 0;
    const auto answersTo = [&](int id) {
        Answers answers;
        count = 0;
        for (int i = 0; i < 400; ++i) {
            // Counts the replies besides collecting who sent which; a set alone would lose the
            // number.
            if (const auto reply = messages.PickBotReply(id)) answers[reply->id].insert(reply->sender), ++count;
        }
        return answers;
    };

    const std::set anyone{Player2, Player3, Player4};
    // Message 1 has type 0: its fellow 2 comes only from Player3, and 5, of type 2, from each bot.
    // Type 1 is answered by its fellow from Player2 and Player4. Type 7 gets no fellow, only 5,
    // while 5 itself and an unknown id get nothing.
    EXPECT_EQ(answersTo(1), (Answers{{2, {Player3}}, {5, anyone}}));
    // Must follow answersTo(1) directly, as the next call resets the count. For 400 even chances
    // the standard deviation is 10, so 40 leaves ample room.
    EXPECT_NEAR(count, 200, 40);
    EXPECT_EQ(answersTo(3), (Answers{{4, {Player2, Player4}}, {5, anyone}}));
    EXPECT_EQ(answersTo(6), (Answers{{5, anyone}}));
    EXPECT_THAT(answersTo(5), IsEmpty());
    EXPECT_THAT(answersTo(99), IsEmpty());
}

}  // namespace
}  // namespace korvel
