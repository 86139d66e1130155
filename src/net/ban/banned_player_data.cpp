/*
 * Picks a ban reason out of JSON text that holds one message per language, taking the first exact
 * match and returning an empty string if there is none.
 */
#include "net/ban/banned_player_data.h"

#include <vector>

namespace korvel {
namespace {

struct BanMessage {
    std::string Language, Message;
    KORVEL_FIELDS(Language, Message)
};

struct BanMessages {
    std::vector<BanMessage> Messages;
    KORVEL_FIELDS(Messages)
};

}  // namespace

std::string BannedPlayerData::ReasonIn(std::string_view language) const {
    // Text that cannot be parsed counts as an empty list, so it also ends in the empty string.
    const auto reasons = platform::TryFromJson<BanMessages>(ReasonData.Message).value_or(BanMessages{});
    for (const auto& reason : reasons.Messages) {
        if (reason.Language == language) return reason.Message;
    }
    return {};
}

}  // namespace korvel
