/*
 * Describes a desktop machine as a Device: its id, time zone and data folder. DesktopDevice makes
 * the folder before anything else, resolves its path, and builds the id from that resolved path;
 * the id is then read from the folder or derived and written there. UtcOffsetAt works apart from
 * this, from the id stored in a TimeZone.
 */
#include "platform/device.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QStandardPaths>
#include <QSysInfo>
#include <QTimeZone>
#include <QUuid>
#include <algorithm>
#include <cctype>

#include "platform/files.h"
#include "platform/local_files.h"
#include "platform/log.h"
#include "platform/text.h"

namespace korvel::platform {
namespace {

// Drawn from the machine where it can be, so that the id survives wiping the data, as a phone's does.
std::string NewDeviceId(const std::string& dataFolder) {
    QByteArray seed = QSysInfo::machineUniqueId();
    if (seed.isEmpty()) seed = QUuid::createUuid().toByteArray();
    // The folder is part of the seed, so two data folders on one machine get different ids.
    seed += dataFolder.c_str();
    // SHA-256 gives 64 hexadecimal digits; the first 32 are kept, the length that IsDeviceId
    // demands.
    return QCryptographicHash::hash(seed, QCryptographicHash::Sha256).toHex().left(32).toStdString();
}

bool IsDeviceId(std::string_view id) {
    return id.size() == 32 &&
           std::ranges::all_of(id, [](char c) { return std::isxdigit(static_cast<unsigned char>(c)); });
}

// An id of another form was damaged, and the server would refuse it: it is set aside and made again, from the same
// seed where the machine gives one.
std::string DeviceId(const std::string& dataFolder) {
    const std::string path = JoinPath(dataFolder, "device-id");
    std::string id;
    // A folder standing at this path comes in here too: reading it fails, the id stays empty, and
    // it is moved away so that the write below can take its place.
    if (FileExists(path) || FolderExists(path)) {
        try {
            id = Trim(ReadFile(path, LocalFile::DeviceId));
        } catch (const FileError& error) {
            Log::Warning("{}", error.what());
        }
        if (!IsDeviceId(id)) {
            id.clear();
            Log::Warning("{} is damaged and was set aside as {}", path, SetAside(path));
        }
    }
    if (id.empty()) {
        id = NewDeviceId(dataFolder);
        WriteFile(path, id, LocalFile::DeviceId, FileAccess::OwnerOnly);
    }
    return id;
}

TimeZone LocalTimeZone() {
    const QTimeZone zone = QTimeZone::systemTimeZone();
    if (!zone.isValid()) return {};
    const QDateTime now = QDateTime::currentDateTimeUtc();
    const auto name = [&](QTimeZone::TimeType type) {
        return zone.displayName(type, QTimeZone::LongName, QLocale::English).toStdString();
    };
    // Leaves summer time out even while it is in force: a zone at UTC+1 gives 3600 in July as
    // well.
    const int offset = zone.standardTimeOffset(now);
    return {.baseUtcOffset = std::chrono::seconds(offset),
            .daylightName = name(QTimeZone::DaylightTime),
            .displayName = "(" + QTimeZone(offset).id().toStdString() + ") " + name(QTimeZone::StandardTime),
            .id = zone.id().toStdString(),
            .standardName = name(QTimeZone::StandardTime),
            .observesDaylightSaving = zone.hasDaylightTime()};
}

}  // namespace

std::chrono::seconds UtcOffsetAt(const TimeZone& zone, std::chrono::sys_seconds at) {
    if (!zone.observesDaylightSaving) return zone.baseUtcOffset;
    const QTimeZone named(QByteArray::fromStdString(zone.id));
    // A zone id that Qt does not know falls back to the base offset, without summer time.
    if (!named.isValid()) return zone.baseUtcOffset;
    return std::chrono::seconds(
        named.offsetFromUtc(QDateTime::fromSecsSinceEpoch(at.time_since_epoch().count(), Qt::UTC)));
}

Device DesktopDevice(const std::string& dataFolder) {
    CreateFolder(dataFolder);
    // canonicalPath is empty for a path that does not exist, so the folder must be there first.
    // Resolving links and relative parts gives one folder the same seed however it was spelled.
    const std::string folder = QDir(QString::fromStdString(dataFolder)).canonicalPath().toStdString();
    return {.id = DeviceId(folder), .timeZone = LocalTimeZone(), .dataFolder = folder};
}

std::string DefaultDataFolder() {
    return JoinPath(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation).toStdString(), "korvel");
}

}  // namespace korvel::platform
