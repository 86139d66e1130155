// Names one image of the remote image cache.
#pragma once

#include <string>

namespace korvel {

struct ImageRequestData {
    std::string id;  // The cache's key.
    std::string url;
    int version = 0;

    bool operator==(const ImageRequestData&) const = default;
};

}  // namespace korvel
