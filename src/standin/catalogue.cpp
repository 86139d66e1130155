/*
 * Reads the data files into the login data that is the same for everyone, and into the leagues and
 * speed modes that the server looks up. The order in the constructor matters: each league is read
 * while its config is still an object, and only then is the config turned into text. FindLeague
 * and GetSpeedMode search the two lists that the constructor has filled.
 */
#include "standin/catalogue.h"

#include <algorithm>
#include <stdexcept>

#include "platform/assets.h"

namespace korvel::standin {
namespace {

using realtime::DataArray;
using realtime::DataObject;
using realtime::Value;

// Gives the win's worth first, then the loss's. An outcome counts only if its button is active:
// with Win true at 100 and Loss false at 50, the result is {100, 0}.
std::array<int, 2> EndGameVideoCoins(const DataObject& config) {
    constexpr auto kKey = "endgame_free_coin_ad_settings";
    if (!config.Contains(kKey)) return {};
    const DataObject& settings = config.GetObject(kKey);
    const auto worth = [&](const char* outcome) {
        const bool shown = settings.Contains("adButtonIsActivateByWinnerState") &&
                           settings.GetObject("adButtonIsActivateByWinnerState").GetBool(outcome);
        return shown && settings.Contains("adRewardCoin") ? settings.GetObject("adRewardCoin").GetInt(outcome) : 0;
    };
    return {worth("Win"), worth("Loss")};
}

// Needs config as an object, so it must run before TurnIntoText replaces that member.
League LeagueOf(const DataObject& league) {
    const DataObject& config = league.GetObject("config");
    return {.id = league.GetInt("id"),
            .entry = league.GetInt("entry"),
            .prize = league.GetInt("prize"),
            .vipPrize = league.GetInt("vipPrize"),
            .scoreWin = league.GetInt("scoreWin"),
            .scoreLose = league.GetInt("scoreLose"),
            .xpWin = league.GetInt("xpWin"),
            .xpLose = league.GetInt("xpLose"),
            .limitMatchCount = league.GetInt("limitMatchCount"),
            .targetScore = config.GetInt("target_score"),
            .specialGamePlayTicketCost = config.GetInt("special_gameplay_ticket_cost"),
            .isCompetitive = config.GetBool("is_competitive"),
            .isSilent = config.GetBool("is_silent"),
            .speedMode = config.GetString("speed_mode"),
            .gameMode = config.GetString("game_mode"),
            .shuffleMode = config.GetString("shuffle_mode"),
            .endGameVideoCoins = EndGameVideoCoins(config)};
}

// Two keys are named unlike their fields: hakemCardBackingTimeoutDuration is the time to discard,
// and newScoreTimeoutDuration the time to bid.
SpeedMode SpeedModeOf(const DataObject& mode) {
    return {.name = mode.GetString("speedMode"),
            .turn = Seconds(mode.GetInt("turnTimeOutDuration")),
            .discard = Seconds(mode.GetInt("hakemCardBackingTimeoutDuration")),
            .bid = Seconds(mode.GetInt("newScoreTimeoutDuration")),
            .tarvo = Seconds(mode.GetInt("tarvoTimeOutDuration"))};
}

// The files write these members as objects, to stay readable; they travel as JSON text.
void TurnIntoText(DataObject& object, std::string_view key) {
    // The text is made from the old value before Put replaces it. Run this once for a key, after
    // the last read of the member as an object.
    object.Put(key, object.Get(key).ToJson());
}

}  // namespace

std::string ReadDataFile(std::string_view name, std::string_view webAddress) {
    constexpr std::string_view kMark = "{web}";
    std::string text = platform::ReadAsset("src/standin/data/" + std::string(name));
    for (auto place = text.find(kMark); place != std::string::npos;
         place = text.find(kMark, place + webAddress.size())) {
        // The search goes on just past the inserted address, so an address that itself held the
        // mark would not be replaced without end. With an empty address the marks are simply
        // removed.
        text.replace(place, kMark.size(), webAddress);
    }
    return text;
}

Catalogue::Catalogue(std::string_view webAddress) {
    for (const auto* file : {"leagues.json", "items.json", "messages.json", "shop.json", "settings.json"}) {
        loginData.Merge(DataObject::FromJson(ReadDataFile(file, webAddress)));
    }

    DataArray leagues;
    for (const Value& element : loginData.GetArray("leaguesData")) {
        // A copy, so the array being walked stays as it is; the changed leagues replace it in one
        // step after the loop.
        DataObject league = element.AsObject();
        _leagues.push_back(LeagueOf(league));
        TurnIntoText(league, "config");
        leagues.push_back(std::move(league));
    }
    loginData.Put("leaguesData", std::move(leagues));
    for (const Value& mode : loginData.GetObject("GamePlaySpeedSettings").GetArray("settings")) {
        _speedModes.push_back(SpeedModeOf(mode.AsObject()));
    }

    for (const auto* key : {"pingMonitorSettingsJson", "MarketsLinkJsonData", "FriendsGameConfig", "ChatSettings",
                            "PublicProfileKillSwitchJsonConfig"}) {
        TurnIntoText(loginData, key);
    }
    // JSON has neither of these kinds.
    loginData.Put("chatCoolDown", loginData.GetFloat("chatCoolDown"));
    loginData.Put("vipLeaderboardReward", loginData.GetIntArray("vipLeaderboardReward"));
}

const League* Catalogue::FindLeague(int id) const {
    // The pointer given out leads into _leagues, so it must not be kept longer than the catalogue.
    const auto found = std::ranges::find(_leagues, id, &League::id);
    return found == _leagues.end() ? nullptr : &*found;
}

const SpeedMode& Catalogue::GetSpeedMode(std::string_view name) const {
    // Names must match exactly, upper and lower case included.
    const auto found = std::ranges::find(_speedModes, name, &SpeedMode::name);
    if (found == _speedModes.end()) throw std::out_of_range("no speed mode " + std::string(name));
    return *found;
}

}  // namespace korvel::standin
