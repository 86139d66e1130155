// A frame as bytes, and the limits that both sides keep. docs/protocol.md describes them.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "realtime/data_object.h"

namespace korvel::realtime {

inline constexpr int kProtocolVersion = 1;
inline constexpr std::size_t kMaxFrameBytes = 1 << 20;
inline constexpr int kMaxFrameDepth = 32;
// Keys are searched one by one, so a frame of nothing but keys would take quadratic time.
inline constexpr std::size_t kMaxObjectKeys = 1024;

std::string Encode(const DataObject& frame);
// Throws DataError with the reason.
DataObject Decode(std::string_view bytes);

}  // namespace korvel::realtime
