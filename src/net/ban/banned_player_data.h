// The record with which the server refuses a banned player's login.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/record.h"

namespace korvel {

enum class BanType { Device = 1, Account = 2 };
KORVEL_ENUM_NAMES(BanType, Device, Account)

struct BanMessage {
    std::string Language, Message;
    KORVEL_FIELDS(Language, Message)
};

struct BanMessages {
    std::vector<BanMessage> Messages;
    KORVEL_FIELDS(Messages)
};

struct BanReasonData {
    std::string Message;  // The JSON text of a BanMessages.
    bool IsForever = false;

    KORVEL_FIELDS(Message, IsForever)
};

struct BannedPlayerData {
    int PlayerId = 0;
    korvel::BanType BanType = korvel::BanType::Account;
    BanReasonData ReasonData;
    std::int64_t ExpirationTime = 0;  // Unix seconds.

    KORVEL_FIELDS(PlayerId, BanType, ReasonData, ExpirationTime)
};

}  // namespace korvel
