/*
 * Turns JSON text into Json values and back. Json::Parse runs nlohmann's event parser over the
 * text, and Builder collects the events on a stack of unfinished containers until the root is
 * whole. Json::Dump goes the other way with the recursive Append, which leaves the escaping of
 * texts and the format of doubles to nlohmann. The As accessors throw JsonError on a value of
 * another kind, while Find and the index operator answer a missing member with null.
 */
#include "platform/json.h"

#include <charconv>
#include <cmath>
#include <limits>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

namespace korvel::platform {
namespace {

// Builds values straight from the parser's events: a document in between would look up every name it adds.
class Builder {
public:
    Json Take() { return std::move(_root); }

    bool null() { return Put(nullptr); }
    bool boolean(bool value) { return Put(value); }
    bool number_integer(std::int64_t value) { return Put(value); }
    // The parser reports non-negative integers here. 9223372036854775807 still fits and stays an
    // integer; 9223372036854775808 becomes the double 2^63, which AsInt64 then refuses.
    bool number_unsigned(std::uint64_t value) {
        return std::in_range<std::int64_t>(value) ? Put(value) : Put(static_cast<double>(value));
    }
    bool number_float(double value, const std::string&) { return Put(value); }
    bool string(std::string& text) { return Put(std::move(text)); }
    bool binary(nlohmann::json::binary_t&) { return false; }
    bool start_object(std::size_t) { return Open(true); }
    bool start_array(std::size_t) { return Open(false); }
    bool end_object() { return Close(); }
    bool end_array() { return Close(); }
    bool key(std::string& name) {
        // The null holds the place until Put fills it with the value that follows. A repeated name
        // is added again, not replaced.
        _open.back().members.emplace_back(std::move(name), nullptr);
        return true;
    }
    // The library's message quotes the input, which may hold a password.
    bool parse_error(std::size_t position, const std::string&, const std::exception&) {
        throw JsonError(fmt::format("Malformed JSON at byte {}", position));
    }

private:
    struct Container {
        bool isObject;
        Json::Object members;
        Json::Array elements;
    };

    // Stores a finished value where the stack says it belongs. For {"a":[1]}, the key adds ("a",
    // null), the 1 goes into the open array's elements, and closing the array puts it in place of
    // the null.
    bool Put(Json value) {
        if (_open.empty()) {
            _root = std::move(value);
        } else if (_open.back().isObject) {
            _open.back().members.back().second = std::move(value);
        } else {
            _open.back().elements.push_back(std::move(value));
        }
        return true;
    }

    bool Open(bool isObject) {
        // The 65th open container throws, which also bounds the recursion of Append over a parsed
        // value.
        if (_open.size() == Json::kMaxDepth) throw JsonError("JSON is nested too deeply");
        _open.push_back({.isObject = isObject});
        return true;
    }

    bool Close() {
        // Popped before Put, which must see the parent at the back of the stack, or an empty stack
        // for the root.
        Container done = std::move(_open.back());
        _open.pop_back();
        return done.isObject ? Put(std::move(done.members)) : Put(std::move(done.elements));
    }

