// A league's rules, names, colours and pictures, from the JSON that the server sends with it.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "core/game_modes.h"
#include "core/match/league_image_asset.h"
#include "engine/geometry.h"
#include "platform/record.h"

namespace korvel {

// The tier of the effect with which a trump cuts a trick.
enum class TrumpMode { Bronze, Silver, Gold };
KORVEL_ENUM_NAMES(TrumpMode, Bronze, Silver, Gold)

enum class WinnerState { Win, Loss };
KORVEL_ENUM_NAMES(WinnerState, Win, Loss)

struct LeagueColors {
    std::string CupColor = "#FFFFFF";
    std::string CupGlowColor = "#FFFFFF";
    std::string TableBackgroundColor = "#A1C7E0";
    std::map<int, std::string> TableBackgroundColorViaScore;

    // The table's ground in a match to this target score.
    Color GetColorByScore(int score) const;

    KORVEL_FIELDS(CupColor, CupGlowColor, TableBackgroundColor, TableBackgroundColorViaScore)
};

// The video that the end of a match offers for extra coins. Without these settings none is offered.
struct EndGameFreeCoinAdSettings {
    template <class T>
    struct ByOutcome {
        T Win{};
        T Loss{};

        T operator[](WinnerState state) const { return state == WinnerState::Win ? Win : Loss; }
        KORVEL_FIELDS(Win, Loss)
    };

    struct Title {
        std::string FA;
        std::string EN;

        KORVEL_FIELDS(FA, EN)
    };

    ByOutcome<bool> adButtonIsActivateByWinnerState;
    ByOutcome<int> adRewardCoin;
    Title winnerButtonTitle;
    Title loserButtonTitle;

    int getAdRewardCoin(WinnerState state) const { return adRewardCoin[state]; }
    std::string getWinnerButtonTitle() const;
    std::string getLoserButtonTitle() const;

    KORVEL_FIELDS(adButtonIsActivateByWinnerState, adRewardCoin, winnerButtonTitle, loserButtonTitle)
};

struct LeagueConfig {
    int TargetScore = 165;
    bool IsSilent = true;
    std::string SpeedMode = "Normal";
    int TestGroup = -1;
    int SpecialGamePlayTicketCost = 0;
    bool SpecialGamePlayIsActive = false;
    int AnnouncementCallSituationIO = -1;  // Names the offer to ask for when the fee cannot be paid.
    bool IsPlayerIdPanelActive = false;
    bool IsPlayerCoinPanelActive = false;
    bool IsCompetitive = false;  // Listed in the league scene, and its tables follow this config.
    int OrderIndex = 0;
    int MinLevel = -1;
    std::string FaName;
    std::string EnName;
    korvel::ShuffleMode ShuffleMode = korvel::ShuffleMode::Normal;
    GameCoreMode GameMode = GameCoreMode::Standard;
    korvel::TrumpMode TrumpMode = korvel::TrumpMode::Bronze;
    LeagueColors Colors;
    korvel::EndGameFreeCoinAdSettings EndGameFreeCoinAdSettings;
    LeagueImageAsset FaImageAsset;
    LeagueImageAsset EnImageAsset;

    // A text that cannot be read gives the defaults.
    static LeagueConfig fromJson(std::string_view json);

    std::string GetLocalizeName() const;
    const LeagueImageAsset& GetLocalizeImageAsset() const;
    // The remote images of both languages.
    std::vector<ImageRequestData> GetPreloadRequests() const;

    void Fields(auto& field) {
        field("target_score", TargetScore);
        field("is_silent", IsSilent);
        field("speed_mode", SpeedMode);
        field("test_group", TestGroup);
        field("special_gameplay_ticket_cost", SpecialGamePlayTicketCost);
        field("special_gameplay_is_active", SpecialGamePlayIsActive);
        field("announcement_call_situation_id", AnnouncementCallSituationIO);
        field("is_player_id_panel_active", IsPlayerIdPanelActive);
        field("is_player_coin_panel_active", IsPlayerCoinPanelActive);
        field("is_competitive", IsCompetitive);
        field("order_index", OrderIndex);
        field("min_level", MinLevel);
        field("fa_name", FaName);
        field("en_name", EnName);
        field("shuffle_mode", ShuffleMode);
        field("game_mode", GameMode);
        field("trump_mode", TrumpMode);
        field("colors", Colors);
        field("endgame_free_coin_ad_settings", EndGameFreeCoinAdSettings);
        field("fa_image", FaImageAsset);
        field("en_image", EnImageAsset);
    }
};

}  // namespace korvel
