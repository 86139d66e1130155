// A folder of files that each hold one record, written and read whole.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/reflection.h"

namespace korvel {

// Its operations throw platform::FileError and platform::ObjectGraphError.
class DataStore {
public:
    constexpr explicit DataStore(std::string_view folder) : _folder(folder) {}

    std::string PathOf(std::string_view fileName) const;

    // A failure leaves the old file whole.
    void Save(platform::Value record, std::string_view fileName) const;

    // None when there is no such file.
    template <class T>
    std::optional<T> Load(std::string_view fileName) const {
        T record{};
        if (!Read(platform::Value::Of(record), fileName)) return std::nullopt;
        return record;
    }

    // Never fails: a missing or damaged file gives an empty record. A damaged one is set aside, as IsWhole does.
    template <class T>
    T LoadOrEmpty(std::string_view fileName) const {
        T record{};
        ReadOrClear(platform::Value::Of(record), fileName);
        return record;
    }

    // Whether the file is there and reads as a T. A damaged one is set aside as "<name>.damaged" with a warning, so
    // that it counts as missing from then on and the next save does not destroy what is left of it.
    template <class T>
    bool IsWhole(std::string_view fileName) const {
        T record{};
        return ReadOrClear(platform::Value::Of(record), fileName);
    }

private:
    bool Read(platform::Value record, std::string_view fileName) const;
    bool ReadOrClear(platform::Value record, std::string_view fileName) const;

    std::string_view _folder;
};

// A store of what the server can send again. Screens use LoadOrEmpty, so that a damaged file never stops them.
template <const DataStore& Store>
struct CacheStore {
    static void SaveAsBinaryFormat(const auto& record, std::string_view fileName) {
        Store.Save(platform::Value::Of(record), fileName);
    }

    template <class T>
    static std::optional<T> LoadFromBinaryFile(std::string_view fileName) {
        return Store.Load<T>(fileName);
    }

    template <class T>
    static T LoadOrEmpty(std::string_view fileName) {
        return Store.LoadOrEmpty<T>(fileName);
    }
};

inline constexpr DataStore kStaticStore{"Data/Static"};
inline constexpr DataStore kPlayerStore{"Data/Player"};
inline constexpr DataStore kOtherStore{"Data/Other"};

}  // namespace korvel
