// Chat with another player on the other side: on the friend-table screen, in the public room and at the table that
// the player hosts, or among the watchers of a bots' table that the player watches from that screen's watch tab; over
// the chat socket, or over the game server. The seed chooses both. The socket is cut and refused beside the faults of
// each player's network, and the player quits and comes back. Once the faults are over, each of the player's messages
// has reached its room once (one still on its way when the player quit, or when the client started anew from its
// loading scene, may be lost, as on a phone: nothing keeps an unsent chat message across starts; nor does a table's
// message outlive the login that sat there, nor a watched table's the player's stay at it; but none arrives twice),
// and each box that the screen shows holds no message twice, in the server's order (over the socket, the player's own
// message stands where it was sent: `MayComeFirst` says why). The socket and the game server keep histories of their
// own, so a box that has changed its way shows only what the way it took last has kept.
#include <fmt/core.h>

#include "core/scene_names.h"
#include "core/shell/custom_scene_manager.h"
#include "core/statics.h"
#include "soak/company.h"
#include "social/chat/chat_controller.h"
#include "social/chat/chat_drawer.h"
#include "social/friend_tables/friend_game.h"
#include "social/friend_tables/friend_game_chat.h"
#include "social/lists/table_lists.h"
#include "standin/chat/chat.h"
#include "standin/peer.h"
#include "support/chat_peer.h"
#include "table/open_table.h"
#include "table/watched/spectator_game_manager.h"

namespace korvel::soak {
namespace {

// Fewer than the history that a room keeps, so that a box that loads it again shows them all.
constexpr int kMessages = 40;
constexpr int kLooksPerMessage = 25;

// Half the seeds talk at a watched table, half on the friend-table screen, each half over both ways alike.
bool WatchesATable(int seed) {
    return seed / 10 % 2 == 1;
}

// The seed that tools/soak names, if it plays these rooms; else the rows of the suite.
std::vector<int> SeedsOf(bool watches, std::vector<int> rows) {
    std::vector<int> seeds = SeedsOf(Scenario::Chat, std::move(rows));
    if (std::getenv("SOAK_SEED")) std::erase_if(seeds, [=](int seed) { return WatchesATable(seed) != watches; });
    return seeds;
}

class ChatRooms : public Company {
protected:
    explicit ChatRooms(bool watchesATable)
        : Company(
              [](standin::Account& account) {
                  account.level = 5;
                  account.name = "Sara";
                  account.coin = 20'000;
                  account.endOfSubscription = 2'000'000'000;
              },
              GetParam() / static_cast<int>(Scenario::Count) % 2 == 0),
          _watches(watchesATable) {
        Server().GetChat().observer = [this](int room, standin::PlayerId, const std::string& text, bool overSocket) {
            _truth[room].push_back(text);
            _byWay[{overSocket, room}].push_back(text);
        };
        _nima.Connected().SignUpAndPlay("the other phone");
        Server().GetAccounts().At(_nima.id).name = "Nima";
        if (Options().chatOverSocket) {
            _nimaChat.emplace(_chatLane, Server().ChatPort(), _nima.id, "Nima");
            _nimaChat->Connect();
        }
        AddLane(_nimaLane, "the other player");
        AddLane(_chatLane, "the other player's chat");
        pumps.push_back([this] {
            _nima.client.ProcessEvents();
            if (_nimaChat) _nimaChat->Pump();
        });
        ClientWeather().Add({"socket-cut", 0s, 0s, [this](Seconds) { Server().GetChat().CutSockets(); }});
        ClientWeather().Add({"socket-refused", 5s, 90s, [this](Seconds time) {
                                 Server().GetChat().RefuseSockets(true);
                                 _refusal = Server().After(time, [this] { Server().GetChat().RefuseSockets(false); });
                             }});
        onQuit = [this] { NoteWhatIsOnItsWay("the player quit", false); };
        // A new start from the loading scene builds every screen anew, as a quit does; it may come once the faults are
        // over, as the client finds its login gone.
        watches.push_back([this] {
            const bool isLoading = Scenes().ActiveName() == SceneNames::Loading;
            if (isLoading && !_wasLoading) NoteWhatIsOnItsWay("the client started anew", false);
            _wasLoading = isLoading;
        });
        // A watcher who has left the table is no longer in its room, which drops what comes after.
        watches.push_back([this] {
            const bool isWatching = Scenes().ActiveName() == SceneNames::SpectatorGamePlay;
            if (_wasWatching && !isWatching) NoteWhatIsOnItsWay("the player left the watched table", true);
            _wasWatching = isWatching;
        });
        // A new login sits at no table, and watches none.
        Server().OnLogout([this](standin::PlayerId player) {
            if (player == Id()) NoteWhatIsOnItsWay("the player's login ended", true);
        });
        fmt::print(stderr, "[0.00] chat over the {} {}\n", Options().chatOverSocket ? "socket" : "game server",
                   _watches ? "at a watched table" : "on the friend-table screen");
    }

