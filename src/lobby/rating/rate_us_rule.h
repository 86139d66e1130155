// When the main menu asks the player to rate the game: after the server's number of matches, then again every so many
// matches while the server allows repeats.
#pragma once

#include <climits>
#include <optional>

namespace korvel::RateUs {

inline constexpr char kRateUs[] = "RateUs";
inline constexpr char kMaxRepeateMatchCount[] = "maxRepeateMatchCount";
inline constexpr int kRetired = INT_MAX;

struct RateUsRule {
    int matchCount = 0;
    int matchCountForOpenRateUsDialog = 0;
    int repeatRateDialogCount = 0;
    int repeatRateDialogByMatchCount = 0;
    bool repeatRateDialogIsActivate = false;
    bool playerIsRated = false;
};

// The two preferences as stored; an absent one is empty.
struct RateUsState {
    int rateUs = 0;
    std::optional<int> maxRepeateMatchCount;
};

// Moves the schedule on and says whether the question is due now.
bool ApplyRateUsRule(const RateUsRule& rule, RateUsState& state);

}  // namespace korvel::RateUs
