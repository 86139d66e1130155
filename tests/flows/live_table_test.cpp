// Whole matches over a sound connection.
#include "flows/live_table.h"

#include "core/scene_names.h"

namespace korvel {
namespace {

using standin::CardMode;
using standin::Shuffle;

struct Variant {
    const char* name;
    CardMode mode;
    Shuffle shuffle;
    int seat;
    bool isHakem;
};

class WholeMatch : public LiveTable, public testing::WithParamInterface<Variant> {};

TEST_P(WholeMatch, EndsWithTheServersTotals) {
    script.mode = GetParam().mode;
    script.shuffle = GetParam().shuffle;
    script.seat = GetParam().seat;
    script.handCount = 2;
    if (GetParam().isHakem) WinEveryBidding();

    SitDownToPractise(*this);
    PlayUntil(Stage::Playing);
    EXPECT_EQ(Table().Hakem == PlayerType::Player1, GetParam().isHakem);
    FinishMatch();

    // Nothing was lost, so nothing is asked for twice and no clock runs out.
    const auto hands = static_cast<std::size_t>(Truth().handNumber);
    EXPECT_EQ(Sent(ToServer, "playCard").size(), 12 * hands);
    EXPECT_EQ(Sent(ToServer, "startGameAfterDealing").size(), hands);
    EXPECT_EQ(Sent(ToServer, "getGroundStatus").size(), hands);
    for (const char* command : {"timeOut", "tarvoAndHakem", "GetFinishRoundData"}) {
        EXPECT_THAT(Sent(ToServer, command), testing::IsEmpty()) << command;
    }

    RunFor(1s);
    Tap("endDialog/mainMenu");
    WaitForScene(SceneNames::MainMenu);
}

INSTANTIATE_TEST_SUITE_P(, WholeMatch,
                         testing::Values(Variant{"Standard", CardMode::Standard, Shuffle::Normal, 0, false},
                                         Variant{"StandardAsHakem", CardMode::Standard, Shuffle::Korvel, 1, true},
                                         Variant{"Joker", CardMode::Joker, Shuffle::Korvel, 2, false},
                                         Variant{"JokerAsHakem", CardMode::Joker, Shuffle::Normal, 3, true}),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace korvel
