// The flat JSON objects in which the platform layer keeps its own state. For this layer's sources only.
#pragma once

#include <string>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "platform/files.h"
#include "platform/local_files.h"
#include "platform/log.h"

namespace korvel::platform {

// Empty when the file is missing or damaged. A damaged one is set aside, so that the next save does not destroy it.
inline nlohmann::json ReadStateFile(const std::string& path, LocalFile kind) {
    try {
        if (FileExists(path)) {
            std::string why = "is damaged";
            try {
                auto state = nlohmann::json::parse(ReadFile(path, kind), nullptr, /*allow_exceptions=*/false);
                if (state.is_object()) return state;
            } catch (const FileTooLarge&) {
                why = fmt::format("is damaged, larger than {} bytes,", CapOf(kind));
            }
            RenameFile(path, path + ".damaged");
            Log::Warning("{} {} and was set aside", path, why);
        }
    } catch (const FileError& error) {
        Log::Error("{}", error.what());
    }
    return nlohmann::json::object();
}

inline std::string StateText(const nlohmann::json& state) {
    return state.dump(1, '\t', false, nlohmann::json::error_handler_t::replace);
}

inline void WriteStateFile(const std::string& path, const nlohmann::json& state, LocalFile kind) {
    WriteFile(path, StateText(state), kind, FileAccess::OwnerOnly);
}

// For a write whose loss costs nothing, which is not told to the player even when the disk is full.
inline void WriteStateFile(const std::string& path, const nlohmann::json& state) {
    WriteFile(path, StateText(state), FileAccess::OwnerOnly);
}

}  // namespace korvel::platform
