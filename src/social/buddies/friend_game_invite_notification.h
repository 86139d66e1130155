// The invited player's side of an invitation to a friend table: a pop-up over the lobby's screens that shows the host
// and the fee, counts down the time that the host waits, and sends the answer. One invitation shows at a time; one
// that cannot show is declined at once, so that the host need not wait.
//
// It lives on a kept node of InvitationNotice.qml, and hears the invitations from the buddy service.
#pragma once

#include <optional>

#include "engine/task.h"
#include "engine/widgets.h"
#include "social/buddies/buddy_list_api.h"

namespace korvel {

// The part of the ring that is left after `elapsed` of `timeout`: from 1 to 0, and 0 when there is no time at all.
float CountdownFill(Seconds elapsed, Seconds timeout);

class FriendGameInviteNotification final : public Persistent<FriendGameInviteNotification> {
public:
    void ShowNotification(const InvitationData& invitationData);
    void ResetInvitation();
    void Accept();
    void Decline();

    bool IsShowing() const { return !_isNotificationOver; }
    const std::optional<InvitationData>& Invitation() const { return _invitationData; }

private:
    void Awake() override;
    void OnDisable() override;
    void Subscribe();
    void Unsubscribe();
    Task<> Countdown();
    void Open();
    void Close();
    void StopRoutines();
    // Nothing shows any more.
    void End();
    // The player already sits at the table, having come another way.
    bool IsAtInvitedTable() const;

    Ref<Node> _card = Find("invitation");
    Text txtPlayerName = Find("name"), txtFeeEntrance = Find("fee");
    Image imgAvatar = Find("avatar"), avatarFilter = Find("countdown");
    std::optional<InvitationData> _invitationData;
    bool _isNotificationOver = true;
    TaskHandle _countdown;
};

}  // namespace korvel
