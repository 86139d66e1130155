/*
 * Applies server replies to the live profile and tells listeners about it. Wallet fields change
 * only if the reply holds them, and WalletChanged follows after the last one, so hearers see a
 * finished state.
 */
#include "core/data/player_profile.h"

#include "core/statics.h"

namespace korvel {

bool PlayerProfile::CheckPlayerIsVip() const {
    // The server's milliseconds are cut to seconds to match the subscription's end. At exactly
    // that second the player is no longer VIP.
    return isVip && Statics->ServerTimeMilliSec / 1000 < endOfSubscription;
}

// Letter "C" and player 42 give "C42".
std::string PlayerProfile::InviteCode() const {
    const std::string letter = Statics->AlphabetPrefix(invitePrefix);
    return letter.empty() ? "" : letter + std::to_string(playerId);
}

void PlayerProfile::UpdatePlayerWallet(const realtime::DataObject& reply, WalletNews news) {
    // Must be copied before the first assignment. WalletChange only refers to it, so a listener
    // that needs it later has to copy it.
    const PlayerProfile before = *this;
    if (reply.Contains("coin")) coin = reply.GetInt("coin");
    if (reply.Contains("ticket")) ticket = reply.GetInt("ticket");
    if (reply.Contains("startOfSubscription")) startOfSubscription = reply.GetInt("startOfSubscription");
    if (reply.Contains("endOfSubscription")) endOfSubscription = reply.GetInt("endOfSubscription");
    if (reply.Contains("xpBoosterType")) xpBoosterType = reply.GetInt("xpBoosterType");
    if (reply.Contains("xpBoosterTime")) xpBoosterTime = reply.GetDouble("xpBoosterTime");
    if (reply.Contains("isVip")) {
        // Some replies send a number, others a bool.
        const realtime::Value& vip = reply.Get("isVip");
        isVip = vip.GetKind() == realtime::Kind::Bool ? vip.AsBool() : vip.AsInt() == 1;
    }
    (*WalletChanged)(WalletChange{.before = before, .after = *this, .news = news});
}

void PlayerProfile::ChangePlayerCardPack(const realtime::DataObject& reply) {
    // Without the key no event is raised, whereas UpdatePlayerWallet raises its event even for a
    // reply that changes nothing.
    if (!reply.Contains("cardPackCode")) return;
    cardPackCode = reply.GetInt("cardPackCode");
    (*CardPackChanged)(*this);
}

}  // namespace korvel
