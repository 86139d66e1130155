// The game's own placeholders: "random", "vip" and "statics". See docs/strings.md.
#pragma once

#include <functional>
#include <string>

#include "engine/text_format.h"

namespace korvel {

// What a text may quote without being given it. It is read anew for each placeholder.
struct LiveValues {
    int playerNameLength = 0;
    int maxFriends = 0;
    int minPeopleToStartFriendGame = 0;
    int playerId = 0;
    bool isVip = false;
    std::string market;
};

// Writes one of the choices.
bool RandomValueFormatter(FormatRequest& request);

// Writes a number of days in the largest unit that divides it. The options are the words for day, week, month, year.
bool VIPTimeValueFormatter(FormatRequest& request);

bool StaticsValueFormatter(FormatRequest& request, const LiveValues& live);

void AddCustomFormatters(TextFormatter& formatter, const std::function<LiveValues()>& readLiveValues);

}  // namespace korvel
