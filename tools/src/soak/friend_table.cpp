// A match among friends: another player asks to be the player's friend, the player takes them on, hosts a friend
// table, invites them until they accept, swaps and kicks them about, starts and plays it out, while a third player
// watches. A match left midway, by a quit or a new login, is played out by the server, and the player hosts another.
// The player and the friend talk at the table before the start, and the watcher in the watched table's chat. Each
// player is on a lane of their own under its faults, long cuts that end their sessions included. Once the faults are
// over, the player's friends and the table list are the server's, the player has reached the end of the match with the
// totals the server gave, each of the player's messages reached the table once (one still on its way as the player quit
// or the table ended may be lost, never doubled), and nothing is left over the menu.
#include <map>
#include <set>

#include <fmt/core.h>

#include "core/scene_names.h"
#include "core/shell/custom_scene_manager.h"
#include "core/statics.h"
#include "engine/virtual_list.h"
#include "soak/company.h"
#include "social/buddies/buddy_list_api.h"
#include "social/friend_tables/friend_game.h"
#include "standin/chat/chat.h"
#include "standin/match/matches.h"
#include "standin/peer.h"
#include "support/table_checks.h"
#include "support/table_player.h"

namespace korvel::soak {
namespace {

using realtime::DataObject;
using realtime::EventType;

constexpr int kMessages = 40;
// The table is a short stage of the scenario, and the watched match a long one.
constexpr int kLooksPerWordAtTheTable = 6;
constexpr int kLooksPerWordOfTheWatcher = 40;

class FriendTable : public Company {
protected:
    FriendTable()
        : Company([](standin::Account& account) {
              account.level = 5;
              account.name = "Sara";
              account.coin = 20'000;
              account.endOfSubscription = 2'000'000'000;
          }) {
        _nima.Connected().SignUpAndPlay("Nima's phone");
        _ava.Connected().SignUpAndPlay("Ava's phone");
        Server().GetAccounts().At(_nima.id).name = "Nima";
        Server().GetAccounts().At(_ava.id).name = "Ava";
        Server().GetAccounts().At(_nima.id).coin = 20'000;
        AddLane(_nimaLane, "the friend", true);
        AddLane(_avaLane, "the watcher", true);
        pumps.push_back([this] {
            _nima.client.ProcessEvents();
            _ava.client.ProcessEvents();
            ComeBack(_nima);
            ComeBack(_ava);
            HearNima();
            HearAva();
            // The server closes a finished table soon, and the end may come between two looks.
            if (!_truth) return;
            if (const auto table = Server().GetMatches().TableOf(Id())) _truth = table;
        });
        Server().GetChat().observer = [this](int, standin::PlayerId sender, const std::string& text, bool) {
            if (sender == Id()) ++_heard[text];
        };
        onQuit = [this] { LetWhatIsOnItsWayGo(); };
        _player.habits.closesScoreTable = dice.Chance(0.5);
        _swaps = dice.Between(0, 3);
        _kicks = dice.Between(0, 2);
        fmt::print(stderr, "[0.00] {} swaps and {} kicks before the start\n", _swaps, _kicks);
    }

    ~FriendTable() override { Server().GetChat().observer = nullptr; }

    bool Move() {
        if (TablePlayer::IsMatchOver()) return false;
        const std::string scene = Scenes().ActiveName();
        if (const int table = Statics->FriendRoom ? Statics->FriendRoom->id : 0; table != _chatTable) {
            LetWhatIsOnItsWayGo();
            _chatTable = table;
        }
        Note(fmt::format("{}, {}, at table {}, the friend at seat {}", AreFriends() ? "friends" : "not friends", scene,
                         Statics->FriendRoom ? Statics->FriendRoom->id : 0, Statics->FriendRoom ? NimasSeat() : 0));
        // A match that ended while the player was away is not found when they come back to it.
        if (CustomSceneManager::IsShowingMainDialog()) return TryTap("notFoundToMenu") || true;
        if (scene == SceneNames::Loading) return true;
        if (scene != SceneNames::GamePlay && _truth) {
            // Out of the match midway: the server plays the seat, and the player waits for it to end, then hosts
            // another, so that a match is seen to its end (and the next table follows one that a quit left).
            const auto table = Server().GetMatches().TableOf(Id());
            if (!table || table->phase == standin::Phase::Over) {
                fmt::print(stderr, "[{:.2f}] ended a friends' match away from it\n", Time::Real().count());
                _truth.reset();
                _watched = false;
                return true;
            }
            _truth = table;
            if (scene != SceneNames::MainMenu || CustomSceneManager::GetDialogStackCount() > 0) PressBack();
            return true;
        }
        if (!AreFriends()) {
            Befriend(scene);
        } else if (scene == SceneNames::GamePlay) {
            Play();
        } else if (scene == SceneNames::MainMenu) {
            CustomSceneManager::GetDialogStackCount() > 0 ? PressBack() : void(TryTap("friendTables"));
        } else if (scene == SceneNames::FriendGame) {
            AtTables();
        } else {
            PressBack();
        }
        return true;
    }

