/*
 * Checks the object-graph writer and reader from two sides: by round trips, and against streams
 * built by hand, byte by byte. The small helpers yield one piece of a stream each; SheetOf joins a
 * library, the caller's records, a list and a sheet, and Stream adds the header and the end mark.
 * Ids tie the pieces together: the root is 1, the library 2, the list 3 and its array 4, so the
 * records a test passes in supply id 4 and go on from 5.
 */
#include "platform/object_graph.h"

#include <gmock/gmock.h>

#include "platform/record.h"

namespace korvel::platform {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

enum class Suit { Hearts, Spades };
// An enum can hold no static member, so its class name comes from a free function beside it, where
// the structs carry kClassName.
constexpr std::string_view ClassNameOf(Suit) {
    return "Suit";
}

struct Row {
    NullableText name;
    NullableText alias;

    static constexpr char kClassName[] = "Row";
    KORVEL_FIELDS(name, alias)
};

struct Sheet {
    std::vector<Row> rows;

    static constexpr char kClassName[] = "Sheet";
    KORVEL_FIELDS(rows)
};

struct Tree {
    std::vector<Tree> rows;

    // The same class name as Sheet, so a stream made by SheetOf can be read as a Tree, whose rows
    // may lead back to the tree itself.
    static constexpr char kClassName[] = "Sheet";
    KORVEL_FIELDS(rows)
};

struct Everything {
    bool flag = false;
    std::int64_t time = 0;
    float share = 0;
    double exact = 0;
    Suit trump{};
    Int32Array array;
    std::vector<int> numbers;
    std::vector<Suit> suits;
    std::vector<Row> rows;
    std::optional<Row> present, absent;

