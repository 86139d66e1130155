// The files that the client reads back from the device, each with the most that it may hold. A file is read no further
// than one byte past its cap; a longer one is damaged, and is handled as a damaged file of its kind is: set aside, or
// taken as missing where its owner writes it anew. Each cap leaves room many times over for what the file holds in
// play, and keeps a file that was damaged into a large one from filling the memory.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>

#include "platform/files.h"

namespace korvel::platform {

enum class LocalFile {
    DeviceId,        // "device-id": 32 hexadecimal digits
    Credentials,     // "credentials.json": a few passwords, or the marks that the keychain holds them
    Preferences,     // "preferences.json": the settings and small state of every feature
    StorePurchases,  // "store-purchases.json": the desktop store's unconsumed purchases
    Reminders,       // "notifications.json": the schedule of local reminders
    Settings,        // the connection settings that --settings names
    Record,          // a record of the local data in Data/: the catalogue, the player's own, the other players'
    Offer,           // the announcement's offer, as the server sent it
    ImageIndex,      // the index of the remote image cache
    Picture,         // a downloaded picture kept on disk: the remote images, the tutorial's pages, the league's rules
    PictureHash,     // the hash kept beside a tutorial page
    SharedPicture,   // a picture that the share sheet is handed
};

// The painted looks of the raster store are absent here: each is read only at the one size that its key names.
inline constexpr std::array<std::pair<LocalFile, std::uint64_t>, 12> kLocalFileCaps{{
    {LocalFile::DeviceId, 1 << 10},
    {LocalFile::Credentials, 64 << 10},
    {LocalFile::Preferences, 1 << 20},
    {LocalFile::StorePurchases, 1 << 20},
    {LocalFile::Reminders, 1 << 20},
    {LocalFile::Settings, 256 << 10},
    {LocalFile::Record, 16 << 20},
    {LocalFile::Offer, 1 << 20},
    {LocalFile::ImageIndex, 4 << 20},
    {LocalFile::Picture, 16 << 20},  // as much as a download may bring
    {LocalFile::PictureHash, 1 << 10},
    {LocalFile::SharedPicture, 16 << 20},
}};

static_assert(
    [] {
        for (std::size_t i = 0; i < kLocalFileCaps.size(); ++i) {
            if (kLocalFileCaps[i].first != static_cast<LocalFile>(i)) return false;
        }
        return true;
    }(),
    "one cap for each kind of file, in the order of the kinds");

constexpr std::uint64_t CapOf(LocalFile file) {
    return kLocalFileCaps.at(static_cast<std::size_t>(file)).second;
}

struct FileTooLarge : FileError {
    using FileError::FileError;
};

// The whole file; throws FileTooLarge past its cap, and FileError as ReadFile does.
std::string ReadFile(const std::string& path, LocalFile file);

// Whether the player would miss what a lost write of the file held: what they chose, bought or sign in with. The rest
// is fetched again, made again or scheduled again, and its loss costs them nothing.
constexpr bool IsMissedWhenLost(LocalFile file) {
    switch (file) {
        case LocalFile::DeviceId:  // what the account is found again by
        case LocalFile::Credentials:
        case LocalFile::Preferences:
        case LocalFile::StorePurchases:
            return true;
        case LocalFile::Reminders:
        case LocalFile::Settings:
        case LocalFile::Record:
        case LocalFile::Offer:
        case LocalFile::ImageIndex:
        case LocalFile::Picture:
        case LocalFile::PictureHash:
        case LocalFile::SharedPicture:
            return false;
    }
    return false;
}

// As WriteFile. When the device has no room for a file that the player would miss, the watch that the game keeps is
// told before the error is thrown, whichever writer it was: the writers keep their own handling of the failure.
void WriteFile(const std::string& path, std::string_view content, LocalFile file,
               FileAccess access = FileAccess::Default);

// While it lives, `heard` is called for each write that NoRoom ended of a file that the player would miss. A younger
// watch takes over until it ends, as a second client in the same process does.
class NoRoomWatch {
public:
    explicit NoRoomWatch(std::function<void()> heard);
    ~NoRoomWatch();
    NoRoomWatch(const NoRoomWatch&) = delete;
    NoRoomWatch& operator=(const NoRoomWatch&) = delete;

private:
    std::function<void()> _older;
};

}  // namespace korvel::platform
