#include "net/server_details.h"

namespace korvel {

ServerDetails ServerDetails::FromReply(const realtime::DataObject& reply) {
    const auto& server = reply.GetObject("server");
    return {
        .Status = reply.GetInt("status"),
        .Message = reply.GetString("statusMsg"),
        .Url = reply.GetString("extraUrl"),
        .Ip = server.GetString("ip"),
        .Port = server.GetInt("port"),
        .GameZone = reply.GetString("targetZoneName"),
        .dynamicLinks = reply.GetString("dynamicLinks"),
    };
}

}  // namespace korvel
