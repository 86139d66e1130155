// The chat panels lie over the live table while the match goes on: at every size of window they leave the trick in
// view, and above all the card that the player has just played.
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "core/statics.h"
#include "engine/localization.h"
#include "standin/match/matches.h"
#include "support/journeys.h"
#include "support/layout_faults.h"
#include "support/table_player.h"
#include "table/cards/card.h"
#include "table/live/game_manager.h"
#include "table/open_table.h"

namespace korvel {
namespace {

struct View {
    std::string_view language;
    int width, height;
};

// A portrait phone at both ends of the layout's stretch and between, and small and wide windows on a desktop.
constexpr View kViews[] = {{kEnglish, 540, 960},   {kPersian, 540, 960}, {kEnglish, 360, 800}, {kPersian, 1080, 2400},
                           {kEnglish, 1080, 2160}, {kPersian, 270, 480}, {kEnglish, 900, 600}, {kPersian, 720, 1440}};

class ChatLayout : public testing::TestWithParam<View>, protected Game {
protected:
    ChatLayout() : Game({.width = GetParam().width, .height = GetParam().height}) {}

    // The player wins the bidding and leads, so the card stays in the trick while the server is paused.
    Ref<Card> PlayOwnCard() {
        standin::Matches& matches = Server().GetMatches();
        matches.script = {.dealer = 0, .seat = 3, .bidding = standin::BotBidding::Pass, .handCount = 1};
        const int id = SignUpAsRegular(*this);
        Strings().Select(GetParam().language);
        SitDownInLeague(*this, 1);
        TablePlayer player(*this);
        player.habits.bidsUpTo = 100;
        Ref<Card> own;
        player.PlayUntil([&] {
            for (const Ref<Card>& card : OpenTable->GameManager->CardsOnGround) {
                if (card->owner == PlayerType::Player1) own = card;
            }
            return own != nullptr;
        });
        matches.SetPaused(matches.TableOf(id)->roomId, true);
        RunFor(2s);
        return own;
    }
};

TEST_P(ChatLayout, NoPanelHidesThePlayersOwnCard) {
    const Ref<Card> own = PlayOwnCard();
    ASSERT_TRUE(own);
    for (const auto& [opener, panel] :
         {std::pair{"messageButton", "messagePanel"}, {"emojiButton", "emojiPanel"}, {"seat2/gift", "giftPanel"}}) {
        Tap(opener);
        RunFor(0.5s);
        ASSERT_TRUE(IsShown(panel));
        EXPECT_FALSE(Covers(*Find(panel), own->node())) << panel;
        EXPECT_THAT(LayoutFaults(), testing::Not(testing::Contains(testing::HasSubstr(panel))));
        Tap(std::string(panel) + "/close");
    }
}

INSTANTIATE_TEST_SUITE_P(Views, ChatLayout, testing::ValuesIn(kViews), [](const auto& view) {
    return fmt::format("{}{}x{}", view.param.language, view.param.width, view.param.height);
});

}  // namespace
}  // namespace korvel
