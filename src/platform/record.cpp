/*
 * Converts between JSON and any value that a Type table describes. ReadJson and WriteJson switch
 * on the kind, handle scalars themselves and pass records and containers to helpers that call them
 * again for each child. Children are reached by address, so reading fills the caller's object in
 * place. Map keys take the same route, wrapped as JSON texts.
 */
#include "platform/record.h"

#include <algorithm>
#include <cctype>

#include <fmt/core.h>

#include "platform/text.h"

namespace korvel::platform {
namespace {

bool EqualIgnoringCase(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b,
                              [](unsigned char x, unsigned char y) { return std::tolower(x) == std::tolower(y); });
}

// An exact match wins over one that differs in case.
template <class Named>
const Named* FindNamed(const std::vector<Named>& candidates, std::string_view name) {
    const Named* found = nullptr;
    for (const Named& candidate : candidates) {
        if (candidate.name == name) return &candidate;
        // The first loose match is only remembered, since an exact one may still follow: among
        // "ID" and "id", the name "id" gives the second. The result points into candidates, which
        // must outlive it.
        if (!found && EqualIgnoringCase(candidate.name, name)) found = &candidate;
    }
    return found;
}

// Servers quote numbers and switches now and then. What is no number inside its quotes is a text, not bad JSON.
Json Unquoted(const Json& json) {
    if (!json.IsString()) return json;
    try {
        // The text "7" is parsed as JSON and becomes the number 7, while other kinds of JSON pass
        // through untouched.
        return Json::Parse(json.AsString());
    } catch (const JsonError&) {
        throw JsonError("Expected a number, not a text");
    }
}

bool ReadBool(const Json& json) {
    if (json.IsString() && EqualIgnoringCase(json.AsString(), "true")) return true;
    if (json.IsString() && EqualIgnoringCase(json.AsString(), "false")) return false;
    // Any number other than 0 is true, so 2 is as well.
    return json.IsNumber() ? json.AsDouble() != 0 : json.AsBool();
}

std::string ReadText(const Json& json) {
    // Dump turns the number 7 into the text "7", so a text field also accepts numbers and
    // booleans.
    return json.IsNumber() || json.IsBool() ? json.Dump() : json.AsString();
}

// Names are tried first. A text such as "3" that matches none but is an integer falls through to
// Unquoted, and any other text throws. Numbers are not checked against the enumerators.
int ReadEnum(const Json& json, const Type& type) {
    if (json.IsString() && type.enumerators) {
        const std::vector<Enumerator> enumerators = type.enumerators();
        if (const Enumerator* named = FindNamed(enumerators, json.AsString())) return named->value;
        if (!ParseInt(json.AsString())) throw JsonError("There is no value named " + json.Dump());
    }
    return Unquoted(json).AsInt();
}

void ReadRecord(const Json& json, Value record, OnNull onNull) {
    const std::vector<Field> fields = record.type->children(record.address);
    for (const auto& [name, member] : json.AsObject()) {
        const Field* field = FindNamed(fields, name);
        if (!field) continue;
        try {
            if (!member.IsNull()) {
                ReadJson(member, field->value, onNull);
            } else if (onNull == OnNull::Clear) {
                field->value.type->clear(field->value.address);
            }
        } catch (const JsonError& error) {
            // Each level puts its field in front as the error travels outwards, giving a path such
            // as "League: TargetScore: Expected a number, not a text". List elements and map
            // entries add no step of their own.
            throw JsonError(fmt::format("{}: {}", field->name, error.what()));
        }
    }
}

void ReadContainer(const Json& json, Value container, OnNull onNull) {
    const auto add = [&](const std::string& key, const Json& element) {
        // The new element is filled at once, because the next add may move a vector's elements and
        // leave this address stale. A null still adds an element at its default, so [1, null, 3]
        // read into ints gives 1, 0, 3.
        const Value added = container.type->add(container.address, key);
        if (!element.IsNull()) ReadJson(element, added, onNull);
    };
    // Cleared first, so that the JSON replaces the old content and is not appended to it.
    container.type->clear(container.address);
    if (container.type->kind == Kind::Map) {
        for (const auto& [key, entry] : json.AsObject()) add(key, entry);
    } else if (container.type->kind != Kind::Optional) {
        for (const Json& element : json.AsArray()) add({}, element);
    } else if (!json.IsNull()) {
        // An optional has no brackets in JSON: 5 becomes its content directly, and null leaves it
        // empty.
        add({}, json);
    }
}

Json WriteChildren(Value parent) {
    const Kind kind = parent.type->kind;
    Json::Object members;
    Json::Array elements;
    for (Field& child : parent.type->children(parent.address)) {
        Json json = WriteJson(child.value);
        // An optional has at most one child and is written as that child. With none the loop never
        // runs, and the null after it is returned.
        if (kind == Kind::Optional) return json;
        if (kind == Kind::List || kind == Kind::Array) {
            elements.push_back(std::move(json));
        } else if (!json.IsNull() || child.value.type->kind != Kind::Optional) {
            members.emplace_back(std::move(child.name), std::move(json));
        }
    }
    if (kind == Kind::Optional) return nullptr;
    return kind == Kind::Record || kind == Kind::Map ? Json(std::move(members)) : Json(std::move(elements));
}

}  // namespace

