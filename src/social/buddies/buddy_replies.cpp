// The replies and pushes of "BuddyServerRequest": toasts for the friend commands, pages of the player search for the
// friends screen, and the answers to the host's invitations.
#include "social/buddies/buddy_replies.h"

#include <array>
#include <utility>

#include "core/scene_names.h"
#include "core/shell/custom_scene_manager.h"
#include "core/shell/toast_helper.h"
#include "core/util/extension.h"
#include "net/active_scene.h"
#include "net/network_manager.h"
#include "platform/log.h"
#include "social/buddies/buddy_list_api.h"
#include "social/friend_list/buddy_list_manager.h"
#include "social/friend_tables/friend_match_dto.h"

namespace korvel {
namespace {

using enum BuddyServerRequest;
using enum BuddyErrorCode;

// One row of the table below: the toast that answers a command when the server gives this code.
struct Outcome {
    BuddyServerRequest cmd;
    std::optional<BuddyErrorCode> error;  // none: any code that the rows before did not name
    std::string_view toast;
};

// The first row that fits wins, so each command's row without a code must come after its named
// ones, or it would swallow them. Code 3 for addBuddyRequest, senderPlayerBuddyListIsFull, finds
// the full-list toast; code 1, buddyOwnerIsOffline, is named in no row and falls to the "cannot
// request" toast. A friend command added to the enum needs its rows here, as one without rows
// shows nothing.
constexpr std::array kFriendCommandToasts = {
    Outcome{addBuddyRequest, noError, "toast_friend_request_sent_string_value"},
    Outcome{addBuddyRequest, senderPlayerIsTargetPlayer, "toast_cannot_request_friend_own_accounts_string_value"},
    Outcome{addBuddyRequest, senderPlayerBuddyListIsFull, "toast_your_friend_list_full_remove_one_string_value"},
    Outcome{addBuddyRequest, targetPlayerBuddyListIsFull, "toast_other_party_list_full_string_value"},
    Outcome{addBuddyRequest, addBuddyRequestHasAlreadyInTargetPlayer,
            "toast_friend_request_already_sent_for_this_player_string_value"},
    Outcome{addBuddyRequest, {}, "toast_cannot_request_this_player_now_string_value"},
    Outcome{acceptBuddyRequest, noError, "toast_player_accepted_friend_request_string_value"},
    Outcome{acceptBuddyRequest, senderPlayerIsTargetPlayer, "toast_cannot_add_own_accounts_to_friends_string_value"},
    Outcome{acceptBuddyRequest, senderPlayerBuddyListIsFull, "toast_your_friend_list_full_remove_one_string_value"},
    Outcome{acceptBuddyRequest, targetPlayerBuddyListIsFull, "toast_other_party_list_full_no_request_string_value"},
    Outcome{acceptBuddyRequest, {}, "toast_cannot_accept_this_player_now_string_value"},
    Outcome{removeBuddy, noError, "toast_player_removed_from_friends_list_string_value"},
    Outcome{removeBuddy, {}, "toast_cannot_remove_this_player_now_string_value"},
    Outcome{declineBuddyRequest, noError, "toast_player_rejected_friend_request_string_value"},
    Outcome{declineBuddyRequest, {}, "toast_cannot_reject_this_player_now_string_value"},
};

// Success is told briefly, a failure at length.
void ShowFriendCommandToast(BuddyServerRequest cmd, int errorCode) {
    // The enum's underlying type is int, so a number that names no enumerator is still a valid
    // value; it equals no named code and ends at the command's last row.
    const auto error = static_cast<BuddyErrorCode>(errorCode);
    for (const Outcome& outcome : kFriendCommandToasts) {
        if (outcome.cmd != cmd || (outcome.error && *outcome.error != error)) continue;
        // Returning here keeps the later row without a code from showing a second toast.
        return ToastHelper::ShowLocalizedToast(outcome.toast, error != noError);
    }
}

// Dropped while a match is starting, which would close the pop-up at once.
void ReceiveInvitation(const DataObject& reply) {
    const auto network = NetworkManager::Instance();
    const auto buddies = BuddyListAPI::Instance();
    // A missing network manager does not hold the invitation back, but a missing buddy service
    // does, as the pop-up hears of it through that service's event.
    if (!buddies || (network && network->IsGameStarting())) return;
    const auto invitation = ReadInvitation(reply);
    // Both answers to an invitation are addressed to the host's id, so one without a host could
    // not be answered.
    if (!invitation) return Log::Warning("An invitation to a table without its host is ignored");
    buddies->ShowNotification(*invitation);
}

// Only the invitation's accept leads here. At a live table the player has a match to play; a watcher leaves the
// watched table first.
void OpenFriendGame() {
    if (IsActiveScene(SceneNames::GamePlay)) return;
    if (IsActiveScene(SceneNames::SpectatorGamePlay)) {
        if (const auto network = NetworkManager::Instance()) network->SendLeaveSpectatorRoomRequest();
    }
    CustomSceneManager::OpenScene(SceneNames::FriendGame);
}

}  // namespace

std::optional<InvitationData> ReadInvitation(const DataObject& reply) {
    // A push without the table goes on with an empty object, so that the host check below decides
    // about it rather than a failed lookup.
    const FriendMatchDTO table = FriendMatchDTO::FromDataObject(
        reply.Contains("friend_match_dto") ? reply.GetObject("friend_match_dto") : DataObject{});
    const PlayerDTO& host = table.PlayerAt(PlayerType::Player1);
    if (!host.IsRealPlayer()) return std::nullopt;
    // The index comes from the push itself, not from the table; accepting sends it back together
    // with the room and the host.
    return InvitationData{.MinLevelEntry = table.MinLevel,
                          .EntranceFee = table.Entrance,
                          .TicketEntrance = table.TicketEntrance,
                          .AvatarCode = host.AvatarCode,
                          .RoomId = table.TableID,
                          .ManagerName = host.Name,
                          .ManagerId = host.ID,
                          .PlayerIndex = reply.GetInt("playerIndex")};
}

void HandleBuddyServerRequestResponse(const DataObject& reply) {
    // A name that the enum does not know reads as none, which the range check below drops.
    const auto cmd = Extension::ToEnum(Extension::GetValueOrDefault<std::string>(reply, "cmd"), none);
    // This and the next check compare positions in the enum, so the order of BuddyServerRequest
    // matters. InitializeSuggestFriends stands after OpenFriendGameScene and is ignored here; a
    // new command placed behind it would be ignored too.
    if (cmd < addBuddyRequest || cmd > OpenFriendGameScene) return;
    // The four friend commands report failure by "errorCode", so they are answered before
    // "hasError" is looked at.
    if (cmd <= declineBuddyRequest) {
        return ShowFriendCommandToast(cmd, reply.GetInt("errorCode"));
    }
    // A search that the player has left behind with the friends screen is answered to nobody.
    const auto screen = BuddyListManager::Instance();
    // The key's presence alone marks the failure, whatever its value. Only the searches have
    // someone waiting on a screen; for the other commands the reply just ends here.
    if (reply.Contains("hasError")) {
        // Or the search would seem to go on for ever.
        if (screen && (cmd == SearchPlayersInfoByName || cmd == SearchPlayerInfoById)) screen->SearchFailed();
        return;
    }
    const auto buddies = BuddyListAPI::Instance();
    switch (cmd) {
        case SearchPlayersInfoByName:
            if (!screen) return;
            // The flag is only ever raised here; a page without the key leaves it as the screen
            // has it. It is set before the page is handed over.
            if (reply.Contains("isMoreResult")) screen->SetSearchedFrieandsMoreResult(true);
            return screen->SaveNewSearchedFriendsByName(reply.GetArray("players"));
        case SearchPlayerInfoById:
            if (!screen) return;
            // Null tells the screen that no player has this id. Otherwise the pointer leads into
            // the reply, which the caller owns, so it must not be assumed to outlive this call.
            return screen->SaveNewSearchedFriendByID(reply.Contains("player") ? &reply.GetObject("player") : nullptr);
        case AcceptFriendGameInvite:
        case DeclineFriendGameInvite:
            // This arrives at the host. Both commands share the path, because "isInviteAccepted"
            // and not the command's name carries the answer.
            if (buddies)
                buddies->UpdateFriendGameInviteState(reply.GetInt("userId"), reply.GetBool("isInviteAccepted"));
            return;
        case InviteFriendToFriendGame:
            return ReceiveInvitation(reply);
        case OpenFriendGameScene:
            return OpenFriendGame();
        default:
            return;
    }
}

ReplyRoutes BuddyReplyRoutes() {
    return {{CmdBuddyServerRequest, HandleBuddyServerRequestResponse}};
}

}  // namespace korvel
