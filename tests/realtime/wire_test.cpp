/*
 * Checks the binary frame format from both sides: values must survive a round trip with their
 * types, one frame must match fixed bytes, and damaged or excessive frames must be refused with a
 * DataError.
 */
#include "realtime/wire.h"

#include <QByteArray>
#include <limits>
#include <random>

#include <gmock/gmock.h>

namespace korvel::realtime {
namespace {

// fromHex skips characters that are not hex digits, so the spaces in the literals are free to
// group the bytes.
std::string Bytes(const char* hex) {
    return QByteArray::fromHex(hex).toStdString();
}

DataObject EveryKind() {
    return {{"null", Value()},
            {"bool", true},
            {"short", std::int16_t{-3}},
            {"int", std::numeric_limits<int>::min()},
            {"long", std::int64_t{3}},
            {"longest", std::numeric_limits<std::int64_t>::min()},
            {"float", 0.5f},
            {"double", 0.5},
            {"text", "حاکم 🂡"},
            {"", ""},
            {"ints", IntArray{1, -2}},
            {"noInts", IntArray{}},
            {"array", DataArray{1, "x", DataArray{}, DataObject{{"in", DataObject{}}}}}};
}

// The outermost object counts as a level: Nested(1) is {} and Nested(3) is {"a": {"a": {}}}.
DataObject Nested(int depth) {
    return depth == 1 ? DataObject{} : DataObject{{"a", Nested(depth - 1)}};
}

TEST(Wire, EveryKindKeepsItsType) {
    EXPECT_EQ(Decode(Encode(EveryKind())), EveryKind());
}

TEST(Wire, BytesAreThoseOfTheProtocolDocument) {
    // A round trip cannot notice a change that the encoder and the decoder share; fixed bytes can.
    EXPECT_EQ(Encode({{"t", "ext"}, {"n", std::int64_t{5}}, {"ids", IntArray{1, 2}}}),
              Bytes("a3 6174 63657874 616e d9bbc0 05 63696473 d9bba0 82 01 02"));
}

TEST(Wire, BadUtf8IsMendedByItsSender) {
    // The byte ff never occurs in UTF-8. Decode refuses such text, so Encode has to replace it or
    // the peer would reject the whole frame.
    EXPECT_EQ(Decode(Encode({{"s", "a\xff"}})).GetString("s"), "a\uFFFD");
}

TEST(Wire, RefusesWithAReason) {
    DataObject wide;
    // Running up to and including the limit makes one key too many.
    for (std::size_t key = 0; key <= kMaxObjectKeys; ++key) wide.Put(std::to_string(key), 0);
    // The last three rows are built by Encode without an error: depth, key count and size are
    // enforced by Decode.
    const std::pair<std::string, const char*> cases[] = {
        {"", "not a map"},
        {Bytes("80"), "not a map"},
        {Bytes("a0 00"), "after the end"},
        {Bytes("a1 01 01"), "not a text"},
        {Bytes("a2 6161 01 6161 02"), "twice"},
        {Bytes("a1 6161 41 00"), "no known kind"},
        {Bytes("a1 6161 c1 00"), "unknown tag"},
        {Bytes("a1 6161 61 ff"), "UTF-8"},
        {Bytes("a1 6161 1a 80000000"), "out of range"},
        {Bytes("a1 6161 d9bbc0 1b ffffffffffffffff"), "out of range"},
        {Bytes("a1 6161 d9bbc0 3b ffffffffffffffff"), "out of range"},
        {Bytes("a1 6161 d9bbc0 3b 8000000000000000"), "out of range"},
        {Bytes("a1 6161 7a 7fffffff"), "longer than"},
        {Bytes("a1 6161 9a 7fffffff 01"), "truncated"},
        {Encode(Nested(kMaxFrameDepth + 1)), "too deeply"},
        {Encode(wide), "too many keys"},
        {Encode({{"s", std::string(kMaxFrameBytes, 'x')}}), "oversized"},
    };
    for (const auto& [bytes, reason] : cases) {
        EXPECT_THAT([&] { Decode(bytes); }, testing::ThrowsMessage<DataError>(testing::HasSubstr(reason)));
    }
    // A frame exactly at the depth limit is still read.
    EXPECT_NO_THROW(Decode(Encode(Nested(kMaxFrameDepth))));
}

TEST(Wire, ADamagedFrameIsRefusedOrRead) {
    const std::string whole = Encode(EveryKind());
    for (std::size_t size = 0; size < whole.size(); ++size)
        EXPECT_THROW(Decode(whole.substr(0, size)), DataError) << size;

    // The fixed seed repeats the same damage in each run. Two random bytes may still leave a
    // readable frame, so success is accepted as well as DataError, while any other exception
    // escapes and fails the test.
    std::mt19937 random(1);
    for (int round = 0; round < 5000; ++round) {
        std::string damaged = whole;
        for (int hit = 0; hit < 2; ++hit) damaged[random() % damaged.size()] = static_cast<char>(random());
        try {
            Decode(damaged);
        } catch (const DataError&) {
        }
    }
}

}  // namespace
}  // namespace korvel::realtime
