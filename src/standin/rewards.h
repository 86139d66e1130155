// What the lobby pays out besides matches: the reward for rating the game, and gift codes.
#pragma once

namespace korvel::standin {

class Server;

void ServeRewards(Server& server);

}  // namespace korvel::standin
