#include "platform/assets.h"

#include <algorithm>
#include <fstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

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

// A line of /proc/self/status, in kilobytes.
std::size_t StatusKilobytes(std::string_view field) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with(field)) return std::stoul(line.substr(field.size()));
    }
    return 0;
}

// A read may briefly hold more than its copy: what it maps of the pack counts as the process's own while it copies,
// and where the system's cache holds the pack in large pages, that was up to 2 MB for a drawing of a few kilobytes.
// The greatest resident size is set back to the present one before each read.
TEST(Assets, ReadingAnAssetHoldsLittleBeyondItsCopy) {
    std::vector<std::string> paths = ListAssets("assets");
    for (const std::string& path : ListAssets("src/standin/data")) paths.push_back(path);
    ASSERT_GT(paths.size(), 300u);
    for (const std::string& path : paths) {
        std::ofstream("/proc/self/clear_refs") << "5";
        const std::size_t before = StatusKilobytes("VmRSS:");
        const std::size_t size = ReadAsset(path).size();
        EXPECT_LT(StatusKilobytes("VmHWM:"), before + size / 1024 + 256) << path;
    }
}

TEST(Assets, ThePackIsListedAndReadByPath) {
    EXPECT_TRUE(AssetExists("assets/sounds/click.wav"));
    EXPECT_FALSE(AssetExists("assets/sounds"));
    EXPECT_FALSE(AssetExists("assets/sounds/no such sound.wav"));
    EXPECT_THROW(ReadAsset("assets/sounds/no such sound.wav"), std::runtime_error);
    EXPECT_EQ(ReadAsset("assets/sounds/click.wav").substr(0, 4), "RIFF");
    const std::vector<std::string> strings = ListAssets("assets/strings");
    ASSERT_FALSE(strings.empty());
    EXPECT_TRUE(std::ranges::is_sorted(strings));
    for (const std::string& path : strings) EXPECT_TRUE(path.starts_with("assets/strings/")) << path;
    EXPECT_TRUE(ListAssets("assets/str").empty());
}

}  // namespace
}  // namespace korvel::platform
