// Customer support: the requests that the support page sends through the game, and the canned answers they get.
#pragma once

namespace korvel::standin {

class Server;

void ServeSupport(Server& server);

}  // namespace korvel::standin
