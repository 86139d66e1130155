/*
 * Turns records into files and back through the object graph format, under the device's data
 * folder. Read reports a missing file as false and lets errors through, while ReadOrClear turns an
 * error into an empty record and moves the bad file away.
 */
#include "core/data/data_store.h"

#include "engine/application.h"
#include "platform/files.h"
#include "platform/local_files.h"
#include "platform/log.h"
#include "platform/object_graph.h"

namespace korvel {

std::string DataStore::PathOf(std::string_view fileName) const {
    return platform::JoinPath(platform::JoinPath(Platform().device.dataFolder, _folder), fileName);
}

// The record is turned into bytes before the file is touched, so a record that cannot be written
// leaves the disk as it was.
void DataStore::Save(platform::Value record, std::string_view fileName) const {
    platform::WriteFile(PathOf(fileName), platform::WriteObjectGraph(record));
}

bool DataStore::Read(platform::Value record, std::string_view fileName) const {
    const std::string path = PathOf(fileName);
    if (!platform::FileExists(path)) return false;
    platform::ReadObjectGraph(platform::ReadFile(path, platform::LocalFile::Record), record);
    return true;
}

bool DataStore::ReadOrClear(platform::Value record, std::string_view fileName) const {
    try {
        return Read(record, fileName);
    } catch (const std::runtime_error& error) {
        // Reading may have stopped halfway, so fields already filled are wiped and the caller
        // never sees a partial record.
        record.type->clear(record.address);
        const std::string path = PathOf(fileName);
        try {
            // Setting aside can fail too. That is only logged, and the file then stays under its
            // own name to be tried again at the next read.
            platform::RenameFile(path, path + ".damaged");
            Log::Warning("{} is damaged and was set aside: {}", path, error.what());
        } catch (const platform::FileError& failure) {
            Log::Error("{} is damaged: {}; {}", path, error.what(), failure.what());
        }
        return false;
    }
}

}  // namespace korvel
