// Helpers for making records of the server's objects, and for finding rows in them.
#pragma once

#include <algorithm>
#include <stdexcept>
#include <string_view>
#include <vector>

#include "platform/reflection.h"
#include "realtime/data_object.h"

namespace korvel {

inline platform::NullableText TextOrNull(const realtime::DataObject& data, std::string_view key) {
    if (data.Get(key).IsNull()) return {};
    return data.GetString(key);
}

// What `read` makes of each object of the array.
template <class Read>
auto ReadRows(const realtime::DataArray& rows, Read read) {
    std::vector<std::invoke_result_t<Read, const realtime::DataObject&>> result;
    result.reserve(rows.size());
    for (const realtime::Value& row : rows) result.push_back(read(row.AsObject()));
    return result;
}

auto& FirstRow(auto& rows, auto matches) {
    const auto found = std::find_if(rows.begin(), rows.end(), matches);
    if (found == rows.end()) throw std::out_of_range("The list has no such row");
    return *found;
}

}  // namespace korvel
