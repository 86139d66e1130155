/*
 * Works out the choices and limits of the friend-table screens without keeping any state; the one
 * shared thing it reads is the list of speed modes in Statics. A typed fee is parsed, rounded to
 * the step and only then held in the range. The offered mode pairs decide whether a table can be
 * created, and the offered speed modes feed the first choice, whose name is what gets sent.
 */
#include "social/friend_tables/friend_table_rules.h"

#include <algorithm>
#include <charconv>
#include <string>

#include "core/statics.h"
#include "platform/text.h"

namespace korvel::friend_rules {

std::vector<ModePair> OfferedPairs(const FriendsGameConfig& config) {
    std::vector<ModePair> wanted = {{GameCoreMode::Standard, ShuffleMode::Normal}};
    if (config.IsGameModeActive) wanted.emplace_back(GameCoreMode::Joker, ShuffleMode::Normal);
    if (config.IsShuffleModeActive) wanted.emplace_back(GameCoreMode::Standard, ShuffleMode::Korvel);
    if (config.IsGameModeActive && config.IsShuffleModeActive)
        wanted.emplace_back(GameCoreMode::Joker, ShuffleMode::Korvel);
    // A pair needs both its switches and an entry in the configuration, so even Standard/Normal
    // can drop out. The order above is kept.
    std::erase_if(wanted, [&](const ModePair& pair) {
        const auto cards = config.FeatureConfigs.find(pair.first);
        return cards == config.FeatureConfigs.end() || !cards->second.contains(pair.second);
    });
    return wanted;
}

bool CanCreate(const FriendsGameConfig& config) {
    const auto pairs = OfferedPairs(config);
    return std::ranges::find(pairs, ModePair{GameCoreMode::Standard, ShuffleMode::Normal}) != pairs.end();
}

std::int64_t RoundEntranceCoin(std::int64_t value, int step) {
    if (step == 0) return 0;
    // With a step of 100, 250 lies between 200 and 300 at equal distance and becomes 200, while
    // 251 becomes 300.
    const std::int64_t lower = value / step * step, upper = lower + step;
    return value - lower > upper - value ? upper : lower;
}

int ClampFee(int fee, const FriendsGameFeatureConfig& range) {
    // The minimum is applied last and wins if the range is upside down: with a minimum of 500 and
    // a maximum of 100, a fee of 300 gives 500.
    return std::max(range.MinEntrance, std::min(fee, range.MaxEntrance));
}

int ReadTypedFee(std::string_view text, const FriendsGameFeatureConfig& range, int step) {
    std::string digits = platform::Trim(text);
    std::erase(digits, ',');
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    // The whole text must be a number: "1,500" reads as 1500, but "12a" stops at the letter, and a
    // number too long for 64 bits reports an error, so both give the minimum.
    if (digits.empty() || error != std::errc{} || end != digits.data() + digits.size()) return range.MinEntrance;
    const std::int64_t rounded = RoundEntranceCoin(value, step);
    // Held in the range after rounding, so the result may be no multiple of the step: with a step
    // of 100 and a minimum of 250, "210" becomes 200 and then 250. The inner max keeps the bounds
    // in order, which std::clamp requires.
    return static_cast<int>(
        std::clamp<std::int64_t>(rounded, range.MinEntrance, std::max(range.MinEntrance, range.MaxEntrance)));
}

int StepFee(int fee, int step, const FriendsGameFeatureConfig& range, bool up) {
    // Added in 64 bits, as a fee near the end of int would overflow. Only the end it moves towards
    // is applied: 900 and a step of 200 stop at a maximum of 1000.
    const std::int64_t next = std::int64_t{fee} + (up ? step : -std::int64_t{step});
    return static_cast<int>(up ? std::min<std::int64_t>(next, range.MaxEntrance)
                               : std::max<std::int64_t>(next, range.MinEntrance));
}

std::vector<std::shared_ptr<const SpeedSettings>> OfferedSpeedModes() {
    std::vector<std::shared_ptr<const SpeedSettings>> modes;
    for (const auto& mode : Statics->GamePlaySpeedModes) {
        if (mode && mode->IsActive) modes.push_back(mode);
    }
    // Sorted by insertion, as this standard library's stable_sort trips over its own deprecation.
    for (std::size_t i = 1; i < modes.size(); ++i) {
        // The strict comparison leaves modes with equal sort ids in the order of the list.
        for (std::size_t j = i; j > 0 && modes[j]->SortId < modes[j - 1]->SortId; --j)
            std::swap(modes[j], modes[j - 1]);
    }
    return modes;
}

std::shared_ptr<const SpeedSettings> FirstSpeedChoice(const std::vector<std::shared_ptr<const SpeedSettings>>& modes) {
    // Each entry is dereferenced, so the list must hold no null; OfferedSpeedModes leaves those
    // out.
    const auto found = std::ranges::find_if(modes, &SpeedSettings::IsDefault);
    if (found != modes.end()) return *found;
    return modes.empty() ? nullptr : modes.front();
}

std::string SpeedNameToSend(const SpeedSettings* chosen) {
    return chosen ? chosen->SpeedMode : "Normal";
}

std::optional<int> SpeedIconIndex(const SpeedSettings* mode, int iconCount) {
    if (!mode || mode->Icon < 0 || mode->Icon >= iconCount) return std::nullopt;
    return mode->Icon;
}

std::optional<int> RowSpeedIconIndex(const SpeedSettings* mode, int iconCount) {
    if (!mode || mode->Icon < 0 || iconCount <= 0) return std::nullopt;
    // With 4 pictures an Icon of 6 shows picture 3, where SpeedIconIndex gives none.
    return std::min(mode->Icon, iconCount - 1);
}

bool IsSwapAllowed(const FriendMatchDTO& table, int localPlayerId) {
    // TableCapacity counts the seated real players, the host among them, so 2 means the host and
    // one other.
    return table.IsHost(localPlayerId) && table.TableCapacity >= 2;
}

bool ShouldShake(const std::optional<PlayerDTO>& shown, const PlayerDTO& next) {
    if (!shown) return true;
    if (shown->IsRealPlayer() != next.IsRealPlayer()) return true;
    // Two nobodies never shake, even when their IDs differ, such as 0 and -1.
    return shown->IsRealPlayer() && shown->ID != next.ID;
}

}  // namespace korvel::friend_rules
