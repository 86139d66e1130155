// The rows of the two table lists: an open friend table with its join button and the checks before it, and a live
// table with its watch button. Both show the table's rules and its four seats the same way.
#pragma once

#include "engine/task.h"
#include "engine/widgets.h"
#include "social/friend_tables/friend_match_dto.h"
#include "social/lists/recyclable_list_view.h"

namespace korvel {

// What the two rows share: the rules, the seats, and the wait for the player's friend table to be left.
template <class TData>
class TableRowBase : public ListViewItem<TData> {
protected:
    void BindRules(const FriendMatchDTO& table);
    // A seat that no one holds is empty at a friend table, and a bot's at a live one.
    void BindSeats(const FriendMatchDTO& table, bool emptyIsBot);

    // The player chose a table while sitting at another: once the friend room is left, the choice is made again.
    // True when the action sent its request.
    virtual bool RunAction(const TData& table) = 0;
    Task<> JoinWithDelay(TData table);
    // The action binds what the row shows now, which a later bind may change.
    void BindAction(const TData& table);

    Button _join = this->Find("join");
    TaskHandle _joinWithDelay;
};

// A friend table that the player may join. Its checks spare requests that the server would refuse.
class TableRow final : public TableRowBase<FriendMatchDTO> {
public:
    void Bind(const FriendMatchDTO& table) override;
    const FriendMatchDTO& Shown() const { return currentMatchDTO; }

private:
    // What the row shows now, if it still shows that table.
    bool RunAction(const FriendMatchDTO& table) override {
        return OnClickJoinFriendMatch(currentMatchDTO.TableID == table.TableID ? currentMatchDTO : table);
    }
    bool OnClickJoinFriendMatch(const FriendMatchDTO& table);

    FriendMatchDTO currentMatchDTO;
};

// A live table that the player may watch.
class SpectatorRow final : public TableRowBase<SpectatorRoomDTO> {
public:
    void Bind(const SpectatorRoomDTO& table) override;

private:
    bool RunAction(const SpectatorRoomDTO& table) override {
        return OnClickJoinToWatch(currentMatchDTO.RoomID == table.RoomID ? currentMatchDTO : table);
    }
    bool OnClickJoinToWatch(const SpectatorRoomDTO& table);

    SpectatorRoomDTO currentMatchDTO;
};

}  // namespace korvel
