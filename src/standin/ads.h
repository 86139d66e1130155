// The ad networks that the client is to use, and the rewards of the videos watched.
#pragma once

namespace korvel::standin {

class Server;

void ServeAds(Server& server);

}  // namespace korvel::standin
