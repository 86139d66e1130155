// The two lists of the friend-table screen: the open friend tables of the lobby group, which a player may join, and
// the live tables of the watching group, which a player may watch. Each loads itself once its group is subscribed,
// and follows the rooms and the lobby's pushes until the screen closes.
//
// A list holds one record per table: a reload replaces it, and a table pushed again is updated in place. Reads of a
// room may wait for the server and end in any order, so each is checked against the room as it stands when it ends.
#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "realtime/event.h"
#include "social/lists/recyclable_list_view.h"
#include "social/lists/table_rows.h"

namespace korvel {

inline constexpr char kSpectatorGroup[] = "spectator_room";

// The list's marks beside it: the loading one, shown until the list is first filled, and the note of an empty list.
struct TableListMarks {
    explicit TableListMarks(const Ref<Node>& frame) : loading(frame->Find("loading")), empty(frame->Find("empty")) {}

    void ShowLoading(Node& list);
    void EndLoading(Node& list, bool isEmpty);
    void ShowCount(bool isEmpty) const;

    Ref<Node> loading, empty;
    bool loaded = false;
};

class FirendMatchListView final : public RecyclableListView<FriendMatchDTO, TableRow> {
public:
    // The frame holds the list and its marks.
    explicit FirendMatchListView(const Ref<Node>& frame) : loadingMatchsPanel(frame) {}

    void OnReloadAllFriendsMatches();
    bool IsLoading() const { return _loading.IsRunning(); }

private:
    void Awake() override;
    void OnRealtimeEvent(const realtime::Event& event);
    Task<> LoadAllMatches();
    Task<> AddPushedRoom(realtime::RoomPtr room);
    Task<> UpdateRoom(realtime::RoomPtr room);
    // None when the read failed.
    Task<std::optional<FriendMatchDTO>> Read(realtime::RoomPtr room);
    // None also when a later read of the room has begun.
    Task<std::optional<FriendMatchDTO>> ReadLatest(realtime::RoomPtr room);
    // None also when the room has meanwhile gone, started or become private.
    Task<std::optional<FriendMatchDTO>> ReadOpenTable(realtime::RoomPtr room);

    void OnCountChanged() override { loadingMatchsPanel.ShowCount(Items().empty()); }

    TableListMarks loadingMatchsPanel;
    TaskHandle _loading;
    std::map<int, int> _readsOfRoom;  // by realtime id: only the latest read of a room is applied
    std::set<std::string> _pushedWhileLoading;
    std::map<int, FriendMatchDTO> _updatedWhileLoading;  // by realtime id
};

class SpectatorListView final : public RecyclableListView<SpectatorRoomDTO, SpectatorRow> {
public:
    explicit SpectatorListView(const Ref<Node>& frame) : loadingMatchsPanel(frame) {}

    bool IsSpectatorGroupSubscribed() const { return _isSpectatorGroupSubscribed; }
    bool IsLoading() const { return _loading.IsRunning(); }
    // Both only while watching is switched on.
    void SubscribeInSpectatorGroup();
    void UnsubscribeInSpectatorGroup();
    static std::vector<realtime::RoomPtr> GetAllSpectatorRooms();

private:
    void Awake() override;
    void OnDestroy() override;
    void OnRealtimeEvent(const realtime::Event& event);
    Task<> LoadAllRooms();
    void SortByWatchers();

    void OnCountChanged() override { loadingMatchsPanel.ShowCount(Items().empty()); }

    TableListMarks loadingMatchsPanel;
    TaskHandle _loading;
    bool _isSpectatorGroupSubscribed = false;
};

}  // namespace korvel