    std::vector<Container> _open;
    Json _root;
};

std::string DumpScalar(const nlohmann::json& scalar) {
    return scalar.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

void Append(std::string& out, const Json& value) {
    const char* separator = "";
    if (value.IsObject()) {
        out += '{';
        for (const auto& [name, member] : value.AsObject()) {
            out.append(std::exchange(separator, ",")).append(DumpScalar(name)).append(":");
            Append(out, member);
        }
        out += '}';
    } else if (value.IsArray()) {
        out += '[';
        for (const Json& element : value.AsArray()) Append(out.append(std::exchange(separator, ",")), element);
        out += ']';
    } else if (value.IsString()) {
        out += DumpScalar(value.AsString());
    } else if (value.IsInteger()) {
        // Asked before IsNumber, which is true for integers too: by way of a double,
        // 9007199254740993 would come out changed.
        out += std::to_string(value.AsInt64());
    } else if (value.IsNumber()) {
        out += DumpScalar(value.AsDouble());
    } else {
        out += value.IsNull() ? "null" : value.AsBool() ? "true" : "false";
    }
}

template <class T, class Variant>
auto& Expect(Variant& value, std::string_view kind) {
    auto* found = std::get_if<T>(&value);
    if (!found) throw JsonError(fmt::format("Expected {}", kind));
    return *found;
}

// The shortest decimal that gives the float back is read again as a double: 0.99f becomes "0.99"
// and then 0.99, where a plain conversion would give 0.9900000095367432.
double Widen(float value) {
    const std::string digits = fmt::format("{}", value);
    double wide = value;
    std::from_chars(digits.data(), digits.data() + digits.size(), wide);
    return wide;
}

}  // namespace

Json::Json() = default;
Json::Json(std::nullptr_t) {}
Json::Json(bool value) : _value(value) {}
Json::Json(std::int64_t value) : _value(value) {}
Json::Json(float value) : _value(Widen(value)) {}
Json::Json(double value) : _value(value) {}
// Without this overload a literal would turn into a bool, since a pointer converts to that before
// any class type.
Json::Json(const char* text) : _value(std::string(text)) {}
Json::Json(std::string_view text) : _value(std::string(text)) {}
Json::Json(std::string text) : _value(std::move(text)) {}
Json::Json(Array elements) : _value(std::move(elements)) {}
Json::Json(Object members) : _value(std::move(members)) {}
Json::Json(const Json&) = default;
Json::Json(Json&&) noexcept = default;
Json& Json::operator=(const Json&) = default;
Json& Json::operator=(Json&&) noexcept = default;
Json::~Json() = default;

Json Json::Parse(std::string_view text) {
    Builder builder;
    nlohmann::json::sax_parse(text, &builder);
    return builder.Take();
}

std::string Json::Dump() const {
    std::string text;
    Append(text, *this);
    return text;
}

bool Json::IsNull() const {
    return std::holds_alternative<std::nullptr_t>(_value);
}
bool Json::IsBool() const {
    return std::holds_alternative<bool>(_value);
}
bool Json::IsInteger() const {
    return std::holds_alternative<std::int64_t>(_value);
}
bool Json::IsNumber() const {
    return IsInteger() || std::holds_alternative<double>(_value);
}
bool Json::IsString() const {
    return std::holds_alternative<std::string>(_value);
}
bool Json::IsArray() const {
    return std::holds_alternative<Array>(_value);
}
bool Json::IsObject() const {
    return std::holds_alternative<Object>(_value);
}

bool Json::AsBool() const {
    return Expect<bool>(_value, "true or false");
}
const std::string& Json::AsString() const {
    return Expect<std::string>(_value, "a text");
}
const Json::Array& Json::AsArray() const {
    return Expect<Array>(_value, "an array");
}
const Json::Object& Json::AsObject() const {
    return Expect<Object>(_value, "an object");
}

int Json::AsInt() const {
    const std::int64_t value = AsInt64();
    if (!std::in_range<int>(value)) throw JsonError("Expected a number of 32 bits");
    return static_cast<int>(value);
}

std::int64_t Json::AsInt64() const {
    if (IsInteger()) return std::get<std::int64_t>(_value);
    const double value = AsDouble();
    // The first test turns down 2.5 and NaN, the second infinities and 2^63, which the cast could
    // not hold.
    if (value != std::trunc(value) || std::abs(value) >= 0x1p63) throw JsonError("Expected a whole number");
    return static_cast<std::int64_t>(value);
}

double Json::AsDouble() const {
    return IsInteger() ? static_cast<double>(std::get<std::int64_t>(_value)) : Expect<double>(_value, "a number");
}

// The pointer leads into this object's own storage, so a later Set that adds a member can leave it
// dangling.
const Json* Json::Find(std::string_view name) const {
    if (!IsObject()) return nullptr;
    // From the back, so that the last of two members with one name counts.
    for (auto member = AsObject().rbegin(); member != AsObject().rend(); ++member) {
        if (member->first == name) return &member->second;
    }
    return nullptr;
}

const Json& Json::operator[](std::string_view name) const {
    // One null for all misses keeps the reference valid, and looking into it yields it again:
    // value["a"]["b"] is null when "a" is missing.
    static const Json kNull;
    const Json* member = Find(name);
    return member ? *member : kNull;
}

Json& Json::Set(std::string name, Json value) {
    if (IsNull()) _value = Object{};
    // The last member of that name is replaced in its place, and a new name goes to the end. On a
    // value that is no object, Find gives none and Expect throws.
    if (const Json* member = Find(name)) {
        *const_cast<Json*>(member) = std::move(value);
    } else {
        Expect<Object>(_value, "an object").emplace_back(std::move(name), std::move(value));
    }
    return *this;
}

Json& Json::Add(Json element) {
    if (IsNull()) _value = Array{};
    Expect<Array>(_value, "an array").push_back(std::move(element));
    return *this;
}

// The kind counts, so 1 and 1.0 differ, and so does the order of an object's members.
bool Json::operator==(const Json& other) const = default;

}  // namespace korvel::platform
