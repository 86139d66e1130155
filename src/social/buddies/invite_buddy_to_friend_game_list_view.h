// The host's side of an invitation to a friend table: the accepted friends, each with the button that invites them
// to the table that the player holds, or the word that they were invited or have accepted.
//
// It is attached to the friend-table screen's invitation dialog, and follows the buddy service while that shows.
#pragma once

#include "engine/virtual_list.h"
#include "social/friend_list/buddy_list_manager.h"

namespace korvel {

class InviteBuddyToFriendGameRow final : public UserRow {
public:
    void Initialize(const realtime::Buddy& buddy);
    void UpdateInviteInfo();
    void Invite();

    bool IsInviteAccepted = false;
    bool IsInviteHasBeenSended = false;
};

class InviteBuddyToFriendGameListView final : public Component {
private:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Subscribe();
    void Unsubscribe();
    void BindRow(InviteBuddyToFriendGameRow& row, int index);
    void OnListChanged();
    void OnRowsChanged();

    VirtualList listView = Find("inviteBuddyList");
    Ref<Node> _emptyNote = Find("noFriends");
    bool _isInitialized = false;
};

}  // namespace korvel