    ~ChatRooms() override { Server().GetChat().observer = nullptr; }

    bool Move() {
        const std::string scene = Scenes().ActiveName();
        if (CustomSceneManager::IsShowingMainDialog()) {
            // A watched table whose match ended while the player was away is not found: its dialog leads to the menu.
            if (_watches) TryTap("notFoundToMenu");
            return true;
        }
        if (ClientWeather().IsOver()) return false;
        if (scene == SceneNames::MainMenu) {
            CustomSceneManager::GetDialogStackCount() > 0 ? PressBack() : void(TryTap("friendTables"));
        } else if (scene == SceneNames::FriendGame) {
            _watches ? ToAWatchedTable() : AtTables();
        } else if (scene == SceneNames::SpectatorGamePlay && _watches) {
            Watching();
        } else if (scene != SceneNames::Loading) {
            PressBack();
        }
        return true;
    }

    void ExpectEachMessageOnceInItsRoom() {
        for (const auto& [room, text] : _sent) {
            const auto count = std::ranges::count(_truth[room], text);
            if (const auto lost = _onItsWayWhenLost.find(text); count == 0 && lost != _onItsWayWhenLost.end()) {
                fmt::print(stderr, "\"{}\" was on its way when {}, and is lost\n", text, lost->second);
                continue;
            }
            EXPECT_EQ(count, 1) << text << " in room " << room;
        }
    }

    // No message twice, and in the server's order.
    void ExpectBoxesInTheServersOrder() {
        if (_watches) return ExpectTheWatchersBoxInTheServersOrder();
        // A Back press of the faults may have left the main menu's exit question open.
        if (Scenes().ActiveName() != SceneNames::FriendGame) GoHome();
        RunUntil([this] { return Scenes().ActiveName() == SceneNames::FriendGame || TryTap("friendTables"); }, 60s);
        WaitForScene(SceneNames::FriendGame);
        FriendGameChat& chat = FriendGame::Instance()->Chat();
        // What a socket that gave up may have lost waits for the socket to come back, which the box tries now and then.
        // A table's box waits in vain when the login that sat there has ended: the checks below tell.
        const auto awaits = [&] { return chat.PublicBox().AwaitsTheSocket() || chat.TableBox().AwaitsTheSocket(); };
        for (const Seconds end = Network().Now() + 90s; awaits() && Network().Now() < end;) RunFor(0.5s);
        RunUntil([&] { return chat.PublicBox().IsJoined() && !chat.PublicBox().IsWaitingForHistory(); }, 60s);
        RunFor(3s);
        ExpectInOrder(TextsOf(chat.PublicBox()), 0, "the public room");
        if (Statics->FriendRoom && chat.TableBox().IsJoined()) {
            RunUntil([&] { return !chat.TableBox().IsWaitingForHistory(); }, 60s);
            ExpectInOrder(TextsOf(chat.TableBox()), Statics->FriendRoom->id, "the table's room");
        }
        fmt::print(stderr,
                   "[{:.2f}] {} messages said, {} in the public room; the player's public box holds {}, and {} wait\n",
                   Time::Real().count(), _said, _truth[0].size(), chat.PublicBox().Messages().All().size(),
                   chat.PublicBox().PendingCount() + chat.TableBox().PendingCount());
    }

