// The shop's requests.
#include "net/network_manager.h"

namespace korvel {

void NetworkManager::SendChangeCardPackRequest(int cardPackCode) {
    SendRequest(CmdChangePlayerCardPack, {{"cardPackCode", cardPackCode}});
}

}  // namespace korvel
