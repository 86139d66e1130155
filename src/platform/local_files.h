// The files that the client reads back from the device, each with the most that it may hold. A file is read no further
// than one byte past its cap; a longer one is damaged, and is handled as a damaged file of its kind is: set aside, or
// taken as missing where its owner writes it anew. Each cap leaves room many times over for what the file holds in
// play, and keeps a file that was damaged into a large one from filling the memory.
#pragma once

#include <array>
#include <cstdint>
#include <string>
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

}  // namespace korvel::platform
