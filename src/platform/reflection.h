// What the JSON and object-graph codecs see of a record. Types are described by small tables, so that the codecs
// are compiled once and not for each record. Users need only platform/record.h.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace korvel::platform {

class Json;

// A text that remembers never having been set, as files tell null from empty. Otherwise null reads as empty.
class NullableText : public std::string {
public:
    NullableText() = default;
    NullableText(const char* text) : std::string(text), _isSet(true) {}
    NullableText(std::string text) : std::string(std::move(text)), _isSet(true) {}

    bool IsNull() const { return !_isSet && empty(); }

private:
    bool _isSet = false;
};

// Stored in files as a bare array, where a std::vector is stored as a list.
struct Int32Array : std::vector<int> {
    using std::vector<int>::vector;
    Int32Array(std::vector<int> values) : std::vector<int>(std::move(values)) {}
};

struct Enumerator {
    std::string_view name;
    int value;
};

template <class Enum>
concept NamedEnum = requires(Enum value) { EnumeratorsOf(value); };

// Takes the first name off a list such as "id, name, price".
std::string_view TakeName(std::string_view& names);
std::string EnumeratorName(const std::vector<Enumerator>& enumerators, int value);

template <class Enum>
std::vector<Enumerator> NameEnumerators(std::string_view names, std::initializer_list<Enum> values) {
    std::vector<Enumerator> enumerators;
    for (Enum value : values) enumerators.push_back({TakeName(names), static_cast<int>(value)});
    return enumerators;
}

enum class Kind { Bool, Int32, Int64, Float, Double, String, Text, Json, Enum, Optional, List, Array, Map, Record };

struct Type;
struct Field;

// An object of any supported type. The writers never change what they are handed.
struct Value {
    const Type* type;
    void* address;

    template <class T>
    static Value Of(const T& object);

    template <class T>
    T& As() const {
        return *static_cast<T*>(address);
    }
};

// A record's field, a map's entry, or (unnamed) an element.
struct Field {
    std::string name;
    Value value;
};

struct Type {
    Kind kind;
    // In files: a record's kClassName, or what ClassNameOf gives for an enumeration.
    std::string_view className;
    void (*clear)(void* object);

    // Records and containers; an optional is a container of at most one.
    std::vector<Field> (*children)(void* object);
    // Containers. Only a map looks at the key.
    Value (*add)(void* object, const std::string& key);
    const Type& (*element)();

    // Enumerations.
    int (*number)(void* object);
    void (*setNumber)(void* object, int number);
    std::vector<Enumerator> (*enumerators)();
};

namespace detail {

// What a record's Fields is called with.
struct FieldCollector {
    std::vector<Field> fields;

    void operator()(std::string_view name, const auto& field) { Add(name, Value::Of(field)); }
    void All(std::string_view names, const auto&... each) { (Add(TakeName(names), Value::Of(each)), ...); }
    void Add(std::string_view name, Value value);
};

void ParseKey(const std::string& name, Value key);
std::string KeyName(Value key);

template <class T>
const Type& TypeOf();

template <class T>
constexpr void DescribeEnum(Type& type) {
    type.kind = Kind::Enum;
    type.number = [](void* object) { return static_cast<int>(*static_cast<T*>(object)); };
    type.setNumber = [](void* object, int number) { *static_cast<T*>(object) = static_cast<T>(number); };
    if constexpr (NamedEnum<T>) type.enumerators = [] { return EnumeratorsOf(T{}); };
    if constexpr (requires { ClassNameOf(T{}); }) type.className = ClassNameOf(T{});
}

template <class T>
constexpr void DescribeRecord(Type& type) {
    type.kind = Kind::Record;
    type.children = [](void* object) {
        FieldCollector collector;
        static_cast<T*>(object)->Fields(collector);
        return std::move(collector.fields);
    };
    if constexpr (requires { T::kClassName; }) type.className = T::kClassName;
}

template <class T>
constexpr void DescribeOptional(Type& type) {
    type.kind = Kind::Optional;
    type.element = TypeOf<typename T::value_type>;
    type.add = [](void* object, const std::string&) {
        return Value::Of(static_cast<T*>(object)->emplace(typename T::value_type{}));
    };
    type.children = [](void* object) {
        FieldCollector collector;
        if (const T& optional = *static_cast<T*>(object)) collector("", *optional);
        return std::move(collector.fields);
    };
}

template <class T>
constexpr void DescribeSequence(Type& type) {
    static_assert(!std::is_same_v<T, std::vector<bool>>, "its elements have no address");
    type.kind = std::is_same_v<T, Int32Array> ? Kind::Array : Kind::List;
    type.element = TypeOf<typename T::value_type>;
    type.add = [](void* object, const std::string&) { return Value::Of(static_cast<T*>(object)->emplace_back()); };
    type.children = [](void* object) {
        FieldCollector collector;
        for (const auto& element : *static_cast<T*>(object)) collector("", element);
        return std::move(collector.fields);
    };
}

template <class T>
constexpr void DescribeMap(Type& type) {
    type.kind = Kind::Map;
    type.element = TypeOf<typename T::mapped_type>;
    type.add = [](void* object, const std::string& name) {
        typename T::key_type key{};
        ParseKey(name, Value::Of(key));
        return Value::Of((*static_cast<T*>(object))[key]);
    };
    type.children = [](void* object) {
        FieldCollector collector;
        for (const auto& [key, entry] : *static_cast<T*>(object)) collector(KeyName(Value::Of(key)), entry);
        return std::move(collector.fields);
    };
}

template <class T>
constexpr Type Describe() {
    Type type{.clear = [](void* object) { *static_cast<T*>(object) = T{}; }};
    // clang-format off
    if constexpr (std::is_same_v<T, bool>) type.kind = Kind::Bool;
    else if constexpr (std::is_same_v<T, int>) type.kind = Kind::Int32;
    else if constexpr (std::is_same_v<T, std::int64_t>) type.kind = Kind::Int64;
    else if constexpr (std::is_same_v<T, float>) type.kind = Kind::Float;
    else if constexpr (std::is_same_v<T, double>) type.kind = Kind::Double;
    else if constexpr (std::is_same_v<T, std::string>) type.kind = Kind::String;
    else if constexpr (std::is_same_v<T, NullableText>) type.kind = Kind::Text;
    else if constexpr (std::is_same_v<T, Json>) type.kind = Kind::Json;
    else if constexpr (std::is_enum_v<T>) DescribeEnum<T>(type);
    else if constexpr (requires { typename T::mapped_type; }) DescribeMap<T>(type);
    else if constexpr (requires(T object) { object.has_value(); }) DescribeOptional<T>(type);
    else if constexpr (requires { typename T::value_type; }) DescribeSequence<T>(type);
    else DescribeRecord<T>(type);
    // clang-format on
    return type;
}

template <class T>
const Type& TypeOf() {
    static constexpr Type kType = Describe<T>();
    return kType;
}

}  // namespace detail

template <class T>
Value Value::Of(const T& object) {
    return {&detail::TypeOf<T>(), const_cast<T*>(&object)};
}

}  // namespace korvel::platform
