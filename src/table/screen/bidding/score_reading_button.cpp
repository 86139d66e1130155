/*
 * Reports clicks on one bidding button and shows who made its bid, and builds the full set for the
 * loaded match. The set is fixed when the panel is constructed, since KorvelBid is read there.
 */
#include "table/screen/bidding/score_reading_button.h"

#include <fmt/core.h>

#include "core/match/seats.h"
#include "core/sound/base_sound_manager.h"
#include "table/screen/bidding/bids.h"

namespace korvel {

void ScoreReadingButton::Awake() {
    Button(Ref(&node())).OnClick(*this, &ScoreReadingButton::OnScoreButtonClick);
}

void ScoreReadingButton::OnScoreButtonClick() {
    BaseSoundManager::PlaySimpleClickSound();
    Chosen();
}

void ScoreReadingButton::SetScoreOwnerState(std::optional<PlayerType> reader) {
    node().Set("taken", reader.has_value());
    // Seats 0 and 2 are team 0, seats 1 and 3 team 1. A reader without a seat gives -1, as does no
    // reader at all; "taken" tells these two apart.
    node().Set("team", reader && reader != PlayerType::None ? IndexOf(*reader) % 2 : -1);
}

ScoreReadingButtonPanel::ScoreReadingButtonPanel() {
    using enum ScoreReadingButton::ScoreButtonType;
    // The count must agree with the loop below: a top bid of 165 gives 13 buttons, 100 to 160, and
    // 200 gives 20. Korvel has its own button and is not counted.
    node().Set("bidCount", (KorvelBid() - kLowestBid) / kBidStep);
    for (int score = kLowestBid; score < KorvelBid(); score += kBidStep) {
        buttonsList.push_back(Find(fmt::format("bid{}", score))->Attach<ScoreReadingButton>(Score, score));
    }
    buttonsList.push_back(Find("pass")->Attach<ScoreReadingButton>(Pass, kPassBid));
    buttonsList.push_back(Find("korvel")->Attach<ScoreReadingButton>(Korvel, KorvelBid()));
}

}  // namespace korvel
