// The arithmetic of the friend-table screens, free of widgets: the new table's fee and level, the rules offered,
// and what a seat may do.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "core/feature_configs.h"
#include "core/match/speed_settings.h"
#include "social/friend_tables/friend_match_dto.h"

namespace korvel::friend_rules {

using ModePair = std::pair<GameCoreMode, ShuffleMode>;

// The pairs that the create panel may offer by the switches, of those that the configuration holds.
std::vector<ModePair> OfferedPairs(const FriendsGameConfig& config);
// Without Standard/Normal nothing can be created.
bool CanCreate(const FriendsGameConfig& config);

// The nearest multiple of `step`; an exact half goes down, and a step of 0 gives 0. In 64 bits, as a typed fee may
// lie anywhere an int reaches.
std::int64_t RoundEntranceCoin(std::int64_t value, int step);
// What a typed fee becomes: the range's start for a blank text or one that is no whole number, else the rounded
// number held in the range. Thousands separators are ignored.
int ReadTypedFee(std::string_view text, const FriendsGameFeatureConfig& range, int step);
int StepFee(int fee, int step, const FriendsGameFeatureConfig& range, bool up);
int ClampFee(int fee, const FriendsGameFeatureConfig& range);

// The speed modes offered, by sort id: only the active ones.
std::vector<std::shared_ptr<const SpeedSettings>> OfferedSpeedModes();
// The one chosen at first: the default among them, else the first; none when none is offered.
std::shared_ptr<const SpeedSettings> FirstSpeedChoice(const std::vector<std::shared_ptr<const SpeedSettings>>& modes);
// The name that "createRoom" carries: the chosen mode's, or "Normal" without one.
std::string SpeedNameToSend(const SpeedSettings* chosen);
// The picture of a mode, by its `Icon`; none for a missing mode or a number outside the pictures.
std::optional<int> SpeedIconIndex(const SpeedSettings* mode, int iconCount);
// A row of the table list shows a number past the pictures as the last one; a missing mode or a negative number
// still shows none.
std::optional<int> RowSpeedIconIndex(const SpeedSettings* mode, int iconCount);

// The host may move a player to the other team once anyone has joined.
bool IsSwapAllowed(const FriendMatchDTO& table, int localPlayerId);
// A seat shakes when its occupant changed: one of the two is nobody and the other someone, or two different players.
bool ShouldShake(const std::optional<PlayerDTO>& shown, const PlayerDTO& next);

}  // namespace korvel::friend_rules
