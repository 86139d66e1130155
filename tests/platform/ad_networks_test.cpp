#include "platform/ad_networks.h"

#include <atomic>
#include <thread>

#include <gtest/gtest.h>

namespace korvel::platform {
namespace {

using namespace std::chrono_literals;

// The game may end while a network still owes an answer. The answer then never comes, rather than coming from
// networks that are gone into a game that is gone.
TEST(TestAdNetworks, ThreadExecutorAnswersWhenEachDelayIsOverAndEndsWithTheNetworks) {
    constexpr auto kFill = 1s;
    std::atomic<int> started = 0, filled = 0;
    {
        TestAdNetworks networks(TestAdNetworks::ThreadExecutor(), kFill);
        networks.NativeAds().LoadNativeAd("unit", [&](std::shared_ptr<NativeAd>, const std::string&) { ++filled; });
        networks.Admob().Initialize([&] { ++started; });
        for (const auto start = std::chrono::steady_clock::now(); started == 0;) {
            ASSERT_LT(std::chrono::steady_clock::now() - start, 10s) << "the network never started";
            std::this_thread::sleep_for(1ms);
        }
        EXPECT_EQ(filled, 0);
    }
    std::this_thread::sleep_for(kFill + 300ms);
    EXPECT_EQ(started, 1);
    EXPECT_EQ(filled, 0);
}

}  // namespace
}  // namespace korvel::platform
