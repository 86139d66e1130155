// Whole files and folders. Paths are UTF-8; whatever fails throws FileError, which names the path.
#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace korvel::platform {

struct FileError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// A write for which the device had no room: the disk, or the user's share of it, is full, or the file would pass the
// largest that the system allows this process.
struct NoRoom : FileError {
    using FileError::FileError;
};

enum class FileAccess { Default, OwnerOnly };

std::string JoinPath(std::string_view folder, std::string_view name);
// Whether a name that came from outside stays inside the folder it is joined to.
bool IsPlainFileName(std::string_view name);

bool FileExists(const std::string& path);
bool FolderExists(const std::string& path);
// None when there is no such file.
std::optional<std::uint64_t> FileSize(const std::string& path);

std::string ReadFile(const std::string& path);
// At most `most` bytes, also of a pipe or a device, whose size says nothing.
std::string ReadFile(const std::string& path, std::uint64_t most);
// All or nothing: a failure leaves the old file whole, and is NoRoom where there was no room for it. Creates the
// folders above the file.
void WriteFile(const std::string& path, std::string_view content, FileAccess access = FileAccess::Default);
// Replaces a file at `to`.
void RenameFile(const std::string& from, const std::string& to);
// Moves a damaged file, or a folder that stands in its place, to "<path>.damaged", or to "<path>.damaged-2" and on when
// that is taken, so that no earlier one is lost. Returns where it went.
std::string SetAside(const std::string& path);
void CreateFolder(const std::string& path);

// Removing what is not there is no failure.
void RemoveFile(const std::string& path);
void RemoveFolder(const std::string& path);

// The names of the files directly in a folder, sorted; none for a missing folder.
std::vector<std::string> ListFiles(const std::string& folder);

}  // namespace korvel::platform
