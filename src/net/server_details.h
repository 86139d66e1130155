// The coordinator's answer to "$getServer": whether this client may play, and where.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/record.h"
#include "realtime/data_object.h"

namespace korvel {

// The store links that an update offers.
struct LinkData {
    std::string type;  // "IntentLink" opens the store's app, anything else the browser.
    std::string iconUrl;
    std::string url;
    std::string title_fa, title_en;

    const std::string& GetLocalizeName() const;

    KORVEL_FIELDS(type, iconUrl, url, title_fa, title_en)
};

struct DynamicLinkData {
    std::vector<LinkData> links;
    KORVEL_FIELDS(links)
};

inline constexpr int NeedSoftUpdateResponseCode = -1;
inline constexpr int NeedHardUpdateResponseCode = -2;
inline constexpr int ClientIsUpdateResponseCode = -3;
inline constexpr int ServerIsUnderMaintenanceResponseCode = -4;
inline constexpr int AllServersAreFull = -5;

struct ServerDetails {
    int Status = 0;
    std::string Message;
    std::string Url;
    std::string Ip;  // Empty when the answer names no server.
    int Port = 0;
    std::string GameZone;
    std::shared_ptr<const DynamicLinkData> dynamicLinkData;  // Null without readable store links.

    // Any other is ignored, as if no answer had come.
    bool HasKnownStatus() const { return Status >= AllServersAreFull && Status <= NeedSoftUpdateResponseCode; }
};

namespace ServerDetailsHandler {
ServerDetails ResponseHandler(const realtime::DataObject& reply);
}

}  // namespace korvel
