// The key-value store for small settings that outlive the process.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace korvel::platform {

// Changes stay in memory until Save or destruction. A key read as another type than it was set gives the fallback.
class Preferences {
public:
    // Kept in memory only.
    Preferences() = default;
    // A damaged file is set aside as "<path>.damaged" and the store starts empty.
    explicit Preferences(std::string path);
    Preferences(const Preferences&) = delete;
    Preferences& operator=(const Preferences&) = delete;
    ~Preferences();

    int GetInt(std::string_view key, int fallback = 0) const;
    float GetFloat(std::string_view key, float fallback = 0) const;
    std::string GetString(std::string_view key, std::string_view fallback = {}) const;

    void SetInt(std::string_view key, int value);
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string_view value);

    bool HasKey(std::string_view key) const;
    void DeleteKey(std::string_view key);
    void DeleteAll();

    // Costs nothing while nothing has changed. A failure is logged, and tried again only after a further change and at
    // destruction: a folder that cannot be written would otherwise be written, and logged, on every call.
    void Save();
    // Whether Save would write.
    bool HasUnsavedChanges() const { return _changed && !_saveFailed && !_path.empty(); }
    // As Save, and also after a failure that no change has followed: for what must not be lost. Whether it is all
    // written.
    bool SaveNow();

private:
    using Value = std::variant<int, float, std::string>;

    template <class T>
    T Get(std::string_view key, T fallback) const;
    void Set(std::string_view key, Value value);
    void Changed(bool changed);

    std::string _path;
    std::map<std::string, Value, std::less<>> _values;
    bool _changed = false, _saveFailed = false;
};

}  // namespace korvel::platform
