#include "standin/friends/residents.h"

#include <limits>

namespace korvel::standin {
namespace {

struct Resident {
    PlayerId id;
    const char* name;
    int level;
    int avatarCode;
    bool isVip;
};

// Below every account's id, and named unlike the bots, whose names a search would otherwise find too.
constexpr Resident kResidents[] = {
    {500, "Golnar", 14, 5, false},
    {501, "Siavash", 27, 8, true},
    {502, "Nasrin", 41, 12, false},
};

// The record of a player who has reached these points in the beginners' league, which gives 20 for a win and takes 5
// for a loss, winning a little more often than not; and the coins of one of its level.
void GiveRecord(Account& account) {
    const int wins = (account.score + 15) / 16;
    const int losses = (20 * wins - account.score) / 5;
    account.counters.total = {.games = wins + losses, .wins = wins, .losses = losses};
    account.coin = 2000 + 150 * account.level;
}

}  // namespace

void EnsureResidents(Accounts& accounts) {
    bool changed = false;
    for (const Resident& resident : kResidents) {
        if (Account* kept = accounts.Find(resident.id)) {
            // Kept from before they had a record.
            if (kept->counters.total.games > 0) continue;
            GiveRecord(*kept);
            changed = true;
            continue;
        }
        GiveRecord(accounts.Insert({.id = resident.id,
                                    .name = resident.name,
                                    .shouldChangeName = false,
                                    .avatarCode = resident.avatarCode,
                                    .score = 60 * resident.level,
                                    .level = resident.level,
                                    .endOfSubscription = resident.isVip ? std::numeric_limits<int>::max() : 0,
                                    .isResident = true}));
        changed = true;
    }
    if (changed) accounts.Save();
}

}  // namespace korvel::standin
