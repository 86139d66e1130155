// The table's times. They follow the client's animations, which nothing on the wire reports.
#pragma once

#include "standin/timers.h"

namespace korvel::standin::Pace {

// How long the table waits for a person's client to show something.
inline constexpr Seconds kReadyPatience = 30s;
inline constexpr Seconds kTutorialPatience = 15min;
inline constexpr Seconds kDealPatience = 30s;
inline constexpr Seconds kFilingPatience = 15s;
// Well above the slowest deal: a second "startGame" in the middle of one would wreck it.
inline constexpr Seconds kDealLost = 20s;

// How long the same things take, for watchers, who acknowledge nothing.
inline constexpr Seconds kScoreTable = 14s;
inline constexpr Seconds kDeal = 11s;
inline constexpr Seconds kFiling = 4.5s;
inline constexpr Seconds kCollection = 2.7s;

// A bot takes from one to two times this over a bid or a card.
inline constexpr Seconds kThinking = 0.7s;
// Under 3 s the client would still be handing over the ground cards.
inline constexpr Seconds kBotDiscards = 4.5s;
// Around the bidding, so that the cards and the last bid are seen.
inline constexpr Seconds kBreath = 1s;
// The client lets the hakem drag only after this.
inline constexpr Seconds kDragLock = 5s;
// On top of a person's time, for the network.
inline constexpr Seconds kGrace = 2s;

// After this a bot moves for a person whose login has ended.
inline constexpr Seconds kAbsence = 30s;
// A finished table is kept for clients that missed its end.
inline constexpr Seconds kLinger = 2min;

}  // namespace korvel::standin::Pace
