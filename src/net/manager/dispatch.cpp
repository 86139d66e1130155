// Replies: first to the listeners of their command, then along their routes.
#include "core/data/player_profile_manager.h"
#include "core/shell/toast_helper.h"
#include "core/shell/waiting_panel.h"
#include "core/statics.h"
#include "core/util/extension.h"
#include "net/network_manager.h"
#include "platform/log.h"

namespace korvel {
namespace {

void UpdateWallet(const DataObject& reply) {
    PlayerProfileManager::playerProfile->UpdatePlayerWallet(reply);
}

void ChangeCardPack(const DataObject& reply) {
    PlayerProfileManager::playerProfile->ChangePlayerCardPack(reply);
}

void SetSpecialGamePlay(const DataObject& reply) {
    Statics->EnableSpecialGamePlay = reply.GetBool("isActive");
    Statics->EnableSpecialGamePlayWithTicket = false;
}

void ShowToastMessage(const DataObject& reply) {
    ToastHelper::ShowToast(Extension::GetLocalizedToastMessage(reply), reply.GetBool("isLong"));
}

}  // namespace

ReplyRoutes NetworkManager::OwnReplyRoutes() {
    // TODO(lobby): "getTopPlayers", "UpdateDailyReward", "giftCodeReward", "PlayerRateUsReward" and
    // "customerSupportResponse"
    // TODO(social): "BuddyServerRequest", "friendMatch" and "chatController"
    // TODO(shop): "getSpecialOffer", and "getPlayerCoin" for the shop lists and the VIP manager
    return {
        {"$getServer", &NetworkManager::OnServerDetails, Overlay::HideFirst},
        {"JoinZoneReceiveData", &NetworkManager::OnJoinZone, Overlay::HideFirst},
        {"backToGame", &NetworkManager::OnBackToGame},
        {"getPlayerCoin", UpdateWallet, Overlay::HideFirst},
        {"updatePlayer", UpdateWallet, Overlay::HideFirst},
        {"Wallet.OnTicketCountUpdated", UpdateWallet},
        {"changeCardPack", ChangeCardPack, Overlay::HideFirst},
        {"setSpecialGamePlayWithTicket", SetSpecialGamePlay},
        {"ShowToastMessage", ShowToastMessage},
    };
}

void NetworkManager::AddListener(const std::string& eventName, Object& owner,
                                 std::function<void(const ResponseData&)> responseAction) {
    _listenerDictionary[eventName].Add(owner, std::move(responseAction));
}

void NetworkManager::RemoveListener(const std::string& eventName, const Object& owner) {
    const auto listeners = _listenerDictionary.find(eventName);
    if (listeners == _listenerDictionary.end()) return;
    listeners->second.Remove(owner);
    if (!listeners->second.HasListeners()) _listenerDictionary.erase(listeners);
}

void NetworkManager::RemoveAllListeners(const std::string& eventName) {
    _listenerDictionary.erase(eventName);
}

void NetworkManager::HandleExtensionResponse(const std::string& command, const DataObject& reply) {
    Log::Info("NetMan==> OnExtensionResponse : {}", command);
    if (const auto listeners = _listenerDictionary.find(command); listeners != _listenerDictionary.end()) {
        listeners->second({command, reply.ToJson()});
    }
    for (const ReplyRoute& route : Routes::joined->replies) {
        if (route.command != command) continue;
        if (route.overlay == Overlay::HideFirst) WaitingPanel::DisplayWaitingDialog(false);
        Guarded(command, [&] { route.routine(*this, reply); });
        if (route.overlay == Overlay::HideAfter) WaitingPanel::DisplayWaitingDialog(false);
    }
}

}  // namespace korvel
