// Which phone the client runs on, and which store it was built for.
#pragma once

#include <string>

#include "engine/application.h"
#include "platform/record.h"

namespace korvel {

KORVEL_NAMED_ENUM(PlatformTarget, Android, IOS)

namespace PlatformDetector {
inline platform::Os CurrentPlatform() {
    return Platform().device.platform;
}
}  // namespace PlatformDetector

inline bool IsAndroid() {
    return PlatformDetector::CurrentPlatform() == platform::Os::Android;
}

namespace PlatformUtility {
constexpr PlatformTarget Get() {
    return PlatformTarget::Android;
}
}  // namespace PlatformUtility

namespace PlatformTargetService {
inline std::string GetPlatformTargetName() {
    return "android";
}
}  // namespace PlatformTargetService

}  // namespace korvel
