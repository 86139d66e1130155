/*
 * Pins how a DataObject reads its values: leniently when a key is absent or null, strictly when
 * the kind or range is wrong, and with key order kept through JSON.
 */
#include "realtime/data_object.h"

#include <gmock/gmock.h>

namespace korvel::realtime {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

TEST(DataObject, AbsentAndNullReadAsNothing) {
    const DataObject object{{"null", Value()}};
    for (const auto* key : {"null", "absent"}) {
        EXPECT_EQ(object.GetInt(key), 0);
        EXPECT_FALSE(object.GetBool(key));
        EXPECT_EQ(object.GetString(key), "");
        EXPECT_TRUE(object.GetIntArray(key).empty());
        // An absent object reads as an empty one, so lookups can be chained without a check at
        // each level.
        EXPECT_TRUE(object.GetObject(key).GetArray("deeper").empty());
    }
    EXPECT_TRUE(object.Contains("null"));
    EXPECT_FALSE(object.Contains("absent"));
}

TEST(DataObject, NumbersConvertWhileTheyFit) {
    // 1 << 40 is beyond 32 bits but fits a long, and 1e300 fits neither. The fraction of 2.75 is
    // cut off, giving 2.
    const DataObject object{{"small", std::int64_t{7}}, {"big", std::int64_t{1} << 40}, {"real", 2.75}, {"far", 1e300}};
    EXPECT_EQ(object.GetShort("small"), 7);
    EXPECT_EQ(object.GetFloat("small"), 7.f);
    EXPECT_EQ(object.GetInt("real"), 2);
    EXPECT_THROW(object.GetInt("big"), DataError);
    EXPECT_THROW(object.GetLong("far"), DataError);
}

TEST(DataObject, AWrongKindNamesItsKey) {
    const DataObject object{{"isVip", true}, {"name", "x"}, {"count", 1}};
    EXPECT_THAT([&] { object.GetInt("isVip"); }, ThrowsMessage<DataError>(HasSubstr("\"isVip\": expected int32")));
    EXPECT_THROW(object.GetBool("name"), DataError);
    EXPECT_THROW(object.GetString("count"), DataError);
}

TEST(DataObject, JsonKeepsOrderAndChoosesKinds) {
    // The keys are not in alphabetical order, so sorting would show. 5000000000 is above the int
    // maximum of 2147483647 and becomes a Long.
    const std::string text = R"({"z":1,"a":5000000000,"m":0.5,"list":[3,1],"o":{"n":null,"s":"سلام","b":true}})";
    DataObject object = DataObject::FromJson(text);
    EXPECT_EQ(object.Get("z").GetKind(), Kind::Int);
    EXPECT_EQ(object.Get("a").GetKind(), Kind::Long);
    EXPECT_EQ(object.GetIntArray("list"), (IntArray{3, 1}));
    // Putting an existing key again must leave it in its place.
    EXPECT_EQ(object.Put("z", 1).ToJson(), text);

    for (const auto* bad : {"", "[1]", "{"}) EXPECT_THROW(DataObject::FromJson(bad), DataError) << bad;
}

}  // namespace
}  // namespace korvel::realtime