    static constexpr char kClassName[] = "Everything";
    KORVEL_FIELDS(flag, time, share, exact, trump, array, numbers, suits, rows, present, absent)
};

// Streams put together by hand from the standard, without our writer.
std::string Byte(int value) {
    // The braces make a string of one character even for 0, and the cast keeps the low eight bits.
    return {static_cast<char>(value)};
}
std::string Int(int value) {
    // Lowest byte first: 300 becomes 2C 01 00 00, and -1 becomes four bytes of FF.
    return Byte(value) + Byte(value >> 8) + Byte(value >> 16) + Byte(value >> 24);
}
std::string Name(const std::string& text) {
    std::string length;
    int rest = static_cast<int>(text.size());
    // Seven bits to a byte, lowest first, with the high bit set while more follow: a length of 300
    // gives AC 02.
    for (; rest > 127; rest >>= 7) length += Byte(rest | 128);
    return length + Byte(rest) + text;
}
std::string Text(int id, const std::string& text) {
    return Byte(6) + Int(id) + Name(text);
}
std::string RefTo(int id) {
    return Byte(9) + Int(id);
}
std::string Nulls(int count) {
    return count < 256 ? Byte(13) + Byte(count) : Byte(14) + Int(count);
}
std::string Array(int id, int length) {
    return Byte(16) + Int(id) + Int(length);
}
std::string Repeat(const std::string& bytes, int times) {
    std::string all;
    while (times-- > 0) all += bytes;
    return all;
}
std::string RowHead(int id, const std::string& className = "Row") {
    // Only the head of a row: the values of name and alias must follow it. The last number is the
    // id of the library record.
    return Byte(5) + Int(id) + Name(className) + Int(2) + Name("name") + Name("alias") + Byte(1) + Byte(1) + Int(2);
}
std::string Stream(const std::string& records) {
    return Byte(0) + Int(1) + Int(-1) + Int(1) + Int(0) + records + Byte(11);
}

// A Sheet whose list takes its items from the array with id 4.
std::string SheetOf(int size, const std::string& records, const std::string& element = "Row") {
    // Sheet has no member "retired", so the reader must step over its two-byte value to reach
    // rows.
    const std::string sheet = Byte(5) + Int(1) + Name("Sheet") + Int(2) + Name("retired") + Name("rows") + Byte(0) +
                              Byte(2) + Byte(7) + Int(2) + Byte(1) + Byte(0) + RefTo(3);
    // The list states its size apart from the length of its array, which lets a test make the two
    // disagree.
    const std::string list = Byte(4) + Int(3) + Name("System.Collections.Generic.List`1[[" + element + ", Old]]") +
                             Int(2) + Name("_items") + Name("_size") + Byte(5) + Byte(0) + Byte(8) + RefTo(4) +
                             Int(size);
    return Stream(Byte(12) + Int(2) + Name("Old") + records + list + sheet);
}

TEST(ObjectGraph, WritesTheStandardsBytes) {
    const std::string library =
        Byte(12) + Int(2) + Name("Korvel, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null");
    // An empty text is written as a text with its own id, an unset one as a single null byte.
    EXPECT_EQ(ToObjectGraph(Row{"", {}}), Stream(library + RowHead(1) + Text(3, "") + Byte(10)));
    // A length of 20,000 takes three bytes, A0 9C 01.
    const std::string text(20'000, 'x');
    EXPECT_EQ(ToObjectGraph(text), Stream(Text(1, text)));
}

// 1LL << 40 does not fit 32 bits and Suit{9} has no enumerator, yet both must survive the trip.
const Everything kEverything{
    true,         1LL << 40, 0.99f, 0.1, Suit::Spades, {1, 2}, {3}, {Suit::Spades, Suit{9}}, {{"سکه", ""}, {{}, "b"}},
    Row{"c", {}}, {}};

TEST(ObjectGraph, ReadsBackEveryKindOfField) {
    for (const Everything& record : {kEverything, Everything{}}) {
        // The structs declare no operator==, so the two are compared as JSON text.
        EXPECT_EQ(ToJson(FromObjectGraph<Everything>(ToObjectGraph(record))), ToJson(record));
    }
}

TEST(ObjectGraph, ReadsSpareCapacityRunsOfNullsSharedTextsAndReferencesInAnyOrder) {
    const std::string shared(300, 's');
    // The 1002 slots are a reference to row 5, row 6 itself and 1000 nulls of spare room. Row 5
    // comes only after the array, borrows its layout from row 6, and names text 7 before that text
    // has been read.
    const std::string bytes = SheetOf(2, Array(4, 1002) + RefTo(5) + RowHead(6) + Nulls(2) + Nulls(1000) + Byte(1) +
                                             Int(5) + Int(6) + RefTo(7) + Text(7, shared));
    EXPECT_EQ(ToJson(FromObjectGraph<Sheet>(bytes)), ToJson(Sheet{{{shared, shared}, {}}}));
}

TEST(ObjectGraph, RefusesHostileStreams) {
    const std::string row = RowHead(5) + Nulls(2);
    std::string nested;
    // The one item of each array is the next array, nearly 50,000 levels down.
    for (int id = 4; id < 50'000; ++id) nested += Array(id, 1);
    // The row holds its text twice, so 1000 references to it would unfold about 105 kB of stream
    // into 200 MB.
    const std::string hugeRow = RowHead(5) + Text(6, std::string(100'000, 'x')) + RefTo(6);

    // Lengths are mere claims of the stream: in the case of 0x7FFFFFFF, fourteen bytes of array
    // and nulls ask for over two thousand million slots.
    const std::pair<std::string, const char*> cases[] = {
        {SheetOf(1, Array(4, 1) + RowHead(5, "Evil") + Nulls(2)), "another class"},
        {SheetOf(0, Array(4, 0), "Rower"), "another class"},
        {Stream(RowHead(1) + Nulls(2)), "another class"},
        {SheetOf(2, Array(4, 1) + row), "size does not fit"},
        {SheetOf(-1, Array(4, 1) + row), "size does not fit"},
        {SheetOf(1, Array(4, 1) + RefTo(99)), "leads nowhere"},
        {SheetOf(1, Array(4, 1) + RefTo(4)), "wrong kind"},
        {SheetOf(1, Array(4, 1) + Byte(10)), "wrong kind"},
        {SheetOf(0, Array(4, 0) + Text(4, "")), "one id"},
        {SheetOf(0, Array(4, -1)), "negative"},
        {SheetOf(0, Array(4, 2) + Nulls(3)), "too long"},
        {SheetOf(0, Array(4, 0x7FFFFFFF) + Nulls(0x7FFFFFFF)), "too large"},
        {SheetOf(1000, hugeRow + Array(4, 1000) + Repeat(RefTo(5), 1000)), "too large"},
        {SheetOf(0, nested), "too deeply"},
        {Stream(Byte(6) + Int(1) + Repeat(Byte(255), 9)), "no end"},
        {Stream(Byte(21) + Int(1)), "unknown"},
    };
    for (const auto& [bytes, fault] : cases) {
        EXPECT_THAT([&] { FromObjectGraph<Sheet>(bytes); }, ThrowsMessage<ObjectGraphError>(HasSubstr(fault)));
    }
    // The only item refers back to the root, so following it would never end; the limit on depth
    // is what stops the reader.
    EXPECT_THAT([] { FromObjectGraph<Tree>(SheetOf(1, Array(4, 1) + RefTo(1), "Sheet")); },
                ThrowsMessage<ObjectGraphError>(HasSubstr("too deeply")));
}

TEST(ObjectGraph, DamageAtAnyByteIsAtWorstAReadError) {
    const std::string whole = ToObjectGraph(kEverything);
    for (std::size_t at = 0; at < whole.size(); ++at) {
        // A cut loses at least the end mark, so no shortened stream may pass.
        EXPECT_THROW(FromObjectGraph<Everything>(whole.substr(0, at)), ObjectGraphError) << at;
        for (char damage : {'\x00', '\x01', '\x0D', '\x7F', '\xFF'}) {
            try {
                // A changed byte may still leave a readable stream, so success is allowed; an
                // exception of another type is not caught here and fails the test.
                FromObjectGraph<Everything>(std::string(whole).replace(at, 1, 1, damage));
            } catch (const ObjectGraphError&) {
            }
        }
    }
}

}  // namespace
}  // namespace korvel::platform
