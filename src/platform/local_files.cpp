/*
 * Wraps the plain ReadFile and WriteFile with the cap of each file kind and with a notice to the
 * youngest NoRoomWatch when a write finds no room.
 */
#include "platform/local_files.h"

#include <utility>

#include <fmt/core.h>

namespace korvel::platform {
namespace {

std::function<void()>& NoRoomHeard() {
    static std::function<void()> heard;
    return heard;
}

}  // namespace

std::string ReadFile(const std::string& path, LocalFile file) {
    const std::uint64_t cap = CapOf(file);
    // The extra byte tells a file of exactly the cap from a longer one.
    std::string content = ReadFile(path, cap + 1);
    if (content.size() > cap) throw FileTooLarge(fmt::format("{} is larger than {} bytes", path, cap));
    return content;
}

void WriteFile(const std::string& path, std::string_view content, LocalFile file, FileAccess access) {
    try {
        WriteFile(path, content, access);
    } catch (const NoRoom&) {
        if (IsMissedWhenLost(file) && NoRoomHeard()) NoRoomHeard()();
        throw;
    }
}

NoRoomWatch::NoRoomWatch(std::function<void()> heard) : _older(std::exchange(NoRoomHeard(), std::move(heard))) {}

// Watches must end youngest first: each puts back the callback it found when it was made.
NoRoomWatch::~NoRoomWatch() {
    NoRoomHeard() = std::move(_older);
}

}  // namespace korvel::platform
