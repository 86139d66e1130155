/*
 * Chooses a link's title by locale and unpacks the coordinator's reply into ServerDetails.
 */
#include "net/server_details.h"

#include "core/localization/localize.h"

namespace korvel {

const std::string& LinkData::GetLocalizeName() const {
    return ByLocale(title_fa, title_en);
}

ServerDetails ServerDetailsHandler::ResponseHandler(const realtime::DataObject& reply) {
    const auto& server = reply.GetObject("server");
    // The links come as JSON text inside the reply, so they are parsed on their own: bad text
    // costs the links, not the rest of the answer.
    const auto links = platform::TryFromJson<DynamicLinkData>(reply.GetString("dynamicLinks"));
    return {
        .Status = reply.GetInt("status"),
        .Message = reply.GetString("statusMsg"),
        .Url = reply.GetString("extraUrl"),
        .Ip = server.GetString("ip"),
        .Port = server.GetInt("port"),
        .GameZone = reply.GetString("targetZoneName"),
        .dynamicLinkData = links ? std::make_shared<DynamicLinkData>(*links) : nullptr,
    };
}

}  // namespace korvel
