// The login's one announcement, which the main menu shows once.
#pragma once

#include "platform/record.h"

namespace korvel {

struct AnnouncementData {
    platform::NullableText title;
    platform::NullableText url;  // Opened by the accept button.
    platform::NullableText description;
    platform::NullableText acceptButtonText;
    bool canAnnouncementBeShown = false;
    bool canAcceptButtonShown = false;
    int id = 0;

    static constexpr char kClassName[] = "Serializable.Announcement.AnnouncementData";
    KORVEL_FIELDS(title, url, description, acceptButtonText, canAnnouncementBeShown, canAcceptButtonShown, id)
};

}  // namespace korvel
