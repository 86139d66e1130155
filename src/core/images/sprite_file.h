// Reads a downloaded picture back from disk.
#pragma once

#include <string>

#include "engine/sprite.h"
#include "platform/files.h"
#include "platform/local_files.h"

namespace korvel {

// Empty when the file is missing, cannot be read or holds no picture.
inline Sprite LoadSpriteFromDisk(const std::string& path) {
    try {
        return Sprite::FromFile(platform::ReadFile(path, platform::LocalFile::Picture));
    } catch (const platform::FileError&) {
        return {};
    }
}

}  // namespace korvel
