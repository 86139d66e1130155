/*
 * Keeps the login's announcement as one file, which is rewritten on each save even when there is
 * nothing to show.
 */
#include "core/data/others_data_manager.h"

#include "core/data/rows.h"

namespace korvel {
namespace {

AnnouncementData ReadAnnouncement(const realtime::DataObject& data) {
    return {
        .title = TextOrNull(data, "title"),
        .url = TextOrNull(data, "url"),
        .description = TextOrNull(data, "description"),
        .acceptButtonText = TextOrNull(data, "buttonText"),
        .canAnnouncementBeShown = data.GetInt("activeAnnouncement") == 1,
        .canAcceptButtonShown = data.GetInt("activeButton") == 1,
        .id = data.GetInt("id"),
    };
}

}  // namespace

// The flag only chooses between reading the object and storing an empty record. The stored
// canAnnouncementBeShown comes from "activeAnnouncement" and not from this argument, and the
// object is not read when the flag is false.
void OthersDataManager::SaveAnnouncementData(const realtime::DataObject& announcement, bool canAnnouncementBeShown) {
    SaveAsBinaryFormat(canAnnouncementBeShown ? ReadAnnouncement(announcement) : AnnouncementData{},
                       OthersDataFileName::Announcement);
}

}  // namespace korvel
