// The server's own players: three accounts that never log in, are always online, befriend whoever asks and take a
// seat when invited, where a bot plays for them.
#pragma once

#include "standin/accounts.h"
#include "standin/timers.h"

namespace korvel::standin {

// How long a resident seems to think before it answers.
inline constexpr Seconds kResidentPause = 3s;

// Adds those that the accounts lack, so that they keep their ids and friends across restarts.
void EnsureResidents(Accounts& accounts);

}  // namespace korvel::standin
