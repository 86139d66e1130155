/*
 * Holds typed values and ordered lists of keyed values, the form in which frames are built and
 * read. A read by key goes through Read to Get and on to one of the As methods, which end in
 * Exactly or Number. Absent and null both read as zero or empty, while a wrong kind or a number
 * that does not fit throws DataError with the key in its text.
 */
#include "realtime/data_object.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <limits>
#include <utility>

#include <fmt/core.h>

namespace korvel::realtime {
namespace {

// The names stand in the order of Kind; a new kind needs its name at the same place.
std::string_view NameOf(Kind kind) {
    constexpr std::array kNames = {"null",   "bool", "int16",     "int32", "int64", "float",
                                   "double", "text", "int array", "array", "object"};
    return kNames.at(static_cast<std::size_t>(kind));
}

[[noreturn]] void ThrowWrongKind(Kind found, Kind wanted) {
    throw DataError(fmt::format("expected {}, found {}", NameOf(wanted), NameOf(found)));
}

// Judges range, not precision: a conversion to floating point is accepted even where it rounds.
template <class To, class From>
bool Fits(From number) {
    if constexpr (std::is_floating_point_v<To>) {
        return true;
    } else if constexpr (std::is_integral_v<From>) {
        // Compares by value whatever the sign and width, so 40000 does not fit int16.
        return std::in_range<To>(number);
    } else {
        // The minimum is a power of two, which a double holds exactly; the maximum is not.
        constexpr auto kMin = static_cast<double>(std::numeric_limits<To>::min());
        // For int16 the bounds are -32768 and, exclusive, 32768: 32767.9 is cut to 32767 and fits,
        // 32768.0 does not. NaN fails both comparisons.
        return std::trunc(number) >= kMin && number < -kMin;
    }
}

// Adds the key to the error, since "expected int32, found text" alone does not tell where to look.
template <class Reader>
decltype(auto) Read(const DataObject& object, std::string_view key, Reader reader) {
    // The return type keeps references, so GetString and its like hand out the stored value and
    // not a copy.
    try {
        return std::invoke(reader, object.Get(key));
    } catch (const DataError& error) {
        throw DataError(fmt::format("\"{}\": {}", key, error.what()));
    }
}

}  // namespace

// Holds the first alternative, index 0, which NameOf calls null.
Value::Value() = default;
Value::Value(bool value) : _value(value) {}
Value::Value(std::int16_t value) : _value(value) {}
Value::Value(int value) : _value(value) {}
Value::Value(std::int64_t value) : _value(value) {}
Value::Value(float value) : _value(value) {}
Value::Value(double value) : _value(value) {}
// Without this overload a literal would turn into a bool, since a pointer converts to bool ahead
// of any class type. The pointer must not be null.
Value::Value(const char* value) : _value(std::string(value)) {}
Value::Value(std::string_view value) : _value(std::string(value)) {}
Value::Value(std::string value) : _value(std::move(value)) {}
Value::Value(IntArray value) : _value(std::move(value)) {}
Value::Value(DataArray value) : _value(std::move(value)) {}
Value::Value(DataObject value) : _value(std::move(value)) {}
Value::Value(const Value&) = default;
Value::Value(Value&&) noexcept = default;
Value& Value::operator=(const Value&) = default;
Value& Value::operator=(Value&&) noexcept = default;
Value::~Value() = default;

// Relies on the variant listing its alternatives in the order of Kind.
Kind Value::GetKind() const {
    return static_cast<Kind>(_value.index());
}

// Converts nothing: a bool read from the number 1 throws. The empty value is static, so the
// reference given for null stays valid; otherwise it lasts as long as the value it came from.
template <class T>
const T& Value::Exactly(Kind wanted) const {
    static const T kEmpty{};
    if (IsNull()) return kEmpty;
    if (GetKind() != wanted) ThrowWrongKind(GetKind(), wanted);
    return std::get<T>(_value);
}

// Converts between numeric kinds, so an int16 of 5 reads as int64 5 and a double of 2.9 reads as
// int 2. A bool counts as arithmetic in C++ and is shut out by name.
template <class T>
T Value::Number(Kind wanted) const {
    if (IsNull()) return 0;
    return std::visit(
        [&]<class Held>(const Held& held) -> T {
            if constexpr (std::is_arithmetic_v<Held> && !std::is_same_v<Held, bool>) {
                if (!Fits<T>(held)) throw DataError(fmt::format("{} does not fit {}", held, NameOf(wanted)));
                return static_cast<T>(held);
            } else {
                ThrowWrongKind(GetKind(), wanted);
            }
        },
        _value);
}

bool Value::AsBool() const {
    return Exactly<bool>(Kind::Bool);
}
std::int16_t Value::AsShort() const {
    return Number<std::int16_t>(Kind::Short);
}
int Value::AsInt() const {
    return Number<int>(Kind::Int);
}
std::int64_t Value::AsLong() const {
    return Number<std::int64_t>(Kind::Long);
}
float Value::AsFloat() const {
    return Number<float>(Kind::Float);
}
double Value::AsDouble() const {
    return Number<double>(Kind::Double);
}
const std::string& Value::AsString() const {
    return Exactly<std::string>(Kind::String);
}
const DataArray& Value::AsArray() const {
    return Exactly<DataArray>(Kind::Array);
}
const DataObject& Value::AsObject() const {
    return Exactly<DataObject>(Kind::Object);
}

// Also accepts a general array, item by item under the rules of AsInt: 1, 2.0 and null give 1, 2
// and 0, and a text item throws.
IntArray Value::AsIntArray() const {
    if (GetKind() != Kind::Array) return Exactly<IntArray>(Kind::IntArray);
    IntArray numbers;
    for (const Value& item : AsArray()) numbers.push_back(item.AsInt());
    return numbers;
}

// Kinds must match too: an int of 1 differs from an int64 of 1.
bool Value::operator==(const Value& other) const {
    return _value == other._value;
}

DataObject::DataObject() = default;
DataObject::DataObject(const DataObject&) = default;
DataObject::DataObject(DataObject&&) noexcept = default;
DataObject& DataObject::operator=(const DataObject&) = default;
DataObject& DataObject::operator=(DataObject&&) noexcept = default;
DataObject::~DataObject() = default;

// Goes through Put, so of two entries with the same key the later value wins.
DataObject::DataObject(std::initializer_list<Entry> entries) {
    _entries.reserve(entries.size());
    for (const auto& [key, value] : entries) Put(key, value);
}

// Keeps keys unique and in the order of their first arrival: a=1, b=2, a=3 leaves a=3, b=2. A new
// key may move the entries in memory, which ends references and iterators taken earlier.
DataObject& DataObject::Put(std::string_view key, Value value) {
    if (const auto found = std::ranges::find(_entries, key, &Entry::key); found != _entries.end()) {
        found->value = std::move(value);
    } else {
        _entries.push_back({std::string(key), std::move(value)});
    }
    return *this;
}

// The other object's values win. Nested objects are replaced whole, not merged.
DataObject& DataObject::Merge(const DataObject& other) {
    for (const auto& [key, value] : other) Put(key, value);
    return *this;
}

void DataObject::Remove(std::string_view key) {
    if (const auto found = std::ranges::find(_entries, key, &Entry::key); found != _entries.end())
        _entries.erase(found);
}

// True for a key that holds null, which Get cannot tell from an absent one.
bool DataObject::Contains(std::string_view key) const {
    return std::ranges::find(_entries, key, &Entry::key) != _entries.end();
}

// The search is linear. An absent key yields one shared null, so the reference is valid in either
// case.
const Value& DataObject::Get(std::string_view key) const {
    static const Value kNull;
    const auto found = std::ranges::find(_entries, key, &Entry::key);
    return found == _entries.end() ? kNull : found->value;
}

bool DataObject::GetBool(std::string_view key) const {
    return Read(*this, key, &Value::AsBool);
}
std::int16_t DataObject::GetShort(std::string_view key) const {
    return Read(*this, key, &Value::AsShort);
}
int DataObject::GetInt(std::string_view key) const {
    return Read(*this, key, &Value::AsInt);
}
std::int64_t DataObject::GetLong(std::string_view key) const {
    return Read(*this, key, &Value::AsLong);
}
float DataObject::GetFloat(std::string_view key) const {
    return Read(*this, key, &Value::AsFloat);
}
double DataObject::GetDouble(std::string_view key) const {
    return Read(*this, key, &Value::AsDouble);
}
const std::string& DataObject::GetString(std::string_view key) const {
    return Read(*this, key, &Value::AsString);
}
IntArray DataObject::GetIntArray(std::string_view key) const {
    return Read(*this, key, &Value::AsIntArray);
}
const DataArray& DataObject::GetArray(std::string_view key) const {
    return Read(*this, key, &Value::AsArray);
}
const DataObject& DataObject::GetObject(std::string_view key) const {
    return Read(*this, key, &Value::AsObject);
}

std::size_t DataObject::size() const {
    return _entries.size();
}
bool DataObject::empty() const {
    return _entries.empty();
}
// Plain pointers into the entries: adding or removing a key during a loop over them breaks the
// loop.
const Entry* DataObject::begin() const {
    return _entries.data();
}
const Entry* DataObject::end() const {
    return _entries.data() + _entries.size();
}

// Order counts: the same keys and values put in a different order compare unequal.
bool DataObject::operator==(const DataObject& other) const {
    return _entries == other._entries;
}

}  // namespace korvel::realtime
