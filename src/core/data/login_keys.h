// Tables that say which key of the login's "data" object fills what, and with which value when it is missing.
//
// Each floor lists the keys that it reads in a table of its own folder, and app/routes.cpp joins them:
//
//     LoginKeys LobbyLoginKeys() {
//         return {.settings = {{"EasyGamesCount", &SettingsBag::EasyGamesCount, 3}},
//                 .steps = {ArrayStep("leaguesData", LeaguesContainer::InitializeContainer)}};
//     }
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "core/statics.h"
#include "engine/per_run.h"
#include "realtime/data_object.h"

namespace korvel {

// A key copied into the settings bag.
struct LoginSetting {
    std::string_view key;
    std::variant<bool SettingsBag::*, int SettingsBag::*, std::int64_t SettingsBag::*, std::string SettingsBag::*>
        field;
    realtime::Value whenMissing{};  // 0, false or empty
};

// What takes more than a copy. It is given the whole object, as some read several keys.
using LoginStep = std::function<void(const realtime::DataObject& data)>;

// Hands the array under `key` to `save`.
LoginStep ArrayStep(std::string_view key, void (*save)(const realtime::DataArray&));

struct LoginKeys {
    std::vector<LoginSetting> settings;
    std::vector<LoginStep> steps;

    static inline PerRun<LoginKeys> joined;

    void Join(const LoginKeys& more);

    // The settings of every table come before the steps of any, since steps read them (the ticket shop is kept only
    // while tickets are switched on). An item of the wrong kind counts as missing, so that one slip of the server
    // does not cost the player the login.
    void Read(const realtime::DataObject& data) const;
};

// The catalogue, the local files and the settings that several floors read.
LoginKeys CoreLoginKeys();

}  // namespace korvel
