/*
 * Holds typed settings in a map that is filled from a JSON file at construction and written back
 * whole by Save. Each mutator reports to Changed, which maintains the two flags that decide
 * whether Save does anything.
 */
#include "platform/preferences.h"

#include <utility>

#include "platform/state_file.h"

namespace korvel::platform {

Preferences::Preferences(std::string path) : _path(std::move(path)) {
    const nlohmann::json stored = ReadStateFile(_path, LocalFile::Preferences);
    for (const auto& [key, value] : stored.items()) {
        // Booleans, nulls, arrays and objects match none of these tests and are not loaded.
        if (value.is_number_integer()) _values[key] = value.get<int>();
        if (value.is_number_float()) _values[key] = value.get<float>();
        if (value.is_string()) _values[key] = value.get<std::string>();
    }
}

Preferences::~Preferences() {
    // Forgetting an earlier failure gives unsaved changes one last attempt.
    _saveFailed = false;
    Save();
}

template <class T>
T Preferences::Get(std::string_view key, T fallback) const {
    const auto entry = _values.find(key);
    const T* value = entry == _values.end() ? nullptr : std::get_if<T>(&entry->second);
    return value ? *value : fallback;
}

int Preferences::GetInt(std::string_view key, int fallback) const {
    return Get(key, fallback);
}

float Preferences::GetFloat(std::string_view key, float fallback) const {
    return Get(key, fallback);
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) const {
    return Get(key, std::string(fallback));
}

void Preferences::Set(std::string_view key, Value value) {
    const auto [entry, added] = _values.try_emplace(std::string(key));
    // A new key starts as the variant's default, int 0, so setting it to 0 would look unchanged
    // without the test of added. The comparison must come before the value is moved away.
    Changed(added || entry->second != value);
    entry->second = std::move(value);
}

void Preferences::SetInt(std::string_view key, int value) {
    Set(key, value);
}

void Preferences::SetFloat(std::string_view key, float value) {
    Set(key, value);
}

void Preferences::SetString(std::string_view key, std::string_view value) {
    Set(key, std::string(value));
}

bool Preferences::HasKey(std::string_view key) const {
    return _values.contains(key);
}

void Preferences::DeleteKey(std::string_view key) {
    Changed(_values.erase(std::string(key)) > 0);
}

void Preferences::DeleteAll() {
    // Asked before clearing, as an already empty store counts as unchanged.
    Changed(!_values.empty());
    _values.clear();
}

// A real change also lifts the block that a failed save left behind; a call with false alters
// neither flag.
void Preferences::Changed(bool changed) {
    _changed |= changed;
    _saveFailed &= !changed;
}

void Preferences::Save() {
    if (!HasUnsavedChanges()) return;
    auto stored = nlohmann::json::object();
    for (const auto& [key, value] : _values) {
        std::visit([&](const auto& held) { stored[key] = held; }, value);
    }
    try {
        WriteStateFile(_path, stored, LocalFile::Preferences);
        // Reached only if the write did not throw, so after a failure the changes still count as
        // unsaved.
        _changed = false;
    } catch (const FileError& error) {
        Log::Error("{}", error.what());
        _saveFailed = true;
    }
}

bool Preferences::SaveNow() {
    _saveFailed = false;
    Save();
    // Also true when there was nothing to write or the store has no path.
    return !_saveFailed;
}

}  // namespace korvel::platform
