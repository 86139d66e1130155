#include "core/feature_configs.h"

#include "platform/log.h"

namespace korvel {

// Without a configuration that can be read, no friend table can be created, which is worth a line in the log.
void FriendsGameConfig::Load(std::string_view json) {
    const auto config = platform::TryFromJson<FriendsGameConfig>(json);
    if (!config) Log::Warning("The friend-table configuration is missing or cannot be read: '{}'", json);
    *CONFIG = config.value_or(FriendsGameConfig{});
}

void VipRewards::LoadDataFromDataObject(const realtime::DataObject* config) {
    constexpr int kWithoutConfig = 10;
    const auto read = [=](std::string_view key) { return config ? config->GetInt(key) : kWithoutConfig; };
    *this = {read("game_reward"), read("shop_item_reward"), read("shop_tips_vip"), read("shop_tips")};
}

}  // namespace korvel
