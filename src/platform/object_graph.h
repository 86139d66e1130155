// Records as object graphs in the binary format of [MS-NRBF].
//
// A record (platform/record.h) names its class in `static constexpr char kClassName[]`, and an enumeration by a
// constexpr `ClassNameOf(Enum)` beside it. Fields may be numbers, texts, enumerations, records and Int32Array (these
// two also optional), and vectors of int, enumerations or records. The root is a record or a text.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/reflection.h"

namespace korvel::platform {

struct ObjectGraphError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

std::string WriteObjectGraph(Value root);
void ReadObjectGraph(std::string_view bytes, Value root);

template <class T>
std::string ToObjectGraph(const T& root) {
    return WriteObjectGraph(Value::Of(root));
}

// The bytes are not trusted: T alone decides what is built, and a stream that is damaged, oversized or holds another
// class throws ObjectGraphError. Members are matched by name; unknown ones are skipped and missing ones left alone.
template <class T>
T FromObjectGraph(std::string_view bytes) {
    T root{};
    ReadObjectGraph(bytes, Value::Of(root));
    return root;
}

}  // namespace korvel::platform
