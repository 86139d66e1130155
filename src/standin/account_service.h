// Signing up, finding and recovering accounts, linking and deleting them.
#pragma once

namespace korvel::standin {

class Server;

void ServeAccounts(Server& server);

}  // namespace korvel::standin
