/*
 * Converts between Value trees and platform::Json, one recursive function for each direction.
 * FromJson parses the text, insists on an object at the top and lets ValueOf build the tree; both
 * ToJson methods send JsonOf's result through Dump. JSON has fewer kinds than Value, so a round
 * trip may change the kind: a Short comes back as an Int, and an IntArray as an Array.
 */
#include <utility>

#include "platform/json.h"
#include "realtime/data_object.h"

namespace korvel::realtime {
namespace {

using platform::Json;

Value ValueOf(const Json& json) {
    if (json.IsBool()) return json.AsBool();
    if (json.IsString()) return json.AsString();
    // Tested before IsNumber, so that whole numbers stay whole: 3 becomes an Int, while 3000000000
    // does not fit an int and becomes a Long.
    if (json.IsInteger()) return std::in_range<int>(json.AsInt64()) ? Value(json.AsInt()) : Value(json.AsInt64());
    if (json.IsNumber()) return json.AsDouble();
    if (json.IsArray()) {
        DataArray array;
        for (const Json& element : json.AsArray()) array.push_back(ValueOf(element));
        return array;
    }
    if (json.IsObject()) {
        DataObject object;
        for (const auto& [name, member] : json.AsObject()) object.Put(name, ValueOf(member));
        return object;
    }
    return {};
}

// Declared ahead because objects and lists call it for their members, and it calls them back for
// nested ones.
Json JsonOf(const Value& value);

Json JsonOf(const DataObject& object) {
    Json::Object members;
    for (const auto& [key, value] : object) members.emplace_back(key, JsonOf(value));
    return members;
}

template <class Elements>
Json JsonOfList(const Elements& elements) {
    Json::Array array;
    for (const auto& element : elements) array.push_back(JsonOf(element));
    return Json(std::move(array));
}

Json JsonOf(const Value& value) {
    switch (value.GetKind()) {
        case Kind::Null:
            break;
        case Kind::Bool:
            return value.AsBool();
        case Kind::Short:
        case Kind::Int:
        case Kind::Long:
            return value.AsLong();
        case Kind::Float:
            return value.AsFloat();
        case Kind::Double:
            return value.AsDouble();
        case Kind::String:
            return value.AsString();
        case Kind::IntArray:
            // Each int turns into a Value on the way into JsonOf, so one template serves both list
            // kinds.
            return JsonOfList(value.AsIntArray());
        case Kind::Array:
            return JsonOfList(value.AsArray());
        case Kind::Object:
            return JsonOf(value.AsObject());
    }
    return {};
}

}  // namespace

DataObject DataObject::FromJson(std::string_view json) {
    try {
        const Json parsed = Json::Parse(json);
        // Not a JsonError, so it passes the handler below unchanged.
        if (!parsed.IsObject()) throw DataError("the JSON text is not an object");
        // The object is copied out before the temporary Value that owns it is destroyed.
        return ValueOf(parsed).AsObject();
    } catch (const platform::JsonError& error) {
        throw DataError(error.what());
    }
}

std::string DataObject::ToJson() const {
    return JsonOf(*this).Dump();
}
std::string Value::ToJson() const {
    return JsonOf(*this).Dump();
}

}  // namespace korvel::realtime
