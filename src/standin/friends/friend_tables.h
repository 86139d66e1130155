// Friend tables: rooms of the lobby group that a VIP creates with rules of its own, fills with friends and others, and
// starts as a match of the friends' league with bots in the empty seats.
//
// A table's number is its room's id, so the two numbers that the client keeps apart are equal here. People sit in the
// room as well as in a seat; residents sit only in a seat, which "joined_players" tells. The room goes once it is
// empty, and the table once its match has also ended, since a resident plays on in it.
#pragma once

#include <array>
#include <list>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "realtime/data_object.h"
#include "standin/accounts.h"
#include "standin/timers.h"

namespace korvel::standin {

class Server;
struct Request;

inline constexpr char kFriendLobbyGroup[] = "friend_game_lobby";
inline constexpr char kMainFriendRoom[] = "MainFriendGame";

class FriendTables {
public:
    explicit FriendTables(Server& server);

    // The invitations of "BuddyServerRequest"; false for another of its commands.
    bool HandleInvitation(const Request& request, std::string_view cmd);

    // The game log id of the running match of a friend table at which the resident sits.
    std::optional<int> RunningMatchOf(PlayerId resident) const;

private:
    // By `PlayerType`: Player1, the host, to Player4.
    using Seats = std::array<PlayerId, 4>;

    // What "createRoom" chose, checked against the friend-table configuration.
    struct Rules {
        std::string gameMode;
        std::string shuffleMode;
        std::string speedMode;
        int targetScore = 0;
        int entranceFee = 0;
        int ticketEntrance = 0;
        int minLevel = 1;
        bool isSilent = false;
        bool isPrivate = false;
    };

    struct Table {
        int id = 0;
        Rules rules;
        Seats seats{};
        bool started = false;
        // The host has left, and the guests are to leave too.
        bool hostless = false;
        // The room of its match.
        int matchRoomId = 0;
    };

    using Handler = void (FriendTables::*)(const Request&, Table*);

    void OnRequest(const Request& request);
    void CreateRoom(const Request& request, Table*);
    void JoinRoom(const Request& request, Table* table);
    void GetRoomInfo(const Request& request, Table* table);
    void StartGame(const Request& request, Table* table);
    void KickUser(const Request& request, Table* table);
    void ChangePlayerTeam(const Request& request, Table* table);
    void JoinMainRoom(const Request& request, Table*);

    void Invite(const Request& request);
    void AnswerInvitation(const Request& request, bool accepted);
    void SeatResident(PlayerId host, PlayerId resident, int roomId, int offered);
    void TellHost(PlayerId host, PlayerId invited, bool accepted);

    // None when the rules are not among those offered.
    std::optional<Rules> ReadRules(const realtime::DataObject& params) const;
    // A refusal of the three that the table's fee and level give, if the account meets one.
    std::optional<realtime::DataObject> Refusal(const Rules& rules, const Account& account) const;
    // Open for joining and inviting.
    Table* FindOpen(int id);
    // The offered one when it is free, else the first free of Player2 to Player4.
    static std::optional<int> FreeSeat(const Table& table, int offered);
    // The game log id of the table's match while it runs.
    std::optional<int> MatchOf(const Table& table) const;
    bool IsBusy(PlayerId resident) const;
    bool IsFree(PlayerId player) const;
    realtime::DataObject Variables(const Table& table) const;
    void TellSeats(const Table& table);
    void TellLobby(std::string_view command, const realtime::DataObject& params);
    void LeaveOthers(PlayerId player, int keptId);
    void OnLeave(int roomId, PlayerId player);
    void Tidy();

    Server& _server;
    int _mainRoomId = 0;
    std::map<int, Table> _tables;
    // The table to which a host has invited someone, by host and invited player, until it is answered.
    std::map<std::pair<PlayerId, PlayerId>, int> _invitations;
    std::list<Timer> _residentAnswers;
    Timer _tidying;
};

}  // namespace korvel::standin
