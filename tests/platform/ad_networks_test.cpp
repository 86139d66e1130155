#include "platform/ad_networks.h"

#include <atomic>
#include <future>
#include <memory>

#include <gtest/gtest.h>

namespace korvel::platform {
namespace {

using namespace std::chrono_literals;

// The game may end while a network still owes an answer. The answer then never comes, rather than coming from
// networks that are gone into a game that is gone.
TEST(TestAdNetworks, ThreadExecutorAnswersWhenEachDelayIsOverAndEndsWithTheNetworks) {
    constexpr auto kFill = 1s;
    std::atomic<int> filled = 0;
    std::promise<void> started;
    // The executor's thread ends, and is joined, when the last copy of the executor goes.
    auto executor = std::make_shared<AdCallbackExecutor>(TestAdNetworks::ThreadExecutor());
    const std::weak_ptr<AdCallbackExecutor> left = executor;
    {
        TestAdNetworks networks([executor](auto delay, auto callback) { (*executor)(delay, std::move(callback)); },
                                kFill);
        executor.reset();
        networks.NativeAds().LoadNativeAd("unit", [&](std::shared_ptr<NativeAd>, const std::string&) { ++filled; });
        networks.Admob().Initialize([&] { started.set_value(); });
        ASSERT_EQ(started.get_future().wait_for(10s), std::future_status::ready) << "the network never started";
        EXPECT_EQ(filled, 0);
    }
    EXPECT_TRUE(left.expired()) << "the thread that would give the fill outlives the networks";
    EXPECT_EQ(filled, 0);
}

}  // namespace
}  // namespace korvel::platform