    // The end dialog shows the server's last totals, and the watcher was let in.
    void ExpectTheEndAsTheServerSays() {
        ASSERT_TRUE(_truth) << "the match never started";
        ASSERT_TRUE(TablePlayer::IsMatchOver());
        RunUntil([this] { return IsShown("endDialog"); }, 60s);
        fmt::print(stderr, "[{:.2f}] ended a friends' match in the end dialog\n", Time::Real().count());
        ASSERT_EQ(_truth->phase, standin::Phase::Over);
        const auto seat = std::ranges::find(_truth->players, Id()) - _truth->players.begin();
        ExpectSameResult(*this, *_truth, static_cast<standin::Seat>(seat));
        EXPECT_TRUE(_watched) << "the watcher never saw the table";
    }

    void ExpectEachMessageOnce() {
        for (const std::string& text : _sent) {
            if (_heard[text] == 0 && _mayBeLost.contains(text)) {
                fmt::print(stderr, "\"{}\" was on its way as the player quit or the table ended, and is lost\n", text);
                continue;
            }
            EXPECT_EQ(_heard[text], 1) << text;
        }
        fmt::print(stderr, "{} messages said, {} of them the player's\n", _said, _sent.size());
    }

    void ExpectFriendsAsTheServer() {
        OpenFriendTables();
        const auto& listed = FriendGame::Instance()->TableList().Items();
        std::set<int> ids;
        for (const auto& row : listed)
            EXPECT_TRUE(ids.insert(row.TableID).second) << "table " << row.TableID << " twice";
        EXPECT_EQ(BuddyListAPI::Instance()->GetListItemCount(BuddyListType::MyBuddies), std::ssize(Account().buddies));
    }

private:
    // Each change of the scenario's stage, for the log of the seed.
    void Note(std::string stage) {
        if (stage == _stage) return;
        fmt::print(stderr, "[{:.2f}] {}\n", Time::Real().count(), stage);
        _stage = std::move(stage);
    }

    bool AreFriends() { return std::ranges::count(Account().buddies, _nima.id) > 0; }

    // The friend asks again while no request is waiting, as a lost one leaves none.
    void Befriend(const std::string& scene) {
        const auto& pending = Account().buddyRequests;
        if (!std::ranges::count(pending, _nima.id) && _nima.client.IsConnected() && Network().Now() > _askAgainAt) {
            _askAgainAt = Network().Now() + 10s;
            _nima.client.SendExtension("BuddyServerRequest",
                                       {{"cmd", "addBuddyRequest"}, {"targetBuddyPlayerID", Id()}});
            return;
        }
        if (scene == SceneNames::MainMenu) {
            CustomSceneManager::GetDialogStackCount() > 0 ? PressBack() : void(TryTap("friends"));
            return;
        }
        if (scene != SceneNames::FriendList) return PressBack();
        TryTap("requestTab");
        const VirtualList list = Find("tempBuddyList");
        for (int index = list.Window().first; index <= list.Window().last; ++index) {
            const Ref<Node> row = list.BoundRow(index);
            if (row && TryTap(row->Find("accept"))) return;
        }
    }

