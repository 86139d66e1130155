// One row of a leaderboard list: medal or rank, portrait, name, level, score, and on the VIP list the rank's reward.
#pragma once

#include <string>

#include "engine/event.h"
#include "engine/per_run.h"
#include "engine/widgets.h"

namespace korvel {

enum class WhichTab;

// The player of a row, as the public profile takes them.
struct LeaderboardPlayer {
    int id = 0;
    std::string name;
    int level = 0;
    int avatarCode = 0;
    bool isVip = false;
};

class LeaderboardRowItem final : public Component {
public:
    // A press on a row. The profiles lie above the lobby and open the player's; without a listener rows take no press.
    static inline PerRun<Event<const LeaderboardPlayer&>> PlayerPressed;

    // `tab` is the ranking of the row's list, where the player's own row writes the player's rank.
    void InitializeItem(int rank, int level, const std::string& name, int score, int avatarCode, int playerId,
                        bool isVip, WhichTab tab);
    // The same, with the reward of the VIP ranking's rank, where it has one.
    void InitializeVipItem(int rank, int level, const std::string& name, int score, int avatarCode, int playerId,
                           bool isVip);

private:
    void Awake() override;

    LeaderboardPlayer _player;
    Ref<Node> background = Find("background");
    Text txtRank = Find("rank");
    Ref<Node> rankImage = Find("medal");
    Image medal = Find("medal");
    Text txtMedalRank = Find("medal/number");
    Text txtLevel = Find("level"), txtName = Find("name"), txtScore = Find("score"), txtReward = Find("reward");
    Ref<Node> rewardIcon = Find("rewardIcon");
    Ref<Node> vipMark = Find("vip");
    Image imgAvatar = Find("avatar");
};

}  // namespace korvel
