/*
 * Describes how the social part of a login is taken in. SocialLoginKeys pairs four keys with
 * fields of the settings bag and lists the steps for the rest. The steps fill the word filter, two
 * records in Statics and the friends' game config.
 */
#include "social/login_keys.h"

#include "core/feature_configs.h"
#include "core/filter/swear_word_manager.h"
#include "core/util/extension.h"
#include "engine/application.h"

namespace korvel {
namespace {

template <class Record>
Record RecordIn(const realtime::DataObject& data, std::string_view key) {
    // A text that does not parse gives a default record, which then replaces the one in Statics
    // instead of leaving it as it was.
    return platform::TryFromJson<Record>(data.GetString(key)).value_or(Record{});
}

void TakeWordFilter(const realtime::DataObject& data) {
    // Without a version in the login, the list and version already stored in Prefs stay as they
    // are.
    if (data.Contains("SwearWordsVersion")) {
        Prefs().SetString("SwearWordsJson", data.GetString("SwearWordsJson"));
        Prefs().SetInt("SwearWordsVersion", data.GetInt("SwearWordsVersion"));
    }
    const auto modeOf = [&](std::string_view key) {
        // A key that the login lacks counts as mode 1.
        return static_cast<SwearWordFilterMode>(Extension::GetValueOrDefault(data, key, 1));
    };
    // This comes after the writes above and runs even when no list came, as the modes are read
    // from each login.
    SwearWordManager::LoadDataGenerateRegex(
        {.chat = modeOf("SwearWordFilterMode_Chat"), .playerName = modeOf("SwearWordFilterMode_PlayerName")});
}

}  // namespace

LoginKeys SocialLoginKeys() {
    using Bag = SettingsBag;
    return {
        .settings =
            {
                {"PlayerNameBadWordFilterIsActive", &Bag::playerNameBadWordFilterIsActive},
                {"ChatBadWordFilterIsActive", &Bag::chatBadWordFilterIsActive},
                {"PhoneNumberFilterIsActive", &Bag::phoneNumberFilterIsActive},
                {"PhoneNumberRegX", &Bag::phoneNumberRegx},
            },
        .steps = {
            TakeWordFilter,
            [](const realtime::DataObject& data) {
                Statics->PublicProfileKillSwitch =
                    RecordIn<PublicProfileKillSwitchConfig>(data, "PublicProfileKillSwitchJsonConfig");
            },
            [](const realtime::DataObject& data) {
                Statics->chatSettings = RecordIn<ChatSettings>(data, "ChatSettings");
            },
            [](const realtime::DataObject& data) { FriendsGameConfig::Load(data.GetString("FriendsGameConfig")); },
        },
    };
}

}  // namespace korvel