    void AtTables() {
        for (const char* dialog : {"alarmDialog/ok", "alreadyJoinDialog/stay"}) {
            if (TryTap(dialog)) return;
        }
        const int seat = Statics->FriendRoom ? NimasSeat() : 0;
        if (Statics->FriendRoom && Talk(seat)) return;
        if (TryTap("closeChat")) return;
        if (!Statics->FriendRoom) {
            IsShown("createPanel") ? void(Reach("create")) : void(TryTap("createTab"));
            return;
        }
        if (IsShown("inviteDialog")) {
            if (seat > 0) return void(TryTap("inviteDialog/close"));
            const VirtualList list = Find("inviteBuddyList");
            for (int index = list.Window().first; index <= list.Window().last; ++index) {
                const Ref<Node> row = list.BoundRow(index);
                if (row && TryTap(row->Find("invite"))) return;
            }
            return;
        }
        if (seat == 0) return void(TryTap(fmt::format("Player{}/invite", dice.Between(2, 4))));
        if (_swaps > 0 && TryTap(fmt::format("Player{}/swap", seat))) return void(--_swaps);
        if (_kicks > 0 && TryTap(fmt::format("Player{}/kick", seat))) return void(--_kicks);
        if (_swaps == 0 && _kicks == 0) TryTap("start");
    }

    // Now and then a word at the table, from the player or from the friend sitting there.
    bool Talk(int seat) {
        if (!_aboutToSpeak) {
            if (_said >= kMessages || !dice.OneIn(kLooksPerWordAtTheTable)) return false;
            if (seat > 0 && dice.OneIn(3)) {
                _nima.client.SendExtension("chatController", {{"command", "sendChat"},
                                                              {"message", Saying("nima", ++_said)},
                                                              {"roomId", Statics->FriendRoom->id}});
                return true;
            }
            _aboutToSpeak = true;
        }
        if (!IsShown("chatPanel")) return _aboutToSpeak = TryTap("openChat");
        _aboutToSpeak = false;
        TryTap("privateChatButton");
        if (!CanTouch("privateChat/input") || !CanTouch("privateChat/send")) return false;
        const std::string text = Saying("sara", ++_said);
        Type("privateChat/input", text);
        // Typing takes a moment, in which the table may start under the panel.
        if (!TryTap("privateChat/send")) return true;
        // Taken, the input is emptied; held back by the cool-down, it keeps the text.
        if (TextOf("privateChat/input").empty()) _sent.push_back(text);
        return true;
    }

    void LetWhatIsOnItsWayGo() {
        for (const std::string& text : _sent) {
            if (_heard[text] == 0) _mayBeLost.insert(text);
        }
    }

    void Play() {
        FollowTheServer();
        if (!_player.Act()) {
            for (const char* closer : {"leaveDialog/stay", "menu/outside", "chat/close", "tutorialPanel/close"}) {
                if (TryTap(closer)) return;
            }
        }
    }

    void FollowTheServer() {
        const std::optional<standin::TableState> truth = Server().GetMatches().TableOf(Id());
        if (!truth) return;
        _truth = truth;
        if (_watchedRoom != truth->roomId && _ava.client.IsConnected()) {
            _ava.client.SendExtension("SpectatorGamePlayRequestHandler",
                                      {{"cmd", "JoinSpectatorRoom"}, {"roomId", truth->roomId}});
            _watchedRoom = truth->roomId;
        }
        if (Server().GetMatches().TableAt(truth->roomId)) _watched |= _watchedRoom == truth->roomId;
        if (_avaChatRoom != 0 && _said < kMessages && dice.OneIn(kLooksPerWordOfTheWatcher)) {
            _ava.client.SendExtension(
                "chatController",
                {{"command", "sendChat"}, {"message", Saying("ava", ++_said)}, {"roomId", _avaChatRoom}});
        }
    }

    // The watchers' room, whose chat the watcher talks in.
    void HearAva() {
        for (const realtime::Event& event : _ava.events) {
            if (event.type != EventType::ExtensionResponse || event.cmd != "SpectatorGamePlayResponseHandler") continue;
            if (event.params.GetString("cmd") == "joined") _avaChatRoom = event.params.GetInt("spectatorRoomId");
        }
        _ava.events.clear();
    }

