/*
 * Works out from the clock alone which tournament is on, and ranks accounts by the points they
 * gained in it. Current derives the tournament from the start time and the list of kinds, so no
 * schedule is stored. ScoreOf asks Current, lets Open record each account's score once per
 * tournament, and returns the gain since then. TopPlayers builds its ranking on ScoreOf.
 */
#include "standin/tournaments.h"

#include <algorithm>

#include "standin/catalogue.h"
#include "standin/server.h"

namespace korvel::standin {
namespace {

// In milliseconds, like the server's clock. It is 64 bits wide because 597 hours or more would
// overflow a 32-bit int.
constexpr std::int64_t kHour = 60 * 60 * 1000;
constexpr std::size_t kListed = 50;

}  // namespace

Tournaments::Tournaments(Server& server) : _server(server), _start(server.UnixMilliseconds()) {
    const auto file = DataObject::FromJson(ReadDataFile("tournaments.json"));
    for (const auto& element : file.GetArray("tournaments")) {
        const DataObject& kind = element.AsObject();
        const realtime::IntArray rewards = kind.GetIntArray("rewards");
        _kinds.push_back({.id = kind.GetInt("id"),
                          .nameFa = kind.GetString("nameFa"),
                          .nameEn = kind.GetString("nameEn"),
                          .rewards = {rewards.begin(), rewards.end()},
                          .length = kind.GetInt("lengthHours") * kHour,
                          .gap = kind.GetInt("gapHours") * kHour,
                          .rulesVersion = kind.GetInt("rulesVersion")});
    }
}

void Tournaments::StartAt(std::int64_t unixMilliseconds) {
    _start = unixMilliseconds;
    // Makes the next Open take new baselines, even if the new schedule yields the same tournament
    // id.
    _openId = 0;
}

// The schedule repeats the list for ever; each round of it numbers its tournaments anew.
Tournament Tournaments::Current() const {
    std::int64_t cycle = 0;
    for (const Kind& kind : _kinds) cycle += kind.length + kind.gap;
    const std::int64_t now = _server.UnixMilliseconds();
    // With two kinds of 2 hours, each followed by a gap of 1, a cycle is 6 hours. Ten hours after
    // the start, round is 1 and begins at hour 6; the first kind ended at 8, so the second is
    // current, from 9 to 11. An empty list has a cycle of 0, which must not be divided by, and
    // before the start the round is 0.
    const std::int64_t round = cycle > 0 && now > _start ? (now - _start) / cycle : 0;
    std::int64_t start = _start + round * cycle;
    for (const Kind& kind : _kinds) {
        if (now < start + kind.length || &kind == &_kinds.back()) {
            const std::string web = _server.WebAddress();
            // Kind 3 in round 2 has id 203. Ids stay distinct between rounds as long as those in
            // the file lie between 1 and 99.
            return {.id = static_cast<int>(round) * 100 + kind.id,
                    .nameFa = kind.nameFa,
                    .nameEn = kind.nameEn,
                    .rewards = kind.rewards,
                    .startTime = start,
                    .endTime = start + kind.length,
                    .rulesFa = web + "/art/competition/rules_fa.png",
                    .rulesEn = web + "/art/competition/rules_en.png",
                    .rulesVersion = kind.rulesVersion,
                    .updateInterval = 10,
                    .tillEndUpdate = 15};
        }
        start += kind.length + kind.gap;
    }
    return {};
}

DataObject Tournaments::LoginData() const {
    const Tournament tournament = Current();
    realtime::IntArray rewards(tournament.rewards.begin(), tournament.rewards.end());
    return {{"competitionId", tournament.id},           {"competitionName", tournament.nameFa},
            {"competitionNameEn", tournament.nameEn},   {"rewards", rewards},
            {"startTime", tournament.startTime},        {"endTime", tournament.endTime},
            {"picRulesUrl", tournament.rulesFa},        {"picRulesUrlEn", tournament.rulesEn},
            {"ruleVersion", tournament.rulesVersion},   {"updateInterval", tournament.updateInterval},
            {"tillEndUpdate", tournament.tillEndUpdate}};
}

void Tournaments::Open(const Tournament& tournament) {
    const std::int64_t now = _server.UnixMilliseconds();
    // Does nothing if the baselines are already this tournament's, or if it has not begun.
    if (tournament.id == _openId || now < tournament.startTime) return;
    _openId = tournament.id;
    _baseline.clear();
    for (const Account* account : _server.GetAccounts().All()) _baseline[account->id] = account->score;
}

int Tournaments::ScoreOf(const Account& account) {
    const Tournament tournament = Current();
    Open(tournament);
    // True while the tournament is still to come, as Open has then left the id alone.
    if (_openId != tournament.id) return 0;
    // An account first seen in the window counts from then.
    const auto [baseline, _] = _baseline.try_emplace(account.id, account.score);
    // With a baseline of 500, a score of 530 counts as 30, and one of 480 as 0 rather than -20.
    return std::max(0, account.score - baseline->second);
}

// Accounts without a gain are left out, so a player with none gets rank 0 and score 0.
DataObject Tournaments::TopPlayers(PlayerId player) {
    struct Standing {
        const Account* account;
        int score;
    };
    std::vector<Standing> standings;
    for (const Account* account : _server.GetAccounts().All()) {
        if (const int score = ScoreOf(*account); score > 0) standings.push_back({account, score});
    }
    // Of equal scores, the older account comes first.
    std::ranges::sort(standings, [](const Standing& a, const Standing& b) {
        return a.score != b.score ? a.score > b.score : a.account->id < b.account->id;
    });
    realtime::DataArray rows;
    std::int64_t rank = 0;
    int own = 0;
    for (std::size_t i = 0; i < standings.size(); ++i) {
        const Account& account = *standings[i].account;
        // Comes before the limit on rows, so a player in place 73 still learns rank and score
        // without being listed.
        if (account.id == player) rank = static_cast<std::int64_t>(i) + 1, own = standings[i].score;
        if (i >= kListed) continue;
        rows.emplace_back(DataObject{{"id", account.id},
                                     {"name", account.name},
                                     {"level", account.level},
                                     {"avatarCode", account.avatarCode},
                                     {"isVip", _server.IsVip(account) ? 1 : 0},
                                     {"tournamentScore", standings[i].score}});
    }
    return {{"whichTab", kTab}, {"topPlayers", std::move(rows)}, {"score", own}, {"rank", rank}};
}

}  // namespace korvel::standin
