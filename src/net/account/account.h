// A player's account, and the records in which the account service is asked and answers.
#pragma once

#include <string>
#include <vector>

#include "platform/record.h"

namespace korvel {

struct Account {
    std::string id;  // The player id in decimal digits; empty means no account.
    std::string password;
    bool shouldChangeName = false;
    int avatarCode = 0;
    int level = 0;
    std::string name;
    bool isVip = false;
    std::string googleIdentifier;
    std::string appleIdentifier;
    bool isAccountsCountOverflow = false;  // On a sign-up reply: this device may not create another account.

    KORVEL_FIELDS(id, password, shouldChangeName, avatarCode, level, name, isVip, googleIdentifier, appleIdentifier,
                  isAccountsCountOverflow)
};

enum class SocialType { GooglePlayId, AppleStoreId };

struct AccountRequestData {
    std::string id;  // A device id or a social id, by the command.
    KORVEL_FIELDS(id)
};

struct AccountRespondData {
    std::vector<Account> accounts;
    KORVEL_FIELDS(accounts)
};

struct AccountRecoveryRequestData {
    int id = -1;
    std::string device_id;
    std::string social_id;
    std::string platform;
    KORVEL_FIELDS(id, device_id, social_id, platform)
};

struct DeleteAccountRequestData {
    platform::NullableText id;  // Always null: the server deletes the account that is logged in.
    KORVEL_FIELDS(id)
};

struct SignupRequestData {
    std::string DeviceId;
    std::string Platform;
    int ClientVersion = 0;
    KORVEL_FIELDS(DeviceId, Platform, ClientVersion)
};

struct SignupWithSocialIdRequestData {
    std::string DeviceId;
    std::string SocialId;
    korvel::SocialType SocialType = korvel::SocialType::GooglePlayId;
    int ClientVersion = 0;
    KORVEL_FIELDS(DeviceId, SocialId, SocialType, ClientVersion)
};

struct BooleanRespond {
    bool success = false;
    KORVEL_FIELDS(success)
};

}  // namespace korvel
