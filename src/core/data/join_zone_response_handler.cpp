/*
 * Copies the player described by the server into the live profile, then rewrites the files of
 * owned avatars, card packs, emoji packs and message packs. SetResponseData passes on the
 * "playerData" object if there is one; without it nothing changes. The tutorial check comes last
 * because it needs the fresh match count.
 */
#include "core/data/join_zone_response_handler.h"

#include "core/data/player_data_manager.h"
#include "core/data/player_profile_manager.h"
#include "core/data/rows.h"
#include "engine/application.h"

namespace korvel {
namespace {

// Assigns its fields whether or not the reply holds them, unlike UpdatePlayerWallet, and raises no
// WalletChanged. Ranks and competitionScore are not touched, so they keep their earlier values.
void ReadProfile(const realtime::DataObject& data, PlayerProfile& profile) {
    profile.playerId = data.GetInt("id");
    profile.playerName = TextOrNull(data, "name");
    profile.score = data.GetInt("score");
    profile.dailyScore = data.GetInt("dailyScore");
    profile.weeklyScore = data.GetInt("weeklyScore");
    profile.vipScore = data.GetInt("vipScore");
    profile.coin = data.GetInt("coin");
    profile.ticket = data.GetInt("ticket");
    profile.level = data.GetInt("level");
    profile.xp = data.GetInt("xp");
    profile.xpBoosterType = data.GetInt("xpBoosterType");
    profile.avatarCode = data.GetInt("avatarCode");
    profile.cardPackCode = data.GetInt("cardPackCode");
    profile.changeNameCount = data.GetInt("changeNameCount");
    profile.matchCount = data.GetInt("matchCount");
    profile.winRate = data.GetInt("winRate");
    profile.invitePrefix = data.GetInt("invitePrefix");
    profile.inviteReward = data.GetInt("inviteReward");
    profile.inviteRewardVip = data.GetInt("inviteRewardVip");
    profile.startOfSubscription = data.GetInt("startOfSubscription");
    profile.endOfSubscription = data.GetInt("endOfSubscription");
    // The flags come as numbers here, and only 1 means true; 2 would read as false.
    profile.isVip = data.GetInt("isVip") == 1;
    profile.isInvited = data.GetInt("isInvited") == 1;
    profile.xpBoosterTime = data.GetDouble("xpBoosterTime");
    profile.blockTime = data.GetDouble("blockTime");
    // The key's name differs from the field's, so a search for timeNextDaily does not find it in
    // the server's data.
    profile.timeNextDaily = data.GetDouble("dailyRewardStartTime");
}

// Somebody who has played on another device needs no tutorials on this one.
void SpareVeteranTheTutorials(const PlayerProfile& profile) {
    // With 2 matches the tutorials stay; with 3 they are marked as done. A nonzero
    // "TutorialsCompleted" is left alone, so a second login does not reset "ShowTutorials".
    if (profile.matchCount <= 2 || Prefs().GetInt("TutorialsCompleted") != 0) return;
    Prefs().SetInt("TutorialsCompleted", 1);
    Prefs().SetInt("ShowTutorials", 3);
}

}  // namespace

void PlayerData::ExtractDataFromDataObject(const realtime::DataObject& playerData) {
    PlayerProfile& profile = *PlayerProfileManager::playerProfile;
    ReadProfile(playerData, profile);
    PlayerDataManager::SavePlayerAvatarsData(playerData.GetArray("playerAvatars"));
    PlayerDataManager::SavePlayerCardPacksData(playerData.GetArray("playerCardPacks"));
    PlayerDataManager::SavePlayerEmojiPacksData(playerData.GetArray("playerEmojiePacks"));
    // Without this key the stored message packs stay as they are, whereas an empty array would
    // replace them with an empty list.
    if (playerData.Contains("playerMessagePacks")) {
        PlayerDataManager::SavePlayerMessagePacksData(playerData.GetArray("playerMessagePacks"));
    }
    SpareVeteranTheTutorials(profile);
}

void JoinZoneResponseHandler::SetResponseData(const realtime::DataObject& data) {
    if (data.Contains("playerData")) PlayerData::ExtractDataFromDataObject(data.GetObject("playerData"));
}

}  // namespace korvel
