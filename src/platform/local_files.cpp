#include "platform/local_files.h"

#include <fmt/core.h>

namespace korvel::platform {

std::string ReadFile(const std::string& path, LocalFile file) {
    const std::uint64_t cap = CapOf(file);
    std::string content = ReadFile(path, cap + 1);
    if (content.size() > cap) throw FileTooLarge(fmt::format("{} is larger than {} bytes", path, cap));
    return content;
}

}  // namespace korvel::platform