    // A phone whose session the server has dropped connects and logs in again.
    void ComeBack(standin::Peer& peer) {
        for (const realtime::Event& event : peer.events) {
            if (event.type != EventType::Connection || !event.success) continue;
            peer.LogIn(peer.account);
            // A new session watches nothing.
            if (&peer == &_ava) _watchedRoom = _avaChatRoom = 0;
        }
        if (Server().IsOnline(peer.id) || Network().Now() < _comeBackAt[peer.id]) return;
        _comeBackAt[peer.id] = Network().Now() + 10s;
        if (!peer.client.IsConnected()) peer.client.Connect({.host = "127.0.0.1", .port = Server().Port()});
    }

    // The friend answers each invitation by chance, and joins the table of one that they accept.
    void HearNima() {
        for (auto event = _nima.events.begin(); event != _nima.events.end(); event = _nima.events.erase(event)) {
            if (event->type != EventType::ExtensionResponse || event->cmd != "BuddyServerRequest") continue;
            if (event->params.GetString("cmd") != "InviteFriendToFriendGame") continue;
            const DataObject table = event->params.GetObject("friend_match_dto");
            const bool accepts = dice.OneIn(2);
            _nima.client.SendExtension(
                "BuddyServerRequest",
                {{"cmd", accepts ? "AcceptFriendGameInvite" : "DeclineFriendGameInvite"}, {"managerId", Id()}});
            if (!accepts) continue;
            _nima.client.SendExtension("friendMatch", {{"command", "joinRoom"},
                                                       {"roomId", table.GetInt("room_id")},
                                                       {"playerIndex", event->params.GetInt("playerIndex")}});
        }
    }

    // Where the friend sits at the player's table, 2 to 4; 0 if not there.
    int NimasSeat() {
        const standin::Room* room = Server().GetRooms().Find(Statics->FriendRoom->id);
        if (!room || !room->variables.Contains("joined_players")) return 0;
        const DataObject seats = DataObject::FromJson(room->variables.GetString("joined_players"));
        for (int seat = 2; seat <= 4; ++seat) {
            const std::string name = fmt::format("Player{}", seat);
            if (seats.Contains(name) && seats.GetObject(name).GetInt("i") == _nima.id) return seat;
        }
        return 0;
    }

    void OpenFriendTables() {
        RunUntil([this] { return Scenes().ActiveName() == SceneNames::FriendGame || TryTap("friendTables"); }, 60s);
        WaitForScene(SceneNames::FriendGame);
        RunFor(3s);
    }

    platform::MemoryNetwork _nimaLane = Network().Lane(), _avaLane = Network().Lane();
    standin::Peer _nima{_nimaLane, Server().Port(), [this] {
                            Step();
                            _nima.client.ProcessEvents();
                        }};
    standin::Peer _ava{_avaLane, Server().Port(), [this] {
                           Step();
                           _ava.client.ProcessEvents();
                       }};
    TablePlayer _player{*this};
    std::optional<standin::TableState> _truth;  // the last seen, which the server does not keep for long
    int _swaps = 0, _kicks = 0, _watchedRoom = 0, _avaChatRoom = 0;
    int _said = 0, _chatTable = 0;
    bool _aboutToSpeak = false;         // the chat opened for it
    std::vector<std::string> _sent;     // the player's, at the table
    std::map<std::string, int> _heard;  // how often the server took each of the player's
    std::set<std::string> _mayBeLost;   // not yet taken as the player quit or the table ended
    bool _watched = false;
    std::string _stage;
    Seconds _askAgainAt{};
    std::map<standin::PlayerId, Seconds> _comeBackAt;
};

TEST_P(FriendTable, TheMatchAmongFriendsEndsAsTheServerSays) {
    Live([this] { return Move(); });
    if (HasFailure()) return;
    ExpectTheEndAsTheServerSays();
    Settle();
    ExpectNothingLeftOver();
    ExpectWalletAsTheAccount();
    ExpectEachMessageOnce();
    ExpectFriendsAsTheServer();
}

INSTANTIATE_TEST_SUITE_P(, FriendTable, testing::ValuesIn(SeedsOf(Scenario::FriendTable, {9, 19, 3494, 6679, 13539})),
                         testing::PrintToStringParamName());
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(FriendTable);

}  // namespace
}  // namespace korvel::soak
