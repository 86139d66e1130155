// Replies: first to the listeners of their command, then along their routes.
#include "core/data/player_profile_manager.h"
#include "core/shell/custom_scene_manager.h"
#include "core/shell/toast_helper.h"
#include "core/shell/waiting_panel.h"
#include "core/statics.h"
#include "core/util/extension.h"
#include "net/active_scene.h"
#include "net/commands.h"
#include "net/network_manager.h"
#include "platform/log.h"

namespace korvel {
namespace {

void UpdateWallet(const DataObject& reply) {
    PlayerProfileManager::playerProfile->UpdatePlayerWallet(reply);
}

// The screens that sold something hear the gain from the wallet's event, so no route has to come before another.
void TakeAskedWallet(const DataObject& reply) {
    PlayerProfileManager::playerProfile->UpdatePlayerWallet(reply, PlayerProfile::WalletNews::Asked);
}

void ChangeCardPack(const DataObject& reply) {
    PlayerProfileManager::playerProfile->ChangePlayerCardPack(reply);
}

// The reply to an end-of-match video may land after the end dialog has gone, and its scene with it.
void KeepEndGameVideoCoins(const DataObject& reply) {
    if (reply.Contains("playerCoin") && reply.Get("playerCoin").GetKind() == realtime::Kind::Int) {
        PlayerProfileManager::playerProfile->UpdatePlayerWallet({{"coin", reply.GetInt("playerCoin")}});
    }
}

void SetSpecialGamePlay(const DataObject& reply) {
    Statics->EnableSpecialGamePlay = reply.GetBool("isActive");
    Statics->EnableSpecialGamePlayWithTicket = false;
}

void ShowToastMessage(const DataObject& reply) {
    ToastHelper::ShowToast(Extension::GetLocalizedToastMessage(reply), reply.GetBool("isLong"));
}

// A player who is blocked after a report may not stay where others can be met. The chat boxes take the reply by a
// route of their own, where a blocked player also leaves the friend table.
void OnChatCommand(const DataObject& reply) {
    if (reply.GetString("command") != "report" || reply.GetString("status") != "blocked") return;
    using namespace SceneNames;
    if (!IsActiveScene(League) && !IsActiveScene(FriendGame) && !IsActiveScene(SpectatorGamePlay)) return;
    CustomSceneManager::Flush();
    CustomSceneManager::OpenSceneWithDelay(MainMenu, 1s);
}

}  // namespace

ReplyRoutes NetworkManager::OwnReplyRoutes() {
    // These go into the features' own tables of reply routes, which app/routes.cpp joins: "getSpecialOffer" in shop's.
    return {
        {CmdGetPlayerCoin, TakeAskedWallet, Overlay::HideFirst},
        {CmdGetServer, &NetworkManager::OnGetServer, Overlay::HideFirst},
        {CmdJoinZoneResponse, &NetworkManager::OnJoinZone, Overlay::HideFirst},
        {CmdBackToGame, &NetworkManager::OnBackToGame},
        {CmdUpdatePlayer, UpdateWallet, Overlay::HideFirst},
        {"Wallet.OnTicketCountUpdated", UpdateWallet},
        {CmdChangePlayerCardPack, ChangeCardPack, Overlay::HideFirst},
        {"setSpecialGamePlayWithTicket", SetSpecialGamePlay},
        {"receiveEndGameFreeCoinReward", KeepEndGameVideoCoins},
        {CmdUpdateDailyReward, &NetworkManager::OnUpdateDailyReward},
        {"giftCodeReward", &NetworkManager::OnGiftCodeReward, Overlay::HideFirst},
        {CmdChat, OnChatCommand, Overlay::HideFirst},
        {"ShowToastMessage", ShowToastMessage},
    };
}

// The time alone answers no claim, so then the overlay stays as it is.
void NetworkManager::OnUpdateDailyReward(const DataObject& reply) {
    PlayerProfileManager::playerProfile->timeNextDaily = reply.GetDouble("dailyRewardTime");
    if (reply.Contains("isAdWatched")) {
        // The menu's burst carries the total to the counter; a claim heard after the menu has gone has none.
        if (!serverRewardedUserForDailyReward.HasListeners()) UpdateWallet(reply);
        serverRewardedUserForDailyReward(reply.GetBool("isAdWatched"), reply.GetInt("coin"));
    } else if (!reply.empty()) {
        return serverActiveDailyRewardTimer();
    }
    WaitingPanel::DisplayWaitingDialog(false);
}

void NetworkManager::OnGiftCodeReward(const DataObject& reply) {
    if (reply.Contains("isInvalidCode")) return giftCodeWarning();
    giftCodeHasBeenActived(reply.GetInt("gold"), reply.GetInt("startOfSubscription"),
                           reply.GetInt("endOfSubscription"));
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

void NetworkManager::HandleResponse(const std::string& commandName, const DataObject& reply) {
    const auto listeners = _listenerDictionary.find(commandName);
    if (listeners != _listenerDictionary.end()) listeners->second({commandName, reply.ToJson()});
}

void NetworkManager::HandleExtensionResponse(const std::string& command, const DataObject* reply) {
    static const DataObject kMissing;
    Log::Info("NetMan==> OnExtensionResponse : {}", command);
    if (command == CmdGetPlayerCoin) *walletAsked = false;
    HandleResponse(command, reply ? *reply : kMissing);
    for (const ReplyRoute& route : Routes::joined->replies) {
        if (route.command != command) continue;
        if (route.overlay == Overlay::HideFirst) WaitingPanel::DisplayWaitingDialog(false);
        if (reply || route.missing == Missing::ReadAsEmpty) {
            Guarded(command, [&] { route.routine(*this, reply ? *reply : kMissing); });
        }
        if (route.overlay == Overlay::HideAfter) WaitingPanel::DisplayWaitingDialog(false);
    }
}

}  // namespace korvel
