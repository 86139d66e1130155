// A JSON value whose objects keep their members in order. For typed reading and writing see platform/record.h.
#pragma once

#include <concepts>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace korvel::platform {

// Malformed text, or a value of another kind than the one asked for.
struct JsonError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Json reply = Json::Object{{"id", 7}, {"tags", Json::Array{"a", "b"}}};
class Json {
public:
    using Array = std::vector<Json>;
    using Object = std::vector<std::pair<std::string, Json>>;

    static constexpr int kMaxDepth = 64;

    Json();
    Json(std::nullptr_t);
    Json(bool value);
    template <std::integral T>
    Json(T value) : Json(static_cast<std::int64_t>(value)) {}
    Json(std::int64_t value);
    // Keeps the float's shortest decimal form: 0.99f is written as 0.99.
    Json(float value);
    Json(double value);
    Json(const char* text);
    Json(std::string_view text);
    Json(std::string text);
    Json(Array elements);
    Json(Object members);

    // Out of line, to spare every includer the variant's machinery.
    Json(const Json&);
    Json(Json&&) noexcept;
    Json& operator=(const Json&);
    Json& operator=(Json&&) noexcept;
    ~Json();

    static Json Parse(std::string_view text);
    // Compact UTF-8. Invalid bytes become U+FFFD, and numbers that are not finite null.
    std::string Dump() const;

    bool IsNull() const;
    bool IsBool() const;
    bool IsInteger() const;
    bool IsNumber() const;
    bool IsString() const;
    bool IsArray() const;
    bool IsObject() const;

    bool AsBool() const;
    // Any whole number in range, also when written as 3.0.
    int AsInt() const;
    std::int64_t AsInt64() const;
    double AsDouble() const;
    const std::string& AsString() const;
    const Array& AsArray() const;
    const Object& AsObject() const;

    // The member of exactly this name; none when it is absent or this is no object.
    const Json* Find(std::string_view name) const;
    bool Contains(std::string_view name) const { return Find(name) != nullptr; }
    // As Find, with null for none, so that lookups chain.
    const Json& operator[](std::string_view name) const;

    // Both turn null into their kind of container first.
    Json& Set(std::string name, Json value);
    Json& Add(Json element);

    bool operator==(const Json& other) const;

private:
    std::variant<std::nullptr_t, bool, std::int64_t, double, std::string, Array, Object> _value;
};

}  // namespace korvel::platform
