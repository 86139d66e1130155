// The numbers and names of [MS-NRBF] that the reader and the writer share.
#pragma once

#include <bit>
#include <cstdint>
#include <string_view>

namespace korvel::platform::nrbf {

// The reader fills its numbers with memcpy and swaps no bytes, while the stream stores them
// little-endian.
static_assert(std::endian::native == std::endian::little, "numbers are copied as they lie in memory");

enum class RecordType : std::uint8_t {
    SerializedStreamHeader = 0,
    ClassWithId = 1,
    SystemClassWithMembersAndTypes = 4,
    ClassWithMembersAndTypes = 5,
    BinaryObjectString = 6,
    BinaryArray = 7,
    MemberPrimitiveTyped = 8,
    MemberReference = 9,
    ObjectNull = 10,
    MessageEnd = 11,
    BinaryLibrary = 12,
    ObjectNullMultiple256 = 13,
    ObjectNullMultiple = 14,
    ArraySinglePrimitive = 15,
    ArraySingleObject = 16,
    ArraySingleString = 17,
};

// The values follow from the order, 0 to 7. PrimitiveArray must stay last, as the reader refuses
// any byte above it.
enum class BinaryType : std::uint8_t {
    Primitive,
    String,
    Object,
    SystemClass,
    Class,
    ObjectArray,
    StringArray,
    PrimitiveArray
};

// The gap at 4 belongs to the format. A number not listed here is refused when the reader comes to
// a value of that type.
enum class PrimitiveType : std::uint8_t {
    None = 0,  // Ours: a whole record stands in this place.
    Boolean = 1,
    Byte = 2,
    Char = 3,
    Decimal = 5,
    Double = 6,
    Int16 = 7,
    Int32 = 8,
    Int64 = 9,
    SByte = 10,
    Single = 11,
    TimeSpan = 12,
    DateTime = 13,
    UInt16 = 14,
    UInt32 = 15,
    UInt64 = 16,
};

inline constexpr std::uint8_t kSingleDimension = 0;

// The reader compares only the start of a list's name with this, as the element type follows in
// brackets.
inline constexpr std::string_view kListClass = "System.Collections.Generic.List`1";
inline constexpr std::string_view kListItems = "_items";
// The count of items in use, which may be smaller than the length of the `_items` array.
inline constexpr std::string_view kListSize = "_size";
inline constexpr std::string_view kListVersion = "_version";
inline constexpr std::string_view kEnumValue = "value__";

}  // namespace korvel::platform::nrbf
