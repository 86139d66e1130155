// Keeps a second copy of the game off a data folder that one is using: the two would fight over the account and
// overwrite each other's files.
#pragma once

#include <memory>
#include <stdexcept>
#include <string>

class QLockFile;

namespace korvel::platform {

struct FolderInUse : std::runtime_error {
    using std::runtime_error::runtime_error;
};

class FolderLock {
public:
    // Creates the folder if need be. Throws FolderInUse while another process holds it, and FileError when the folder
    // or one inside it cannot be written, which the lock is the first to find out. A lock left by a process that died
    // is taken over.
    explicit FolderLock(const std::string& folder);
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;
    ~FolderLock();

private:
    std::unique_ptr<QLockFile> _file;
};

}  // namespace korvel::platform
