/*
 * Shows an arriving invitation as a card with a countdown and sends the player's answer to the
 * host. The buddy service's event starts ShowNotification, which keeps a copy of the invitation
 * and runs the countdown; a button, the time-out, a starting match or the player's arrival at the
 * table then ends it through End. _isNotificationOver is the gate between them: it is false from
 * showing to End, so that one invitation gets at most one answer. The invitation itself stays
 * stored after the end, so its presence does not mean that a card shows.
 */
#include "social/buddies/friend_game_invite_notification.h"

#include <algorithm>

#include "core/data/player_profile_manager.h"
#include "core/scene_names.h"
#include "core/shell/toast_helper.h"
#include "core/sound/base_sound_manager.h"
#include "core/statics.h"
#include "core/util/text_utility.h"
#include "engine/text_format.h"
#include "net/active_scene.h"
#include "platform/log.h"

namespace korvel {
namespace {

constexpr Seconds kOpening = 0.25s, kClosing = 0.2s;

// The number that the table's room gives it, which is the one that the invitation names.
int TableNumberOf(const realtime::Room& room) {
    // The variable is read only when it holds an integer; without such a number the room's own id
    // stands in.
    const realtime::Value& number = room.variables.Get("room_id");
    return number.GetKind() == realtime::Kind::Int ? number.AsInt() : room.id;
}

}  // namespace

float CountdownFill(Seconds elapsed, Seconds timeout) {
    // Keeps the division below from a zero timeout. For 5 s of 20 s the result is 0.75; at 21 s
    // the quotient passes 1 and the clamp holds the ring at 0.
    if (timeout <= Seconds::zero()) return 0;
    return std::clamp(1 - static_cast<float>(elapsed / timeout), 0.0f, 1.0f);
}

void FriendGameInviteNotification::Awake() {
    _card->SetActive(false);
    Button(Find("accept")).OnClick(*this, [this] { Accept(); });
    Button(Find("decline")).OnClick(*this, [this] { Decline(); });
    Subscribe();
}

void FriendGameInviteNotification::OnDisable() {
    Unsubscribe();
}

void FriendGameInviteNotification::Subscribe() {
    const auto buddies = BuddyListAPI::Instance();
    if (!buddies) return;
    // Removing first means that a repeated call does not leave two handlers, which would show each
    // invitation twice.
    Unsubscribe();
    buddies->invitationHasBeenArrived.Add(*this, &FriendGameInviteNotification::ShowNotification);
    buddies->resetCommandHasExecuted.Add(*this, &FriendGameInviteNotification::ResetInvitation);
}

void FriendGameInviteNotification::Unsubscribe() {
    if (const auto buddies = BuddyListAPI::Instance()) {
        buddies->invitationHasBeenArrived.Remove(*this);
        buddies->resetCommandHasExecuted.Remove(*this);
    }
}

// Over a match or while loading the player could not answer in time.
void FriendGameInviteNotification::ShowNotification(const InvitationData& invitationData) {
    // The decline goes to the host of the new invitation; the one that already shows keeps its
    // card and its countdown.
    if (!_isNotificationOver || IsActiveScene(SceneNames::Loading) || IsActiveScene(SceneNames::GamePlay)) {
        return BuddyListAPI::DeclineInvitationToFriendGame(invitationData.ManagerId);
    }
    StopRoutines();
    // A copy, since the countdown and the buttons read it long after the event's argument is gone.
    _invitationData = invitationData;
    txtFeeEntrance.SetText(GroupDigits(invitationData.EntranceFee));
    txtPlayerName.SetText(ShownName(invitationData.ManagerName));
    imgAvatar.SetSprite(Statics->GetAvatar(invitationData.AvatarCode));
    _isNotificationOver = false;
    Log::Info("PopUp");
    _countdown = Run(Countdown());
}

// No answer goes: the host's own time-out frees the friend's row.
void FriendGameInviteNotification::ResetInvitation() {
    // Without the check, a reset with nothing showing would start the closing fade on a hidden
    // card.
    if (!_isNotificationOver) End();
}

bool FriendGameInviteNotification::IsAtInvitedTable() const {
    return Statics->FriendRoom && _invitationData && TableNumberOf(*Statics->FriendRoom) == _invitationData->RoomId;
}

Task<> FriendGameInviteNotification::Countdown() {
    Open();
    avatarFilter->SetActive(true);
    avatarFilter.SetFill(1);
    const Seconds timeout = Statics->TimeoutInviteFriendToFriendGame;
    Seconds elapsed{};
    for (bool first = true;; first = false) {
        // Looked at from the second frame on. Sitting at the table already answers the invitation,
        // so the card closes and no decline is sent.
        if (!first && IsAtInvitedTable()) co_return End();
        // Tested before the frame's time is added, so the empty ring is still drawn for one frame
        // before the time-out is acted on.
        if (elapsed > timeout) break;
        elapsed += Time::Delta();
        avatarFilter.SetFill(CountdownFill(elapsed, timeout));
        co_await NextFrame();
    }
    avatarFilter->SetActive(false);
    if (_invitationData) BuddyListAPI::DeclineInvitationToFriendGame(_invitationData->ManagerId);
    // End stops this very task through its handle, so it has to stay the last step, here and at
    // the early exit above.
    End();
}

void FriendGameInviteNotification::Accept() {
    Log::Info("Accept");
    // The card stays active during the closing fade of 0.2 s, so a second press can still arrive;
    // the flag keeps it from sending another answer.
    if (_isNotificationOver || !_invitationData) return;
    BaseSoundManager::PlaySimpleClickSound();
    const InvitationData& invitation = *_invitationData;
    const PlayerProfile& profile = *PlayerProfileManager::playerProfile;
    const bool enoughCoins = profile.coin >= invitation.EntranceFee;
    const bool enoughTickets = profile.ticket >= invitation.TicketEntrance;
    if (enoughCoins && enoughTickets && profile.level >= invitation.MinLevelEntry) {
        BuddyListAPI::AcceptInvitationToFriendGame(invitation.RoomId, invitation.ManagerId, invitation.PlayerIndex);
    } else {
        // A player who cannot pay or enter declines as well, so the host is not left waiting. Only
        // the first lack is told, in the order coins, tickets, level: with 500 coins for a fee of
        // 1000 and too low a level, the toast speaks of the coins alone.
        BuddyListAPI::DeclineInvitationToFriendGame(invitation.ManagerId);
        if (!enoughCoins) {
            ToastHelper::ShowLocalizedToast("toast_not_enough_money_to_play_frieand_game_string_value", false,
                                            {invitation.EntranceFee});
        } else if (!enoughTickets) {
            ToastHelper::ShowLocalizedToast("toast_ticket_is_not_enough");
        } else {
            ToastHelper::ShowLocalizedToast("toast_not_enough_level_to_play_frieand_game_string_value", false,
                                            {invitation.MinLevelEntry});
        }
    }
    End();
}

void FriendGameInviteNotification::Decline() {
    Log::Info("Decline");
    if (_isNotificationOver || !_invitationData) return;
    BaseSoundManager::PlaySimpleBackSound();
    BuddyListAPI::DeclineInvitationToFriendGame(_invitationData->ManagerId);
    End();
}

void FriendGameInviteNotification::StopRoutines() {
    _countdown.Stop();
}

void FriendGameInviteNotification::End() {
    StopRoutines();
    Close();
    _isNotificationOver = true;
}

void FriendGameInviteNotification::Open() {
    Log::Info("Open");
    // A new invitation may come while the last card is still fading out; that fade, left running,
    // would hide the new card when it completes.
    _card->KillTweens();
    _card->SetActive(true);
    _card->SetAlpha(0);
    _card->FadeTo(1, kOpening);
}

void FriendGameInviteNotification::Close() {
    Log::Info("Close");
    _card->KillTweens();
    // The node is switched off only when the fade is done, or the card would vanish at once.
    _card->FadeTo(0, kClosing).OnComplete(*this, [this] { _card->SetActive(false); });
}

}  // namespace korvel
