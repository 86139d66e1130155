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

}  // namespace

void EnsureResidents(Accounts& accounts) {
    bool added = false;
    for (const Resident& resident : kResidents) {
        if (accounts.Find(resident.id)) continue;
        accounts.Insert({.id = resident.id,
                         .name = resident.name,
                         .shouldChangeName = false,
                         .avatarCode = resident.avatarCode,
                         .score = 60 * resident.level,
                         .level = resident.level,
                         .endOfSubscription = resident.isVip ? std::numeric_limits<int>::max() : 0,
                         .isResident = true});
        added = true;
    }
    if (added) accounts.Save();
}

}  // namespace korvel::standin
