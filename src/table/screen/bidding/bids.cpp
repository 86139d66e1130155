/*
 * Gives the top bid of the loaded match and the text for any bid.
 */
#include "table/screen/bidding/bids.h"

#include "core/localization/localize.h"
#include "core/match/match_config.h"
#include "core/statics.h"

namespace korvel {

int KorvelBid() {
    const auto& match = Statics->LastLoadedMatchConfig;
    // Without a loaded match the top bid is 165.
    return match && match->gameCoreMode == GameCoreMode::Joker ? 200 : 165;
}

std::string BidText(int score) {
    // With a top bid of 165, a bid of 160 is shown as a number. 165 and kPassBid both go to the
    // localized string, whose argument is true for korvel.
    if (score >= kLowestBid && score < KorvelBid()) return std::to_string(score);
    return GetLocalizedString("gameplay_score_reading_korvel_or_pass_message_string_value", LocalizeTableName::gameplay,
                              {score == KorvelBid()});
}

}  // namespace korvel
