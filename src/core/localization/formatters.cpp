#include "core/localization/formatters.h"

#include <array>
#include <map>

#include <fmt/core.h>

#include "core/util/saturating.h"
#include "engine/random.h"

namespace korvel {
namespace {

void WriteMarketChoice(FormatRequest& request, const std::string& market) {
    // A choice needs options to match against and at least two texts to choose from; otherwise a
    // placeholder is written.
    if (request.options.empty() || request.choices.size() <= 1) return request.Write("---");
    request.Write(request.ChoiceFor(market), market);
}

}  // namespace

bool RandomValueFormatter(FormatRequest& request) {
    if (request.choices.empty()) return false;
    // The value is passed on, so the chosen text can itself contain placeholders.
    request.Write(request.choices[Random::Range(0, static_cast<int>(request.choices.size()))], request.value);
    return true;
}

bool VIPTimeValueFormatter(FormatRequest& request) {
    constexpr std::array kDaysPerUnit{1, 7, 30, 365};
    const int* days = request.value.As<int>();
    // The options are the unit texts in the order of kDaysPerUnit, so all four must be there. Zero
    // and negative days are refused.
    if (!days || *days <= 0 || request.options.size() < kDaysPerUnit.size()) return false;

    // Looks from the largest unit down for one that divides the days evenly: 365 gives 1 of the
    // last unit, 60 gives 2 of 30 days, 14 gives 2 of 7, and 10 stays 10 single days. The search
    // ends at the latest at 1, which divides everything.
    auto unit = kDaysPerUnit.size() - 1;
    while (*days % kDaysPerUnit[unit] != 0) --unit;
    request.Write(fmt::format("{} ", *days / kDaysPerUnit[unit]));
    // As a format, so that English can say "{:plural:week|weeks}".
    request.Write(request.options[unit], *days / kDaysPerUnit[unit]);
    return true;
}

bool StaticsValueFormatter(FormatRequest& request, const LiveValues& live) {
    const auto* key = request.value.As<std::string>();
    if (!key) return false;
    // Handled before the table, because it selects one of the request's texts where the other keys
    // just write a value.
    if (*key == "WhichMarket") {
        WriteMarketChoice(request, live.market);
        return true;
    }

    // Built anew on each call from the values handed in. A minimum of 4 people is written as 3.
    const std::map<std::string_view, FormatArg> staticsMapping{
        {"playerNameLength", live.playerNameLength},
        {"MaxNumberPlayerInFriendList", live.maxFriends},
        {"MinNumberPeopleToStartFriendGame", SubSat(live.minPeopleToStartFriendGame, 1)},  // The host is one of them.
        {"playerProfile.PlayerId", live.playerId},
        {"PlayerProfileManager.CheckPlayerIsVip", live.isVip},
    };
    const auto entry = staticsMapping.find(*key);
    if (entry == staticsMapping.end()) return false;
    request.Write(entry->second.ToString());
    return true;
}

void AddCustomFormatters(TextFormatter& formatter, const std::function<LiveValues()>& readLiveValues) {
    for (const auto* name : {"random", "r"}) formatter.Add(name, RandomValueFormatter);
    formatter.Add("vip", VIPTimeValueFormatter);
    for (const auto* name : {"statics", ""}) {
        // The lambda keeps its own copy of the callback and calls it on each use, so a text shows
        // the values of that moment and not those at registration.
        formatter.Add(name, [=](FormatRequest& request) { return StaticsValueFormatter(request, readLiveValues()); });
    }
}

}  // namespace korvel
