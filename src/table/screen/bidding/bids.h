// The values that a bid can have.
#pragma once

#include <limits>
#include <string>

namespace korvel {

inline constexpr int kPassBid = std::numeric_limits<int>::min();
inline constexpr int kLowestBid = 100;
inline constexpr int kBidStep = 5;

// All the points of a hand in the loaded match's card mode.
int KorvelBid();

// As a seat's bubble shows it: the number, or the word for korvel or pass.
std::string BidText(int score);

}  // namespace korvel
