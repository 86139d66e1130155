// The leaderboard's request and the route of its reply.
#include "lobby/leaderboard/leaderboard_requests.h"

#include "core/shell/waiting_panel.h"
#include "lobby/leaderboard/leaderboard_manager.h"
#include "net/network_manager.h"

namespace korvel {
namespace {

// The tournament's ranking shares the command; the competition screen takes it by a route of its own.
void OnTopPlayers(const DataObject& reply) {
    if (reply.GetInt("whichTab") == static_cast<int>(WhichTab::tournament)) return;
    if (const auto leaderboard = LeaderboardManager::Instance()) leaderboard->SetLeaderboardData(reply);
}

}  // namespace

ReplyRoutes LeaderboardReplyRoutes() {
    return {{"getTopPlayers", OnTopPlayers, Overlay::HideFirst}};
}

void NetworkManager::SendGetTopPlayerRequest(int whichTab) {
    SendRequest("getTopPlayers", {{"whichTab", whichTab}});
    WaitingPanel::DisplayWaitingDialog(true);
}

}  // namespace korvel
