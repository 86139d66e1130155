// Small configurations that the login delivers for features. Their JSON is read with platform::TryFromJson.
#pragma once

#include <map>
#include <string_view>
#include <vector>

#include "core/game_modes.h"
#include "engine/per_run.h"
#include "platform/record.h"
#include "realtime/data_object.h"

namespace korvel {

// True lets public profiles open from that place.
struct PublicProfileKillSwitchConfig {
    bool BuddyList = false;
    bool Leaderboard = false;
    bool FriendGames_ChatList = false;
    bool OnlineGames_ChatList = false;
    bool FriendGames_Lobby = false;

    KORVEL_FIELDS(BuddyList, Leaderboard, FriendGames_ChatList, OnlineGames_ChatList, FriendGames_Lobby)
};

// What a friend table of one card set and shuffle mode may ask and play for.
struct FriendsGameFeatureConfig {
    int MinEntrance = 0;
    int MaxEntrance = 0;
    int TicketCurrency = 0;  // The fee in tickets; 0 for none.
    std::vector<int> TargetScores;

    KORVEL_FIELDS(MinEntrance, MaxEntrance, TicketCurrency, TargetScores)
};

struct FriendsGameConfig {
    std::map<GameCoreMode, std::map<ShuffleMode, FriendsGameFeatureConfig>> FeatureConfigs;
    bool IsSpeedModeActive = false;
    bool IsSilentModeActive = false;
    bool IsShuffleModeActive = false;
    bool IsGameModeActive = false;

    static inline PerRun<FriendsGameConfig> CONFIG;
    // Replaces CONFIG; a missing or malformed text leaves it empty.
    static void Load(std::string_view json);

    // Throws std::out_of_range for a pair that the server left out.
    const FriendsGameFeatureConfig& GetFeatureBasedConfig(GameCoreMode gameMode, ShuffleMode shuffleMode) const {
        return FeatureConfigs.at(gameMode).at(shuffleMode);
    }

    KORVEL_FIELDS(FeatureConfigs, IsSpeedModeActive, IsSilentModeActive, IsShuffleModeActive, IsGameModeActive)
};

// The figures that the VIP dialog and the shop's VIP note advertise.
struct VipRewards {
    int GameReward = 0;
    int ShopItemReward = 0;
    int ShopTipsVip = 0;
    int ShopTips = 0;

    // Null when the login has no such object.
    void LoadDataFromDataObject(const realtime::DataObject* config);
};

inline PerRun<VipRewards> VipRewardData;

}  // namespace korvel
