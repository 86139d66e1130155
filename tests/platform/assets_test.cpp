#include "platform/assets.h"

#include <fstream>
#include <string>

#include <gtest/gtest.h>

namespace korvel::platform {
namespace {

// What of the mapped asset pack this process holds resident.
std::size_t ResidentPackKilobytes() {
    std::ifstream maps("/proc/self/smaps");
    std::size_t kilobytes = 0;
    bool inPack = false;
    for (std::string line; std::getline(maps, line);) {
        if (line.find(" r--p ") != std::string::npos || line.find(" r-xp ") != std::string::npos ||
            line.find(" rw-p ") != std::string::npos || line.find(" ---p ") != std::string::npos) {
            inPack = line.ends_with("/korvel.rcc");
        } else if (inPack && line.starts_with("Rss:")) {
            kilobytes += std::stoul(line.substr(4));
        }
    }
    return kilobytes;
}

// The drawings are small, a page or two each, and hundreds of them are read in a session: what a read maps of the
// pack, the pages around it and those of the index included, is let go once the bytes are copied.
TEST(Assets, ReadingEveryDrawingLeavesLittleOfThePackResident) {
    std::size_t bytes = 0;
    for (const std::string& path : ListAssets("assets/art")) bytes += ReadAsset(path).size();
    ASSERT_GT(bytes, 512u * 1024);
    EXPECT_LT(ResidentPackKilobytes(), 256u);
}

}  // namespace
}  // namespace korvel::platform
