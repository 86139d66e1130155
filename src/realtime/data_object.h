// The typed key-value objects that requests and replies are made of: `DataObject{{"cardId", 3}, {"name", "x"}}`.
//
// An absent key and a null read as 0, false or empty. Numbers convert between widths. Anything else read as the wrong
// kind, and a number that does not fit, throws DataError.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace korvel::realtime {

class Value;
struct Entry;

using IntArray = std::vector<int>;
using DataArray = std::vector<Value>;

class DataError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Keeps its keys in the order in which they were first put.
class DataObject {
public:
    DataObject();
    DataObject(std::initializer_list<Entry> entries);
    DataObject(const DataObject&);
    DataObject(DataObject&&) noexcept;
    DataObject& operator=(const DataObject&);
    DataObject& operator=(DataObject&&) noexcept;
    ~DataObject();

    // Whole numbers become Int or Long, others Double, and every list an Array. Throws DataError unless the text is a
    // JSON object.
    static DataObject FromJson(std::string_view json);
    std::string ToJson() const;

    DataObject& Put(std::string_view key, Value value);
    // Puts every entry of the other object.
    DataObject& Merge(const DataObject& other);
    void Remove(std::string_view key);

    bool Contains(std::string_view key) const;
    const Value& Get(std::string_view key) const;
    bool GetBool(std::string_view key) const;
    std::int16_t GetShort(std::string_view key) const;
    int GetInt(std::string_view key) const;
    std::int64_t GetLong(std::string_view key) const;
    float GetFloat(std::string_view key) const;
    double GetDouble(std::string_view key) const;
    const std::string& GetString(std::string_view key) const;
    IntArray GetIntArray(std::string_view key) const;
    const DataArray& GetArray(std::string_view key) const;
    const DataObject& GetObject(std::string_view key) const;

    std::size_t size() const;
    bool empty() const;
    const Entry* begin() const;
    const Entry* end() const;

    bool operator==(const DataObject& other) const;

private:
    std::vector<Entry> _entries;
};

enum class Kind { Null, Bool, Short, Int, Long, Float, Double, String, IntArray, Array, Object };

class Value {
public:
    Value();
    Value(bool value);
    Value(std::int16_t value);
    Value(int value);
    Value(std::int64_t value);
    Value(float value);
    Value(double value);
    Value(const char* value);
    Value(std::string_view value);
    Value(std::string value);
    Value(IntArray value);
    Value(DataArray value);
    Value(DataObject value);
    // Any other pointer would pass for a bool.
    Value(const void*) = delete;

    Value(const Value&);
    Value(Value&&) noexcept;
    Value& operator=(const Value&);
    Value& operator=(Value&&) noexcept;
    ~Value();

    Kind GetKind() const;
    bool IsNull() const { return GetKind() == Kind::Null; }

    bool AsBool() const;
    std::int16_t AsShort() const;
    int AsInt() const;
    std::int64_t AsLong() const;
    float AsFloat() const;
    double AsDouble() const;
    const std::string& AsString() const;
    // Also reads an Array of numbers, which is what JSON gives.
    IntArray AsIntArray() const;
    const DataArray& AsArray() const;
    const DataObject& AsObject() const;

    std::string ToJson() const;

    // Equal values are of the same kind.
    bool operator==(const Value& other) const;

private:
    template <class T>
    const T& Exactly(Kind wanted) const;
    template <class T>
    T Number(Kind wanted) const;

    // In the order of Kind.
    std::variant<std::monostate, bool, std::int16_t, int, std::int64_t, float, double, std::string, IntArray, DataArray,
                 DataObject>
        _value;
};

struct Entry {
    std::string key;
    Value value;

    bool operator==(const Entry&) const = default;
};

}  // namespace korvel::realtime
