#include "core/feature_configs.h"

namespace korvel {

void FriendsGameConfig::Load(std::string_view json) {
    *CONFIG = platform::TryFromJson<FriendsGameConfig>(json).value_or(FriendsGameConfig{});
}

void VipRewards::LoadDataFromDataObject(const realtime::DataObject* config) {
    constexpr int kWithoutConfig = 10;
    const auto read = [=](std::string_view key) { return config ? config->GetInt(key) : kWithoutConfig; };
    *this = {read("game_reward"), read("shop_item_reward"), read("shop_tips_vip"), read("shop_tips")};
}

}  // namespace korvel
