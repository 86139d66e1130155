#include "lobby/rating/rate_us_rule.h"

#include "core/util/saturating.h"

namespace korvel::RateUs {

// "RateUs" n means that the next question is due at n times the repeat step; "maxRepeateMatchCount" is the last n
// allowed. A player who has played on past several steps is asked once and the schedule skips to the present.
bool ApplyRateUsRule(const RateUsRule& rule, RateUsState& state) {
    const auto retire = [&state] {
        state.maxRepeateMatchCount = 0;
        state.rateUs = kRetired;
        return false;
    };
    if (rule.playerIsRated) return retire();

    const int played = rule.matchCount;
    const int step = rule.repeatRateDialogByMatchCount;
    const int q = step == 0 ? 0 : played / step;
    const int c = state.rateUs;
    if (c == 0) {
        if (rule.matchCountForOpenRateUsDialog < 1 || played < rule.matchCountForOpenRateUsDialog) return false;
        // The server's counts may lie anywhere in their range.
        state.maxRepeateMatchCount = AddSat(rule.repeatRateDialogCount, q);
        state.rateUs = q < 1 ? 1 : AddSat(q, 1);
        return true;
    }
    if (c < 0 || !rule.repeatRateDialogIsActivate) return false;

    const int m = state.maxRepeateMatchCount.value_or(rule.repeatRateDialogCount);
    if (c > m || q > m) return retire();
    // In 64 bits: a step times a large "RateUs" overflows an int.
    if (step < 1 || static_cast<long long>(played) < static_cast<long long>(step) * c) return false;
    state.rateUs = q < AddSat(c, 1) ? AddSat(c, 1) : AddSat(q, 1);
    return true;
}

}  // namespace korvel::RateUs
