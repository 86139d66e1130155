#include "standin/ads.h"

#include "standin/catalogue.h"
#include "standin/server.h"

namespace korvel::standin {

void ServeAds(Server& server) {
    server.On("getAdPlatforms", [platforms = DataObject::FromJson(ReadDataFile("ads.json"))](const Request& request) {
        request.Reply(platforms);
    });
}

}  // namespace korvel::standin
