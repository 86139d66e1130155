// What must stay readable at both ends of the layout's stretch and in both languages: the words under a passing
// notice, a moving hint or a growing row of chips, and the switches at the foot of a page.
#include <cmath>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "core/data/player_profile_manager.h"
#include "core/scene_names.h"
#include "core/shell/custom_scene_manager.h"
#include "core/statics.h"
#include "engine/localization.h"
#include "standin/match/matches.h"
#include "support/journeys.h"
#include "support/layout_faults.h"
#include "support/table_player.h"
#include "table/live/game_manager.h"
#include "table/open_table.h"
#include "table/screen/table_screen.h"

namespace korvel {
namespace {

struct View {
    std::string_view language;
    int width, height;
};

class Overlaps : public testing::TestWithParam<View>, protected Game {
protected:
    Overlaps() : Game({.width = GetParam().width, .height = GetParam().height}) {}

    void SelectLanguage() {
        Strings().Select(GetParam().language);
        RunFor(0.5s);
    }
};

TEST_P(Overlaps, TheToastOfNoAccountsLeavesThePanelsOwnLineReadable) {
    WaitFor("showDeviceAccounts");
    SelectLanguage();
    Tap("showDeviceAccounts");
    WaitFor("toast");
    WaitFor("noDeviceAccounts");
    RunFor(0.5s);
    EXPECT_FALSE(Covers(*Find("toast"), *Find("noDeviceAccounts")));
}

// The form scrolls beneath the button at its foot: the rows that it cuts there, its last switches among them, must
// not run under the button, nor under the badge of unread messages that stands above it.
TEST_P(Overlaps, TheChatButtonLeavesTheCreateFormClear) {
    SignUpAsRegular(*this, [](standin::Account& account) { account.level = 30; });  // old enough to chat
    SelectLanguage();
    CustomSceneManager::OpenScene(SceneNames::FriendGame);
    WaitForScene(SceneNames::FriendGame);
    RunFor(1s);
    Tap("createTab");
    Find("chat/callToAction")->Find("counter")->SetActive(true);
    RunFor(0.5s);
    const auto top = [](const Node& node) { return node.WorldPosition().y + node.Size().y / 2; };
    const Ref<Node> page = Find("createPanel");
    const float pageFoot = page->WorldPosition().y - page->Size().y / 2;
    EXPECT_GT(pageFoot, top(*Find("chat/callToAction")));
    EXPECT_GT(pageFoot, top(*Find("chat/counter")));
}

// Along the whole of its way from the hand to the middle.
TEST_P(Overlaps, TheFingerThatShowsTheDiscardsLeavesTheirHintReadable) {
    Server().GetMatches().script = {.bidding = standin::BotBidding::Pass, .handCount = 1};
    SignUpAsRegular(*this);
    SelectLanguage();
    SitDownToPractise(*this);
    TablePlayer player(*this);
    player.habits.bidsUpTo = 100;
    player.PlayUntil([this] { return IsShown("finger"); });
    const Ref<Node> finger = Find("finger");
    for (int step = 0; step <= 10; ++step) {
        finger->Set("travel", step / 10.f);
        Step();
        EXPECT_FALSE(Covers(*finger, *Find("discardHint"))) << "at " << step / 10.f << " of the way";
    }
}

// A hand's every point card and trick adds a chip to the row beneath the box.
TEST_P(Overlaps, AFullRowOfChipsLeavesTheSeatsAndTheBoxReadable) {
    Server().GetMatches().script = {.bidding = standin::BotBidding::Pass, .handCount = 1};
    SignUpAsRegular(*this);
    SelectLanguage();
    SitDownToPractise(*this);
    TablePlayer(*this).PlayUntil([] { return OpenTable->GameManager->CurrentStage() == TableCore::Stage::Playing; });
    Server().GetMatches().SetPaused(
        Server().GetMatches().TableOf(PlayerProfileManager::playerProfile->playerId)->roomId, true);
    Statics->ScoreVFXIsActive = true;
    for (int chip = 0; chip < 16; ++chip) {
        TableScreen::Instance()->scoreVFXManager->ShowNewCardScoreVFX({}, {.suit = Suit::SPADES, .rank = Rank::ACE});
        RunFor(0.3s);
    }
    RunFor(1s);
    for (const Ref<Node>& chip : Find("chipRow")->Children()) {
        for (const char* text : {"seat2/name", "seat2/coins", "seat2/id", "tarvoBox/prize", "tarvoBox/mainTeamScore"}) {
            if (IsShown(text)) EXPECT_FALSE(Covers(*chip, *Find(text))) << text;
        }
        const float reach = std::abs(chip->WorldPosition().x) + chip->Size().x / 2;
        EXPECT_LE(reach, Scenes().ActiveRoot()->Size().x / 2) << "a chip off the screen";
    }
}

INSTANTIATE_TEST_SUITE_P(Views, Overlaps,
                         testing::Values(View{kEnglish, 540, 960}, View{kPersian, 540, 960}, View{kEnglish, 360, 800},
                                         View{kPersian, 360, 800}),
                         [](const auto& view) { return fmt::format("{}{}", view.param.language, view.param.width); });

}  // namespace
}  // namespace korvel