std::string_view TakeName(std::string_view& names) {
    const std::string_view name = names.substr(0, names.find_first_of(", "));
    // Taking from "id, name" returns "id" and leaves "name". After the last name the search finds
    // nothing and returns npos, which std::min cuts to the length, as remove_prefix may not go
    // past the end.
    names.remove_prefix(std::min(names.find_first_not_of(", ", name.size()), names.size()));
    return name;
}

std::string EnumeratorName(const std::vector<Enumerator>& enumerators, int value) {
    // If several names share a value, the first one listed is used.
    const auto found = std::ranges::find(enumerators, value, &Enumerator::value);
    return found == enumerators.end() ? std::to_string(value) : std::string(found->name);
}

void detail::FieldCollector::Add(std::string_view name, Value value) {
    fields.push_back({std::string(name), value});
}

void detail::ParseKey(const std::string& name, Value key) {
    // The name becomes a JSON text, so "3" is unquoted for an int key and an enumeration key is
    // looked up by name.
    ReadJson(name, key, OnNull::KeepDefault);
}

std::string detail::KeyName(Value key) {
    // ReadText gives a text key without quotes, which Dump would add, and an int key 3 as "3".
    return ReadText(WriteJson(key));
}

Json WriteJson(Value value) {
    const Type& type = *value.type;
    // clang-format off
    switch (type.kind) {
        case Kind::Bool: return value.As<bool>();
        case Kind::Int32: return value.As<int>();
        case Kind::Int64: return value.As<std::int64_t>();
        case Kind::Float: return value.As<float>();
        case Kind::Double: return value.As<double>();
        case Kind::String: return value.As<std::string>();
        case Kind::Text: return value.As<NullableText>().IsNull() ? Json() : Json(value.As<NullableText>());
        case Kind::Json: return value.As<Json>();
        case Kind::Enum:
            // The pointer is null for an enumeration that has no list of names.
            if (!type.enumerators) return type.number(value.address);
            return EnumeratorName(type.enumerators(), type.number(value.address));
        default: return WriteChildren(value);
    }
    // clang-format on
}

void ReadJson(const Json& json, Value value, OnNull onNull) {
    // clang-format off
    switch (value.type->kind) {
        case Kind::Bool: value.As<bool>() = ReadBool(json); break;
        case Kind::Int32: value.As<int>() = Unquoted(json).AsInt(); break;
        case Kind::Int64: value.As<std::int64_t>() = Unquoted(json).AsInt64(); break;
        case Kind::Float: value.As<float>() = static_cast<float>(Unquoted(json).AsDouble()); break;
        case Kind::Double: value.As<double>() = Unquoted(json).AsDouble(); break;
        case Kind::String: value.As<std::string>() = ReadText(json); break;
        case Kind::Text: value.As<NullableText>() = ReadText(json); break;
        case Kind::Json: value.As<Json>() = json; break;
        case Kind::Enum: value.type->setNumber(value.address, ReadEnum(json, *value.type)); break;
        case Kind::Record: ReadRecord(json, value, onNull); break;
        // Optionals, lists, arrays and maps end up here.
        default: ReadContainer(json, value, onNull);
    }
    // clang-format on
}

}  // namespace korvel::platform
