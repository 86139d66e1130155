// "purchaseItem" for what is bought at the table: message packs, emoji packs and gifts.
#pragma once

namespace korvel::standin {

class Server;

void ServePurchases(Server& server);

}  // namespace korvel::standin
