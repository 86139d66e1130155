/*
 * Keeps image files in one folder beside a JSON index of each file's version, path and last use.
 * The constructor reads the index once; afterwards lookups see only the entries in memory, and
 * Store, Touch, Drop and Cleanup rewrite the whole index after their change. Runtime errors from
 * reading, writing and removing files are logged rather than passed on.
 */
#include "lobby/images/cache_index.h"

#include <algorithm>
#include <cstdlib>

#include "engine/time.h"
#include "lobby/images/stable_hash.h"
#include "platform/files.h"
#include "platform/log.h"

namespace korvel {
namespace {

using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;

// Moves the zero point of lastAccessUtc back from 1970. Entries already on disk are counted from
// it in ticks of 100 ns, so changing it would misdate them.
constexpr std::chrono::days kDaysBefore1970{719'162};
constexpr std::chrono::days kKeepUnusedFor{30};
constexpr std::string_view kIndexName = "index.json";

struct IndexFile {
    std::vector<CacheMeta> list;

    KORVEL_FIELDS(list)
};

Ticks Now() {
    return Time::Unix() + kDaysBefore1970;
}

bool Attempt(const auto& work) {
    try {
        work();
        return true;
    } catch (const std::runtime_error& error) {
        Log::Error("[RemoteSpriteProvider] {}", error.what());
        return false;
    }
}

std::string Sanitize(std::string_view id) {
    std::u32string name = platform::ToCodePoints(id);
    std::ranges::replace_if(
        name, [](char32_t c) { return !platform::IsLetter(c) && !platform::IsDigit(c) && c != U'-'; }, U'_');
    return platform::ToUtf8(name);
}

// Looks anywhere in the address, so a query after the name does no harm: "a/Photo.JPG?w=2" gives
// ".jpg". The returned view points to a literal, not to the lowered local copy.
std::string_view ExtensionOf(std::string_view url) {
    const std::string lower = platform::ToLower(url);
    for (const std::string_view extension : {".png", ".jpg", ".jpeg"}) {
        if (lower.find(extension) != std::string::npos) return extension;
    }
    return ".img";
}

}  // namespace

CacheIndex::CacheIndex(std::string folder) : _folder(std::move(folder)) {
    const std::string path = platform::JoinPath(_folder, kIndexName);
    if (!platform::FileExists(path)) return;
    Attempt([&] {
        IndexFile file = platform::FromJson<IndexFile>(platform::ReadFile(path));
        for (CacheMeta& entry : file.list) Put(std::move(entry));
    });
}

const CacheMeta* CacheIndex::Find(std::string_view id) const {
    const auto found = std::ranges::find(_entries, id, &CacheMeta::id);
    return found == _entries.end() ? nullptr : &*found;
}

bool CacheIndex::Store(const ImageRequestData& image, std::string_view content) {
    const std::string path = BuildFilePath(image);
    // The file comes before its entry: when the write fails, the index keeps what it had for this
    // id.
    if (!Attempt([&] { platform::WriteFile(path, content); })) return false;
    Put({.id = image.id, .version = image.version, .path = path, .lastAccessUtc = Now().count()});
    Save();
    return true;
}

void CacheIndex::Touch(std::string_view id) {
    for (CacheMeta& entry : _entries) {
        if (entry.id == id) entry.lastAccessUtc = Now().count();
    }
    Save();
}

void CacheIndex::Drop(std::string_view id) {
    std::erase_if(_entries, [&](const CacheMeta& entry) { return entry.id == id; });
    Save();
}

void CacheIndex::Cleanup() {
    const auto isStale = [cutOff = Now() - kKeepUnusedFor](const CacheMeta& entry) {
        return Ticks(entry.lastAccessUtc) < cutOff;
    };
    // Files go first, while the entries still hold their paths.
    for (const CacheMeta& entry : _entries) {
        if (isStale(entry)) Attempt([&] { platform::RemoveFile(entry.path); });
    }
    std::erase_if(_entries, isStale);
    Save();
}

std::string CacheIndex::BuildFilePath(const ImageRequestData& image) const {
    // Widened before abs: a hash of -2147483648 becomes 2147483648, which 32 bits cannot hold.
    const std::int64_t hash = std::abs(std::int64_t{StableHash(image.url)});
    return platform::JoinPath(_folder, fmt::format("{}_{}{}", Sanitize(image.id), hash, ExtensionOf(image.url)));
}

// Holds the index to one entry per id; among duplicates in a loaded file the last wins.
void CacheIndex::Put(CacheMeta entry) {
    const auto found = std::ranges::find(_entries, entry.id, &CacheMeta::id);
    (found == _entries.end() ? _entries.emplace_back() : *found) = std::move(entry);
}

void CacheIndex::Save() const {
    const std::string text = platform::ToJson(IndexFile{_entries});
    Attempt([&] { platform::WriteFile(platform::JoinPath(_folder, kIndexName), text); });
}

}  // namespace korvel
