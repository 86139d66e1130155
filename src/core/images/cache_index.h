// The folder of cached images, and its index file. A failure of the disk is logged and never thrown.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/images/image_request_data.h"
#include "platform/record.h"

namespace korvel {

struct CacheMeta {
    std::string id;
    int version = 0;
    std::string path;
    std::int64_t lastAccessUtc = 0;  // In ticks of 100 ns since the year 1.

    KORVEL_FIELDS(id, version, path, lastAccessUtc)
};

class CacheIndex {
public:
    // Reads the index and writes nothing. A missing or damaged one reads as empty.
    explicit CacheIndex(std::string folder);

    // Valid until the next change.
    const CacheMeta* Find(std::string_view id) const;

    bool Store(const ImageRequestData& image, std::string_view content);
    void Touch(std::string_view id);
    void Drop(std::string_view id);
    void Cleanup();

private:
    void LoadIndex();
    std::string BuildFilePath(const ImageRequestData& image) const;
    void Put(CacheMeta entry);
    void SaveIndex() const;

    const std::string CACHE_ROOT_PATH;
    const std::string MEATA_DATA_PATH;
    std::vector<CacheMeta> entries;
};

}  // namespace korvel
