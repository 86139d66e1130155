/*
 * Keeps one entry per image id in memory and writes the whole list to index.json after each
 * change. The constructor loads that list, and from then on the list in memory leads. A picture is
 * written before its entry, so an entry is not made for a file that failed to be written. Disk
 * work runs inside Attempt, which turns a runtime error into a log line and a false.
 */
#include "core/images/cache_index.h"

#include <algorithm>
#include <cstdlib>

#include "core/images/stable_hash.h"
#include "engine/time.h"
#include "platform/files.h"
#include "platform/local_files.h"
#include "platform/log.h"

namespace korvel {
namespace {

using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;

// From 1 January of the year 1 to 1 January 1970 in the Gregorian calendar. Adding it moves Unix
// time onto the scale of lastAccessUtc.
constexpr std::chrono::days kDaysBefore1970{719'162};
constexpr std::chrono::days CLEANUP_UNUSED_AFTER_DAYS{30};

struct IndexFile {
    std::vector<CacheMeta> list;

    KORVEL_FIELDS(list)
};

Ticks Now() {
    return Time::Unix() + kDaysBefore1970;
}

// Catches std::runtime_error and what derives from it; other exceptions pass through.
bool Attempt(const auto& work) {
    try {
        work();
        return true;
    } catch (const std::runtime_error& error) {
        Log::Error("[RemoteSpriteProvider] {}", error.what());
        return false;
    }
}

// Keeps path separators and dots out of the file name: "a/b.c" becomes "a_b_c". Different ids can
// end up alike, and then the hash of the address tells their files apart.
std::string Sanitize(std::string_view id) {
    std::u32string name = platform::ToCodePoints(id);
    std::ranges::replace_if(
        name, [](char32_t c) { return !platform::IsLetter(c) && !platform::IsDigit(c) && c != U'-'; }, U'_');
    return platform::ToUtf8(name);
}

std::string_view ExtensionOf(std::string_view url) {
    const std::string lower = platform::ToLower(url);
    // The search covers the whole address, so a query does not matter: "a.PNG?x=1" gives ".png".
    // The result points to a literal, not into "lower", and so outlives this call.
    for (const std::string_view extension : {".png", ".jpg", ".jpeg"}) {
        if (lower.find(extension) != std::string::npos) return extension;
    }
    return ".img";
}

}  // namespace

// The index path is built from the member, because "folder" has been moved from by then. This
// relies on CACHE_ROOT_PATH being declared first.
CacheIndex::CacheIndex(std::string folder)
    : CACHE_ROOT_PATH(std::move(folder)), MEATA_DATA_PATH(platform::JoinPath(CACHE_ROOT_PATH, "index.json")) {
    LoadIndex();
}

void CacheIndex::LoadIndex() {
    if (!platform::FileExists(MEATA_DATA_PATH)) return;
    Attempt([&] {
        // The file is parsed whole before the first Put, so a damaged one adds no entries at all.
        IndexFile file =
            platform::FromJson<IndexFile>(platform::ReadFile(MEATA_DATA_PATH, platform::LocalFile::ImageIndex));
        for (CacheMeta& entry : file.list) Put(std::move(entry));
    });
}

const CacheMeta* CacheIndex::Find(std::string_view id) const {
    const auto found = std::ranges::find(entries, id, &CacheMeta::id);
    return found == entries.end() ? nullptr : &*found;
}

bool CacheIndex::Store(const ImageRequestData& image, std::string_view content) {
    const std::string path = BuildFilePath(image);
    // On failure the old entry stays, and with it the fallback of an earlier version.
    if (!Attempt([&] { platform::WriteFile(path, content); })) return false;
    Put({.id = image.id, .version = image.version, .path = path, .lastAccessUtc = Now().count()});
    SaveIndex();
    return true;
}

void CacheIndex::Touch(std::string_view id) {
    for (CacheMeta& entry : entries) {
        if (entry.id == id) entry.lastAccessUtc = Now().count();
    }
    SaveIndex();
}

// Forgets the entry but leaves the file. Storing the same id and address again writes to the same
// path.
void CacheIndex::Drop(std::string_view id) {
    std::erase_if(entries, [&](const CacheMeta& entry) { return entry.id == id; });
    SaveIndex();
}

void CacheIndex::Cleanup() {
    // The cut-off is fixed once, so that both passes below judge the same entries stale. An entry
    // unused for exactly 30 days stays.
    const auto isStale = [cutOff = Now() - CLEANUP_UNUSED_AFTER_DAYS](const CacheMeta& entry) {
        return Ticks(entry.lastAccessUtc) < cutOff;
    };
    for (const CacheMeta& entry : entries) {
        if (isStale(entry)) Attempt([&] { platform::RemoveFile(entry.path); });
    }
    std::erase_if(entries, isStale);
    SaveIndex();
}

std::string CacheIndex::BuildFilePath(const ImageRequestData& image) const {
    // Widened to 64 bits first, as the absolute value of -2,147,483,648 does not fit into 32.
    const std::int64_t hash = std::abs(std::int64_t{StableHash(image.url)});
    return platform::JoinPath(CACHE_ROOT_PATH,
                              fmt::format("{}_{}{}", Sanitize(image.id), hash, ExtensionOf(image.url)));
}

void CacheIndex::Put(CacheMeta entry) {
    // Replacing the entry of the same id keeps ids unique, which Find relies on.
    const auto found = std::ranges::find(entries, entry.id, &CacheMeta::id);
    (found == entries.end() ? entries.emplace_back() : *found) = std::move(entry);
}

void CacheIndex::SaveIndex() const {
    const std::string text = platform::ToJson(IndexFile{entries});
    Attempt([&] { platform::WriteFile(MEATA_DATA_PATH, text); });
}

}  // namespace korvel
