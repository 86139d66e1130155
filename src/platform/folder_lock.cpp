#include "platform/folder_lock.h"

#include <QDateTime>
#include <QFileInfo>
#include <QLockFile>
#include <QTemporaryFile>
#include <filesystem>

#include <fmt/core.h>

#include "platform/files.h"

namespace korvel::platform {

namespace {

// About what a first login writes: the catalogue, the player's records and the preferences.
constexpr qsizetype kRoomToStart = 1 << 20;

// Whether the lock file names a process, or is too young to have been written yet by the run that made it.
bool HoldsOwner(const std::string& folder) {
    const QString path = QString::fromStdString(JoinPath(folder, "korvel.lock"));
    qint64 pid = 0;
    QString host;
    QString application;
    if (QLockFile(path).getLockInfo(&pid, &host, &application)) return true;
    const QFileInfo file(path);
    return file.exists() && file.lastModified().secsTo(QDateTime::currentDateTime()) < 2;
}

}  // namespace

FolderLock::FolderLock(const std::string& folder) {
    const auto cannotWrite = [&] { return FileError(fmt::format("the data folder {} cannot be written", folder)); };
    try {
        CreateFolder(folder);
    } catch (const FileError&) {
        throw cannotWrite();
    }
    // A lock file that a dead process left in a folder that is now read-only looks like a live lock; and a lock file
    // alone may be writable in a folder that is not. Files are written beside themselves and moved into place, so it
    // is each folder that must take a new file, those that earlier runs made too.
    const auto writable = [](const std::string& inside) {
        QTemporaryFile probe(QString::fromStdString(JoinPath(inside, "korvel.XXXXXX")));
        return probe.open();
    };
    if (!writable(folder)) throw cannotWrite();
    // A full disk still takes an empty file, so the probe also writes what a start needs; without it every save of the
    // run would fail, and the login that depends on them would end as if the network had.
    QTemporaryFile probe(QString::fromStdString(JoinPath(folder, "korvel.XXXXXX")));
    const QByteArray room(kRoomToStart, '\0');
    if (!probe.open() || probe.write(room) != room.size() || !probe.flush()) {
        throw FileError(fmt::format("the data folder {} cannot be written: its disk is full", folder));
    }
    std::error_code failure;
    for (auto entry = std::filesystem::recursive_directory_iterator(folder, failure);
         entry != std::filesystem::recursive_directory_iterator(); entry.increment(failure)) {
        if (entry->is_directory(failure) && !writable(entry->path().string())) throw cannotWrite();
    }
    if (failure) throw cannotWrite();
    _file = std::make_unique<QLockFile>(QString::fromStdString(JoinPath(folder, "korvel.lock")));
    // A game may rest for hours; only a lock whose process is gone is stale.
    _file->setStaleLockTime(0);
    if (_file->tryLock(0)) return;
    if (_file->error() == QLockFile::LockFailedError && !HoldsOwner(folder)) {
        // A run that died between making the lock file and writing its process into it leaves a file that names no
        // one, which would otherwise bar the folder for good.
        _file->removeStaleLockFile();
        if (_file->tryLock(0)) return;
    }
    if (_file->error() == QLockFile::LockFailedError) {
        throw FolderInUse(fmt::format("the game is already running with the data folder {}", folder));
    }
    throw cannotWrite();
}

FolderLock::~FolderLock() = default;

}  // namespace korvel::platform
