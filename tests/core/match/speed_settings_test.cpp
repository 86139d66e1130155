/*
 * Checks that a login's speed settings come out ordered by sortId, and that a login without any
 * gives an empty list.
 */
#include "core/match/speed_settings.h"

#include <gmock/gmock.h>

namespace korvel {
namespace {

TEST(SpeedSettings, AreSortedWithTiesInTheServersOrder) {
    const auto login = realtime::DataObject::FromJson(R"({"settings":[
        {"speedMode":"Slow","sortId":2},{"speedMode":"Fast","sortId":2},{"speedMode":"Normal","sortId":1}]})");
    std::vector<std::string> names;
    for (const auto& mode : SpeedSettings::FromDataObject(login)) names.push_back(mode->SpeedMode);
    // Slow and Fast share sortId 2, so an unstable sort could swap them.
    EXPECT_THAT(names, testing::ElementsAre("Normal", "Slow", "Fast"));
    EXPECT_TRUE(SpeedSettings::FromDataObject({}).empty());
}

}  // namespace
}  // namespace korvel
