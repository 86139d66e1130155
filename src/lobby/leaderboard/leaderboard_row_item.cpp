/*
 * Fills one leaderboard row and reports presses on it. InitializeVipItem fills the row through
 * InitializeItem and then adds the reward. The player last filled in is kept, so that a press
 * announces whoever the row shows at that moment.
 */
#include "lobby/leaderboard/leaderboard_row_item.h"

#include "core/localization/localize.h"
#include "core/statics.h"
#include "core/util/text_utility.h"
#include "lobby/leaderboard/leaderboard_manager.h"
#include "lobby/main_menu/menu_common.h"

namespace korvel {
namespace {

constexpr int kMedals = 3;

}  // namespace

void LeaderboardRowItem::Awake() {
    Button(&node()).OnClick(*this, [this] {
        // A row not yet filled has id 0 and announces no one.
        if (_player.id != 0) (*PlayerPressed)(_player);
    });
}

void LeaderboardRowItem::InitializeItem(int rank, int level, const std::string& name, int score, int avatarCode,
                                        int playerId, bool isVip, WhichTab tab) {
    // Keeps the name as received; only the label goes through ShownName.
    _player = {.id = playerId, .name = name, .level = level, .avatarCode = avatarCode, .isVip = isVip};
    node().Set("enabled", PlayerPressed->HasListeners());
    node().Set("odd", rank % 2 == 1);
    // Ranks 1 to 3 show a medal with its number, the others plain text. Both parts are switched
    // each time, so refilling a row leaves nothing of its former rank.
    const bool medalled = rank >= 1 && rank <= kMedals;
    txtRank->SetActive(!medalled);
    rankImage->SetActive(medalled);
    if (medalled) {
        medal.SetSprite(Sprite("leaderboard/medal-" + std::to_string(rank)));
        txtMedalRank.SetText(std::to_string(rank));
    } else {
        txtRank.SetLocalized(LocalizeTableName::main_menu, "amount", {rank});
    }
    vipMark->SetActive(isVip);
    txtLevel.SetText(std::to_string(level));
    txtName.SetText(ShownName(name));
    txtScore.SetLocalized(LocalizeTableName::main_menu, "amount", {score});
    imgAvatar.SetSprite(Statics->GetAvatar(avatarCode));
    const auto manager = LeaderboardManager::Instance();
    // Rows can be filled while no leaderboard scene exists, hence the test.
    if (manager && playerId == menu::Profile().playerId) manager->SetPlayerRank(rank, tab);
}

void LeaderboardRowItem::InitializeVipItem(int rank, int level, const std::string& name, int score, int avatarCode,
                                           int playerId, bool isVip) {
    InitializeItem(rank, level, name, score, avatarCode, playerId, isVip, WhichTab::vip);
    const std::vector<int>& rewards = Statics->VipLeaderBoardReward;
    // Rewards start at rank 1: with five of them, rank 5 reads rewards[4] and rank 6 hides text
    // and icon.
    const bool rewarded = rank >= 1 && rank <= std::ssize(rewards);
    if (rewarded) txtReward.SetLocalized(LocalizeTableName::main_menu, "amount", {rewards[rank - 1]});
    txtReward->SetActive(rewarded);
    rewardIcon->SetActive(rewarded);
}

}  // namespace korvel
