#include "social/lists/table_lists.h"

#include <algorithm>

#include "core/statics.h"
#include "core/util/extension.h"
#include "net/network_manager.h"
#include "platform/log.h"
#include "social/friend_tables/friend_game.h"
#include "social/friend_tables/friend_games_lobby_manager.h"

namespace korvel {
namespace {

constexpr Seconds kFadeIn = 0.15s;
// The screen's margin at the sides, and the kit's gap between rows.
constexpr ListPadding kPadding{.left = 48, .right = 48, .top = 0, .bottom = 48};
constexpr float kRowGap = 24;

bool IsFriendTableRoom(const realtime::Room& room) {
    return room.isGame && room.name.starts_with("FriendRoom-");
}

// The room is still the client's, and a table that others may join.
bool IsOpen(const realtime::RoomPtr& room) {
    auto* client = NetworkManager::Client();
    if (!client || client->GetRoomById(room->id) != room) return false;
    using Extension::GetRoomVariable;
    return !GetRoomVariable<bool>(room, "isTablePrivate", false) && !GetRoomVariable<bool>(room, "gameStarted", false);
}

// A removed room is known by its number, which a table without one takes from the room's id.
std::string RemovedTableKey(const realtime::RoomPtr& room) {
    return std::to_string(Extension::GetRoomVariable<int>(room, "room_id", room->id));
}

std::string TableKey(const FriendMatchDTO& table) {
    return std::to_string(table.TableID);
}

// The watching group names its rooms by their realtime ids; its tables' own numbers may repeat or be missing.
std::string WatchKey(const SpectatorRoomDTO& table) {
    return std::to_string(table.RoomID);
}

}  // namespace

void TableListMarks::ShowLoading(Node& list) {
    loaded = false;
    list.KillTweens();
    list.SetAlpha(0);
    loading->SetActive(true);
    ShowCount(false);
}

void TableListMarks::EndLoading(Node& list, bool isEmpty) {
    loaded = true;
    list.FadeTo(1, kFadeIn);
    loading->SetActive(false);
    ShowCount(isEmpty);
}

void TableListMarks::ShowCount(bool isEmpty) const {
    empty->SetActive(loaded && isEmpty);
}

// --- Friend tables

void FirendMatchListView::Awake() {
    grid.padding = kPadding;
    grid.verticalSpacing = kRowGap;
    Initialize(TableKey);
    RealtimeConnection::instance->RealtimeEvent.Add(*this, &FirendMatchListView::OnRealtimeEvent);
    OnReloadAllFriendsMatches();
}

void FirendMatchListView::OnReloadAllFriendsMatches() {
    _loading.Stop();
    _loading = Run(LoadAllMatches());
}

Task<> FirendMatchListView::LoadAllMatches() {
    loadingMatchsPanel.ShowLoading(node());
    _pushedWhileLoading.clear();
    _updatedWhileLoading.clear();
    co_await WaitUntil([] {
        const auto lobby = FriendGamesLobbyManager::Instance();
        return lobby && lobby->IsSubscribed();
    });
    std::vector<std::pair<FriendMatchDTO, realtime::RoomPtr>> read;
    for (const realtime::RoomPtr& room : NetworkManager::GetAllCurrentRooms()) {
        if (!IsFriendTableRoom(*room)) continue;
        if (auto table = co_await Read(room)) read.emplace_back(std::move(*table), room);
    }
    // What changed while the others were read: rooms that went, started or became private, tables read again, and
    // tables that came.
    std::vector<FriendMatchDTO> tables;
    std::set<std::string> ids;
    for (auto& [table, room] : read) {
        if (const auto again = _updatedWhileLoading.find(room->id); again != _updatedWhileLoading.end()) {
            table = again->second;
        }
        if (!IsOpen(room) || table.IsPrivateMatch || table.IsMatchStarted) continue;
        if (ids.insert(TableKey(table)).second) tables.push_back(std::move(table));
    }
    for (const FriendMatchDTO& table : Items()) {
        if (_pushedWhileLoading.contains(TableKey(table)) && ids.insert(TableKey(table)).second) {
            tables.push_back(table);
        }
    }
    SetItems(std::move(tables));
    SortItems([](const FriendMatchDTO& table) { return table.TableID; }, true);
    loadingMatchsPanel.EndLoading(node(), Items().empty());
}

Task<std::optional<FriendMatchDTO>> FirendMatchListView::Read(realtime::RoomPtr room) {
    try {
        co_return co_await FriendMatchDTO::FromRoom(room, FriendGame::PlayerFetch());
    } catch (const std::exception& error) {
        // One table that cannot be read keeps no other from the list.
        Log::Warning("The friend table of room {} was not read: {}", room->id, error.what());
    }
    co_return std::nullopt;
}

Task<std::optional<FriendMatchDTO>> FirendMatchListView::ReadLatest(realtime::RoomPtr room) {
    const int read = ++_readsOfRoom[room->id];
    auto table = co_await Read(room);
    if (read != _readsOfRoom[room->id]) co_return std::nullopt;
    co_return table;
}

Task<std::optional<FriendMatchDTO>> FirendMatchListView::ReadOpenTable(realtime::RoomPtr room) {
    auto table = co_await ReadLatest(room);
    if (!table || !IsOpen(room) || table->IsPrivateMatch || table->IsMatchStarted) co_return std::nullopt;
    co_return table;
}

Task<> FirendMatchListView::AddPushedRoom(realtime::RoomPtr room) {
    auto table = co_await ReadOpenTable(room);
    if (!table) co_return;
    const std::string key = TableKey(*table);
    if (IsLoading()) _pushedWhileLoading.insert(key);
    if (Contains(key)) {
        UpdateItem(key, std::move(*table));
    } else {
        AddItem(std::move(*table));
    }
}

// A table that is not listed is not added, nor one that started or became private removed: the lobby's pushes do that.
Task<> FirendMatchListView::UpdateRoom(realtime::RoomPtr room) {
    auto table = co_await ReadLatest(room);
    if (!table) co_return;
    // A list being read may yet take the table, which this read is as new as.
    if (IsLoading()) _updatedWhileLoading.insert_or_assign(room->id, *table);
    UpdateItem(TableKey(*table), std::move(*table));
}

void FirendMatchListView::OnRealtimeEvent(const realtime::Event& event) {
    using enum realtime::EventType;
    switch (event.type) {
        case RoomVariablesUpdate:
            if (event.room && IsFriendTableRoom(*event.room)) Run(UpdateRoom(event.room));
            return;
        case RoomRemove:
            if (event.room && IsFriendTableRoom(*event.room)) RemoveItem(RemovedTableKey(event.room));
            return;
        case RoomGroupSubscribe:
            // Confirmed again after a new login or a resumed connection, with the rooms as they are now.
            if (event.groupId == FriendGamesLobbyManager::FriendGameLobbyGroupID && !IsLoading()) {
                OnReloadAllFriendsMatches();
            }
            return;
        case ConnectionResume:
            // The loss took the flag away, though the server kept the subscription.
            if (const auto lobby = FriendGamesLobbyManager::Instance()) lobby->SubscribeInFriendGamesLobbyGroup();
            return;
        case ExtensionResponse:
            break;
        default:
            return;
    }
    if (event.cmd == "SendNewAddRoom") {
        auto* client = NetworkManager::Client();
        const auto room = client ? client->GetRoomById(event.params.GetInt("realtime_room_id")) : nullptr;
        if (room && IsFriendTableRoom(*room)) Run(AddPushedRoom(room));
    } else if (event.cmd == "ReloadAllFriendsMatches") {
        OnReloadAllFriendsMatches();
    } else if (event.cmd == "FriendGameStarted") {
        RemoveItem(std::to_string(event.params.GetInt("room_id")));
    }
}

// --- Watchable tables

void SpectatorListView::Awake() {
    grid.padding = kPadding;
    grid.verticalSpacing = kRowGap;
    Initialize(WatchKey);
    SubscribeInSpectatorGroup();
    RealtimeConnection::instance->RealtimeEvent.Add(*this, &SpectatorListView::OnRealtimeEvent);
    if (const auto network = NetworkManager::Instance()) {
        // A new login starts in no group.
        network->JoinedZone.Add(*this, [this] { SubscribeInSpectatorGroup(); });
    }
    _loading = Run(LoadAllRooms());
}

void SpectatorListView::OnDestroy() {
    UnsubscribeInSpectatorGroup();
}

void SpectatorListView::SubscribeInSpectatorGroup() {
    auto* client = NetworkManager::Client();
    if (client && Statics->spectatorGamePlayIsActive) client->SubscribeRoomGroup(kSpectatorGroup);
}

void SpectatorListView::UnsubscribeInSpectatorGroup() {
    auto* client = NetworkManager::Client();
    if (client && Statics->spectatorGamePlayIsActive) client->UnsubscribeRoomGroup(kSpectatorGroup);
}

std::vector<realtime::RoomPtr> SpectatorListView::GetAllSpectatorRooms() {
    auto* client = NetworkManager::Client();
    return client ? client->GetRoomListFromGroup(kSpectatorGroup) : std::vector<realtime::RoomPtr>{};
}

Task<> SpectatorListView::LoadAllRooms() {
    loadingMatchsPanel.ShowLoading(node());
    co_await WaitUntil([this] { return _isSpectatorGroupSubscribed; });
    std::vector<SpectatorRoomDTO> tables;
    for (const realtime::RoomPtr& room : GetAllSpectatorRooms()) {
        if (room->groupId == kSpectatorGroup) tables.push_back(SpectatorRoomDTO::FromRoom(room));
    }
    SetItems(std::move(tables));
    SortByWatchers();
    loadingMatchsPanel.EndLoading(node(), Items().empty());
}

// The most watched first; game ids compare as text.
void SpectatorListView::SortByWatchers() {
    SortItems([](const SpectatorRoomDTO& table) { return table.SpectatorCount; },
              [](const SpectatorRoomDTO& table) { return table.GameID; }, false);
}

void SpectatorListView::OnRealtimeEvent(const realtime::Event& event) {
    using enum realtime::EventType;
    if (const auto subscribed = SubscriptionAfter(event, kSpectatorGroup)) {
        _isSpectatorGroupSubscribed = *subscribed;
        // Confirmed again after a new login or a resumed connection, with the rooms as they are now.
        if (_isSpectatorGroupSubscribed && !IsLoading()) _loading = Run(LoadAllRooms());
        return;
    }
    const bool isOurRoom = event.room && event.room->groupId == kSpectatorGroup;
    switch (event.type) {
        case RoomVariablesUpdate:
            if (!isOurRoom) return;
            UpdateItem(std::to_string(event.room->id), SpectatorRoomDTO::FromRoom(event.room));
            return SortByWatchers();
        case RoomAdd:
            if (!isOurRoom || !_isSpectatorGroupSubscribed || !Statics->spectatorGamePlayIsActive) return;
            // A room announced again is the same table.
            if (Contains(std::to_string(event.room->id))) {
                return UpdateItem(std::to_string(event.room->id), SpectatorRoomDTO::FromRoom(event.room));
            }
            return AddItem(SpectatorRoomDTO::FromRoom(event.room));
        case RoomRemove:
            if (isOurRoom) RemoveItem(std::to_string(event.room->id));
            return;
        case ConnectionResume:
            // The server kept the subscription, and confirms it with the rooms that the loss may have changed.
            return SubscribeInSpectatorGroup();
        default:
            return;
    }
}

}  // namespace korvel
