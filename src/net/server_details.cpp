#include "net/server_details.h"

#include "lobby/update/update_panel_manager.h"

namespace korvel {

ServerDetails ServerDetailsHandler::ResponseHandler(const realtime::DataObject& reply) {
    const auto& server = reply.GetObject("server");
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