    void Play() {
        Live([this] { return Move(); });
        if (HasFailure()) return;
        Calm();
        ExpectBoxesInTheServersOrder();
        ExpectEachMessageOnceInItsRoom();
        ExpectWalletAsTheAccount();
    }

private:
    // Each way's messages in its own order: the socket and the game server keep a room each.
    // The box of the table that the player still watches, as it stands; else of one that the player watches anew.
    void ExpectTheWatchersBoxInTheServersOrder() {
        if (!IsWatching()) {
            GoHome();
            RunUntil([this] { return Scenes().ActiveName() == SceneNames::FriendGame || TryTap("friendTables"); }, 60s);
            WaitForScene(SceneNames::FriendGame);
            // The table's scene comes a while before the table is laid out. The server may end the chosen match
            // between the join and the table's load, and then the table is not found: its dialog leads to the menu,
            // from where the player chooses again.
            RunUntil(
                [this] {
                    if (TryTap("notFoundToMenu")) return false;
                    const std::string scene = Scenes().ActiveName();
                    if (scene == SceneNames::MainMenu) {
                        CustomSceneManager::GetDialogStackCount() > 0 ? PressBack() : void(TryTap("friendTables"));
                    } else if (scene == SceneNames::FriendGame) {
                        ToAWatchedTable();
                    }
                    return IsWatching();
                },
                120s);
        }
        const Ref<SpectatorChat> drawer = WatchersChat();
        ASSERT_TRUE(drawer) << "the watched table shows no chat";
        const ChatController& box = drawer->Box();
        for (const Seconds end = Network().Now() + 90s; box.AwaitsTheSocket() && Network().Now() < end;) RunFor(0.5s);
        // Over the game server the watched table's room is the one the player watches in, and no chat join answers.
        RunUntil([&] { return !box.IsWaitingForHistory(); }, 60s);
        RunFor(3s);
        const int room = Statics->_spectatorRoomId;
        ExpectInOrder(TextsOf(box), room, "the watched table's room");
        fmt::print(stderr,
                   "[{:.2f}] {} messages said, {} in the watched room; the player's box holds {}, and {} wait\n",
                   Time::Real().count(), _said, _truth[room].size(), box.Messages().All().size(), box.PendingCount());
    }

    void ExpectInOrder(const std::vector<std::string>& shown, int room, const char* name) {
        for (const bool overSocket : {false, true}) {
            const std::vector<std::string>& took = _byWay[{overSocket, room}];
            const auto fail = [&](const std::string& text, const char* how) {
                ADD_FAILURE() << name << ": \"" << text << "\" is shown " << how << "\n"
                              << testing::PrintToString(shown) << "\nthe server took\n"
                              << testing::PrintToString(took);
            };
            // Where each shown message stands in the server's order: a text's n-th showing is its n-th taking.
            std::vector<std::size_t> at;
            std::map<std::string, int> showings;
            for (const std::string& text : shown) {
                if (std::ranges::find(took, text) == took.end()) continue;
                auto place = took.begin();
                for (int n = showings[text]++; place != took.end(); ++place) {
                    if (*place == text && n-- == 0) break;
                }
                if (place == took.end()) return fail(text, "twice");
                at.push_back(place - took.begin());
            }
            for (std::size_t i = 0; i < at.size(); ++i) {
                for (std::size_t j = i + 1; j < at.size(); ++j) {
                    if (at[i] < at[j]) continue;
                    if (!MayComeFirst(took[at[i]], took[at[j]], overSocket)) return fail(took[at[i]], "out of order");
                    fmt::print(stderr,
                               "{}: \"{}\" is shown before \"{}\", which had not reached the box as it was sent\n",
                               name, took[at[i]], took[at[j]]);
                }
            }
        }
        for (const std::string& text : shown) {
            if (std::ranges::find(_truth[room], text) == _truth[room].end()) {
                ADD_FAILURE() << name << ": \"" << text << "\" is shown, and the server never took it";
            }
        }
    }

    // Over the socket the player's own message is shown as it is sent, after what the box shows then, and stays
    // there; what comes later is taken in as it comes. The chat server acknowledges nothing and echoes nobody's own
    // message, so only a history, which comes with a new connection or a join, tells where the server put it. Another
    // player's message that had not reached the box as the player's was sent can therefore come after it in the
    // player's box, though the server, and everyone else, has it before: the server took it while the player's was on
    // its way (a delay or a stall of the player's link), or before, while it was still on its way to the player (a
    // delay of either link). The box orders those by the times on them, and dates its own message by the client's
    // clock, which lags the server's by the login's way here, so either place is the box's to choose. Nothing else may
    // go out of the server's order.
    bool MayComeFirst(const std::string& mine, const std::string& other, bool overSocket) const {
        const auto shown = _shownAsSent.find(mine);
        return overSocket && shown != _shownAsSent.end() && !_shownAsSent.contains(other) &&
               !shown->second.contains(other);
    }

