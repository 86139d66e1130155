// The timed competition, and the rule for when its cached list of top players is stale.
#pragma once

#include <cstdint>

#include "platform/record.h"

namespace korvel {

struct CompetitionProfile {
    bool lastUpdateAfterEnd = false;
    int competitionId = 0;
    platform::NullableText competitionName;
    int score = 0;
    platform::Int32Array rewards;  // By final rank.
    bool active = false;
    bool started = false;
    bool isEnded = false;  // Changed through SetIsEnded.
    std::int64_t activeTime = 0;
    std::int64_t startTime = 0;  // Times are unix milliseconds.
    std::int64_t endTime = 0;
    platform::NullableText picRulesUrl;
    int ruleVersion = 0;
    int updateInterval = 0;  // Minutes for which a list stays fresh,
    int tillEndUpdate = 0;   // but for these last minutes. With 0 no list is ever fresh.

    // Asks for a new list, or withdraws the request. Ignored once the competition has ended.
    static void SetUpdatePlayers(bool updatePlayers);
    // The server's time at which a list was last stored.
    static void SetLastTime(std::int64_t lastTime);
    void SetIsEnded(bool ended);

    bool CheckForUpdatePlayers() const;

    static constexpr char kClassName[] = "Serializable.Competition.CompetitionProfile";
    KORVEL_FIELDS(lastUpdateAfterEnd, competitionId, competitionName, score, rewards, active, started, isEnded,
                  activeTime, startTime, endTime, picRulesUrl, ruleVersion, updateInterval, tillEndUpdate)
};

}  // namespace korvel
