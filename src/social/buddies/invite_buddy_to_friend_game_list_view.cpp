/*
 * Fills the host's list of accepted friends and sends an invitation when a row's button is
 * pressed. The buddy service holds both the friends and the state of each invitation; a row only
 * copies them when it is bound. The service's list event may change the number of rows, while its
 * variables event just binds the present ones again. Nothing is drawn before Start has set the row
 * binder, which _isInitialized records.
 */
#include "social/buddies/invite_buddy_to_friend_game_list_view.h"

#include "core/localization/localize.h"
#include "core/shell/toast_helper.h"
#include "core/sound/base_sound_manager.h"
#include "core/statics.h"

namespace korvel {

void InviteBuddyToFriendGameRow::Initialize(const realtime::Buddy& buddy) {
    UserRow::Initialize(buddy);
    Find("watch")->SetActive(false);
    // A row is used again for other friends, so what it showed of the last one is cleared before
    // BindRow fills in this one's state.
    IsInviteAccepted = false;
    IsInviteHasBeenSended = false;
    UpdateInviteInfo();
}

void InviteBuddyToFriendGameRow::UpdateInviteInfo() {
    // The flag is an argument of the text, so one entry serves both the invited and the accepted
    // friend.
    Text(Find("message")).SetLocalized(LocalizeTableName::friend_game, "invite_state", {IsInviteAccepted});
    // Either flag is enough to take the button away, so an accepted friend cannot be invited again
    // from here.
    const bool invited = IsInviteHasBeenSended || IsInviteAccepted;
    Find("invite")->SetActive(!invited);
    Find("message")->SetActive(invited);
}

// The table may have gone while the list stayed open, and then there is nothing to invite to.
void InviteBuddyToFriendGameRow::Invite() {
    BaseSoundManager::PlaySimpleClickSound();
    switch (buddyState) {
        case PlayerBuddyCustomStates::inGame:
            return ToastHelper::ShowLocalizedToast("toast_player_in_game_no_request_possible_string_value", true);
        case PlayerBuddyCustomStates::available: {
            const auto buddies = BuddyListAPI::Instance();
            if (!buddies || !Statics->FriendRoom) return;
            buddies->SendInviteBuddyToFriendGame(playerId, Statics->FriendRoom->id);
            return ToastHelper::ShowLocalizedToast("toast_request_sent_string_value");
        }
        case PlayerBuddyCustomStates::offline:
            return ToastHelper::ShowLocalizedToast("toast_player_offline_no_request_possible_string_value", true);
    }
}

void InviteBuddyToFriendGameListView::Start() {
    listView.OnBindRow<InviteBuddyToFriendGameRow>(
        *this, [this](InviteBuddyToFriendGameRow& row, int index) { BindRow(row, index); });
    Subscribe();
    _isInitialized = true;
    OnListChanged();
}

void InviteBuddyToFriendGameListView::OnEnable() {
    // Enabling before Start does nothing, as Start subscribes and fills the list itself; later
    // showings come through here, since hiding unsubscribed the list.
    if (!_isInitialized) return;
    Subscribe();
    OnListChanged();
}

void InviteBuddyToFriendGameListView::OnDisable() {
    Unsubscribe();
}

void InviteBuddyToFriendGameListView::Subscribe() {
    // Keeps a second call from adding the handlers twice.
    Unsubscribe();
    if (const auto buddies = BuddyListAPI::Instance()) {
        buddies->updateBuddyListAction.Add(*this, &InviteBuddyToFriendGameListView::OnListChanged);
        buddies->modifiedBuddyVariableAction.Add(*this, &InviteBuddyToFriendGameListView::OnRowsChanged);
    }
}

void InviteBuddyToFriendGameListView::Unsubscribe() {
    if (const auto buddies = BuddyListAPI::Instance()) {
        buddies->updateBuddyListAction.Remove(*this);
        buddies->modifiedBuddyVariableAction.Remove(*this);
    }
}

void InviteBuddyToFriendGameListView::BindRow(InviteBuddyToFriendGameRow& row, int index) {
    const auto buddies = BuddyListAPI::Instance();
    if (!buddies) return;
    row.Initialize(*buddies->GetMyBuddy(index));
    const DataObject& state = buddies->InviteState(row.playerId);
    // An empty state means that this friend was not invited, and the row stays as Initialize left
    // it, with the button showing.
    if (!state.empty()) {
        row.IsInviteAccepted = state.Contains("isInviteAccepted") && state.GetBool("isInviteAccepted");
        row.IsInviteHasBeenSended = state.Contains("isInviteSended") && state.GetBool("isInviteSended");
        row.UpdateInviteInfo();
    }
    // The press goes to the row and not to an index, so it invites the friend whom the row holds
    // at that moment.
    Button(row.Find("invite")).OnClick(row, [&row] { row.Invite(); });
}

void InviteBuddyToFriendGameListView::OnListChanged() {
    if (!_isInitialized) return;
    const auto buddies = BuddyListAPI::Instance();
    const int count = buddies ? buddies->GetListItemCount(BuddyListType::MyBuddies) : 0;
    _emptyNote->SetActive(count == 0);
    // An equal count can still hide a change, such as one friend gone and another come, so the
    // rows are bound again. With no friends before and now, this also ends here.
    if (listView.RowCount() == count) return listView.RefreshRows();
    if (count == 0) return listView.Clear();
    listView.SetRowCount(count);
}

void InviteBuddyToFriendGameListView::OnRowsChanged() {
    // A friend's state or an invitation changed but the number of friends did not, so binding the
    // rows again is enough.
    if (_isInitialized) listView.RefreshRows();
}

}  // namespace korvel