    // What the box shows before the player's message as it goes, or all of it while the message waits.
    static std::set<std::string> ShownBefore(const ChatController& box, const std::string& text) {
        std::set<std::string> shown;
        for (const std::string& held : TextsOf(box)) {
            if (held == text) break;
            shown.insert(held);
        }
        return shown;
    }

    static std::vector<std::string> TextsOf(const ChatController& box) {
        std::vector<std::string> texts;
        for (const ChatMessage& message : box.Messages().All()) texts.push_back(message.text);
        return texts;
    }

    void AtTables() {
        if (CustomSceneManager::GetDialogStackCount() > 0 && !IsShown("chatPanel")) {
            if (TryTap("alreadyJoinDialog/stay") || TryTap("alarmDialog/ok")) return;
        }
        if (!Statics->FriendRoom) {
            IsShown("createPanel") ? Reach("create") : TryTap("createTab");
            return;
        }
        const int table = Statics->FriendRoom->id;
        if (_nimaAt != table && _nima.client.IsConnected()) {
            _nima.client.SendExtension("friendMatch", {{"command", "joinRoom"}, {"roomId", NumberOf(table)}});
            _nimaAt = table;
        }
        // Fewer messages than a room's history keeps, spread over the faults.
        if (_said >= kMessages || !dice.OneIn(kLooksPerMessage)) return;
        if (dice.OneIn(3)) return Answer(dice.OneIn(2) ? table : 0);
        if (!IsShown("chatPanel")) return void(TryTap("openChat"));
        const bool atTable = dice.OneIn(2);
        TryTap(atTable ? "privateChatButton" : "publicChatButton");
        FriendGameChat& chat = FriendGame::Instance()->Chat();
        Say(atTable ? "privateChat" : "publicChat", atTable ? table : 0, atTable ? chat.TableBox() : chat.PublicBox());
    }

    // The first table of the watch tab that has room.
    void ToAWatchedTable() {
        if (CustomSceneManager::GetDialogStackCount() > 0 && TryTap("alarmDialog/ok")) return;
        const SpectatorListView& list = FriendGame::Instance()->WatchList();
        for (const SpectatorRoomDTO& table : list.Items()) {
            const Ref<SpectatorRow> row = table.RoomIsFull ? nullptr : list.RowShowing(std::to_string(table.RoomID));
            if (row && TryTap(row->Find("join"))) return;
        }
        TryTap("spectatorTab");
    }

    // The table laid out, and its match not over.
    bool IsWatching() {
        const auto& table = OpenTable->SpectatorGameManager;
        return Scenes().ActiveName() == SceneNames::SpectatorGamePlay && table && table->SpectatorDataIsLoaded() &&
               !IsShown("endDialog");
    }

    Ref<SpectatorChat> WatchersChat() {
        if (!IsShown("watchersChat")) return nullptr;
        return Find("watchersChat")->Children().front()->GetComponent<SpectatorChat>();
    }

    // The other player watches the same table, and either of them talks among its watchers now and then.
    void Watching() {
        if (IsShown("endDialog")) return void(TryTap("endDialog/mainMenu"));
        if (!IsWatching()) return;
        const int room = Statics->_spectatorRoomId;
        if (_nimaAt != room && _nima.client.IsConnected()) {
            _nima.client.SendExtension("SpectatorGamePlayRequestHandler",
                                       {{"cmd", "JoinSpectatorRoom"}, {"roomId", room}});
            _nimaAt = room;
        }
        if (_said >= kMessages || !dice.OneIn(kLooksPerMessage)) return;
        if (dice.OneIn(3)) return Answer(room);
        const Ref<SpectatorChat> drawer = WatchersChat();
        if (!drawer) return;
        if (!drawer->IsOpen()) return void(TryTap("watchersChat/toggle"));
        Say("watchersChat", room, drawer->Box());
    }

