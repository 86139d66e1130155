/*
 * Reads, writes, moves, lists and removes whole files and folders, turning failures of Qt and the
 * standard library into FileError. The changing and listing operations on std::filesystem run
 * inside Attempt, which translates its exceptions, while the yes-or-no queries drop the error and
 * answer false. WriteFile stands apart because it must tell a lack of room from other causes.
 * SetAside builds on RenameFile.
 */
#include "platform/files.h"

#include <QFile>
#include <QSaveFile>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <limits>

#include <fmt/core.h>

namespace korvel::platform {
namespace {

namespace fs = std::filesystem;

[[noreturn]] void Fail(std::string_view action, const std::string& path, const std::string& reason) {
    throw FileError(fmt::format("Cannot {} {}: {}", action, path, reason));
}

// Takes errno numbers, which WriteFile gets from errno itself or from the error code of
// create_directories.
bool IsNoRoom(int cause) {
    return cause == ENOSPC || cause == EDQUOT || cause == EFBIG;
}

// Translates filesystem_error alone; other exceptions, such as bad_alloc, pass through unchanged.
template <class Operation>
void Attempt(std::string_view action, const std::string& path, Operation operation) {
    try {
        operation();
    } catch (const fs::filesystem_error& error) {
        Fail(action, path, error.code().message());
    }
}

}  // namespace

// Leading slashes go because joining an absolute path would drop the folder: "/data" with "/x"
// would give "/x", not "/data/x". A ".." in the name is kept.
std::string JoinPath(std::string_view folder, std::string_view name) {
    while (name.starts_with('/')) name.remove_prefix(1);
    return (fs::path(folder) / name).string();
}

bool IsPlainFileName(std::string_view name) {
    using namespace std::string_view_literals;
    // The literal needs its sv suffix: as a plain C string the set would end at the NUL and no
    // longer contain it.
    return !name.empty() && name != "." && name != ".." && name.find_first_of("/\\\0"sv) == name.npos;
}

bool FileExists(const std::string& path) {
    std::error_code ignored;
    return fs::is_regular_file(path, ignored);
}

bool FolderExists(const std::string& path) {
    std::error_code ignored;
    return fs::is_directory(path, ignored);
}

std::optional<std::uint64_t> FileSize(const std::string& path) {
    std::error_code error;
    const std::uint64_t size = fs::file_size(path, error);
    return error ? std::nullopt : std::optional(size);
}

std::string ReadFile(const std::string& path) {
    return ReadFile(path, std::numeric_limits<std::uint64_t>::max());
}

std::string ReadFile(const std::string& path, std::uint64_t most) {
    QFile file(QString::fromStdString(path));
    if (file.open(QIODevice::ReadOnly | QIODevice::Unbuffered)) {
        std::string content;
        // A pipe hands over what it holds at each read, so the reads go on until the end or the limit.
        for (char buffer[64 * 1024]; content.size() < most;) {
            // The last read is cut to what the limit leaves: with 100000 allowed, 65536 bytes and
            // then at most 34464.
            const qint64 read =
                file.read(buffer, static_cast<qint64>(std::min<std::uint64_t>(sizeof buffer, most - content.size())));
            // Both the end and a failure stop the loop; the file's error state tells them apart
            // afterwards.
            if (read <= 0) break;
            content.append(buffer, static_cast<std::size_t>(read));
        }
        if (file.error() == QFile::NoError) return content;
    }
    Fail("read", path, file.errorString().toStdString());
}

void WriteFile(const std::string& path, std::string_view content, FileAccess access) {
    // A bare file name has no parent, and there is then no folder to create.
    if (const fs::path folder = fs::path(path).parent_path(); !folder.empty()) {
        std::error_code failure;
        fs::create_directories(folder, failure);
        if (failure) {
            if (IsNoRoom(failure.value()))
                throw NoRoom(fmt::format("Cannot create {}: {}", folder.string(), failure.message()));
            Fail("create", folder.string(), failure.message());
        }
    }
    // QSaveFile writes to a temporary file, and commit moves it over the target. Leaving without a
    // commit discards it, so the old file stays.
    QSaveFile file(QString::fromStdString(path));
    const auto size = static_cast<qint64>(content.size());
    // Qt keeps only the text of the system's error, so the cause is read where the step failed: a write that the disk
    // cut short leaves no error of Qt's at all.
    errno = 0;
    // The permissions are narrowed before the first byte goes in.
    const bool written = file.open(QIODevice::WriteOnly | QIODevice::Unbuffered) &&
                         (access == FileAccess::Default || file.setPermissions(QFile::ReadOwner | QFile::WriteOwner)) &&
                         file.write(content.data(), size) == size && file.commit();
    // Taken at once, since later calls, even those that build the message, may change errno.
    const int cause = errno;
    if (written) return;
    const std::string reason =
        file.error() == QFileDevice::NoError ? std::strerror(cause) : file.errorString().toStdString();
    // Either sign is enough, as a short write sets only errno.
    if (IsNoRoom(cause) || file.error() == QFileDevice::ResourceError) {
        throw NoRoom(fmt::format("Cannot write {}: {}", path, reason));
    }
    Fail("write", path, reason);
}

void RenameFile(const std::string& from, const std::string& to) {
    Attempt("rename", from, [&] { fs::rename(from, to); });
}

std::string SetAside(const std::string& path) {
    std::string aside = path + ".damaged";
    std::error_code ignored;
    // symlink_status looks at the link itself, so a link to nothing still counts as taken. With
    // ".damaged" and ".damaged-2" present, the result is ".damaged-3".
    for (int more = 2; fs::exists(fs::symlink_status(aside, ignored)); ++more) {
        aside = fmt::format("{}.damaged-{}", path, more);
    }
    RenameFile(path, aside);
    return aside;
}

void CreateFolder(const std::string& path) {
    Attempt("create", path, [&] { fs::create_directories(path); });
}

void RemoveFile(const std::string& path) {
    Attempt("remove", path, [&] { fs::remove(path); });
}

void RemoveFolder(const std::string& path) {
    Attempt("remove", path, [&] { fs::remove_all(path); });
}

std::vector<std::string> ListFiles(const std::string& folder) {
    std::vector<std::string> names;
    if (!FolderExists(folder)) return names;
    // Opening the folder and stepping to its next entry can both throw, so the whole loop runs
    // inside Attempt.
    Attempt("list", folder, [&] {
        for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
            if (entry.is_regular_file()) names.push_back(entry.path().filename().string());
        }
    });
    // Directory iteration has no promised order.
    std::ranges::sort(names);
    return names;
}

}  // namespace korvel::platform
