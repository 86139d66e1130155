// The record with which the server refuses a banned player's login.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/record.h"

namespace korvel {

enum class BanType { Device = 1, Account = 2 };
KORVEL_ENUM_NAMES(BanType, Device, Account)

struct BanReasonData {
    std::string Message;  // JSON text that holds one message for each language.
    bool IsForever = false;

    KORVEL_FIELDS(Message, IsForever)
};

struct BannedPlayerData {
    int PlayerId = 0;
    korvel::BanType BanType = korvel::BanType::Account;
    BanReasonData ReasonData;
    std::int64_t ExpirationTime = 0;  // Unix seconds.

    // Empty when there is no readable reason in that language.
    std::string ReasonIn(std::string_view language) const;

    KORVEL_FIELDS(PlayerId, BanType, ReasonData, ExpirationTime)
};

}  // namespace korvel