    // Types a message into the box and sends it, as the player does.
    void Say(const std::string& box, int room, const ChatController& shownIn) {
        if (!CanTouch(box + "/input") || !CanTouch(box + "/send")) return;
        const std::string text = Saying("sara", ++_said);
        Type(box + "/input", text);
        // Typing takes a moment, in which a waiting overlay may come over the button: then the text stays.
        if (!TryTap(box + "/send")) return;
        // Taken, the input is emptied; held back by the cool-down, it keeps the text.
        if (!TextOf(box + "/input").empty()) return;
        _sent.emplace_back(room, text);
        _shownAsSent.emplace(text, ShownBefore(shownIn, text));
    }

    // What no server has taken yet, when what holds it goes.
    void NoteWhatIsOnItsWay(const char* why, bool atTablesOnly) {
        for (const auto& [room, text] : _sent) {
            if ((room != 0 || !atTablesOnly) && std::ranges::count(_truth[room], text) == 0) {
                _onItsWayWhenLost.emplace(text, why);
            }
        }
    }

    // The number by which the table is found, which the other player joins by.
    int NumberOf(int roomId) {
        const standin::Room* room = Server().GetRooms().Find(roomId);
        return room ? room->variables.GetInt("room_id") : 0;
    }

    // The other player, in the public room (0) or in a table's room.
    void Answer(int room) {
        const std::string text = Saying("nima", ++_said);
        if (_nimaChat) {
            if (room == 0) return _nimaChat->Say(ChatPeer::kPublic, text);
            const standin::Room* found = Server().GetRooms().Find(room);
            if (!found || !found->variables.Contains("chatRoomName")) return;
            const std::string name = found->variables.GetString("chatRoomName");
            if (_nimaRooms.insert(name).second) _nimaChat->Join(name);
            return _nimaChat->Say(name, text);
        }
        realtime::DataObject request{{"command", "sendChat"}, {"message", text}};
        if (room != 0) request.Put("roomId", room);
        if (room == 0 && !_nimaInPublic) {
            _nima.client.SendExtension("chatController", {{"command", "joinRoom"}});
            _nimaInPublic = true;
        }
        _nima.client.SendExtension("chatController", std::move(request));
    }

    platform::MemoryNetwork _nimaLane = Network().Lane(), _chatLane = Network().Lane();
    standin::Peer _nima{_nimaLane, Server().Port(), [this] {
                            Step();
                            _nima.client.ProcessEvents();
                        }};
    std::optional<ChatPeer> _nimaChat;
    std::set<std::string> _nimaRooms;
    bool _nimaInPublic = false;
    int _nimaAt = 0, _said = 0;
    std::map<int, std::vector<std::string>> _truth;
    std::map<std::pair<bool, int>, std::vector<std::string>> _byWay;  // by the way, socket or not, and the room
    std::vector<std::pair<int, std::string>> _sent;                   // the player's, by room
    std::map<std::string, std::set<std::string>> _shownAsSent;        // and what the box showed as each went
    std::map<std::string, const char*> _onItsWayWhenLost;  // not yet taken when its box or login went, and why
    const bool _watches;
    bool _wasLoading = false, _wasWatching = false;
    standin::Timer _refusal;
};

class Chat : public ChatRooms {
protected:
    Chat() : ChatRooms(false) {}
};

class WatchedChat : public ChatRooms {
protected:
    WatchedChat() : ChatRooms(true) {}
};

TEST_P(Chat, EachBoxHoldsEveryMessageOnceInOrder) {
    Play();
}

TEST_P(WatchedChat, TheWatchersBoxHoldsEveryMessageOnceInOrder) {
    Play();
}

INSTANTIATE_TEST_SUITE_P(, Chat,
                         testing::ValuesIn(SeedsOf(false, {7, 11, 63, 87, 195, 913, 947, 2838, 3853, 7298, 12018, 34423,
                                                           53283, 172428})),
                         testing::PrintToStringParamName());
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(Chat);
INSTANTIATE_TEST_SUITE_P(, WatchedChat,
                         testing::ValuesIn(SeedsOf(true, {13, 18, 70053, 70613, 74773, 76673, 79253, 93213, 122213,
                                                          123853, 183698})),
                         testing::PrintToStringParamName());
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(WatchedChat);

}  // namespace
}  // namespace korvel::soak
