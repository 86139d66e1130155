// What the server books for a player who leaves a running match. It tells nobody, so the player's own profile takes
// the loss by the league's figures, which the server sends for this, and the menu shows what the server keeps.
#pragma once

namespace korvel {

struct LeagueItem;
struct PlayerProfile;

void BookLeftMatch(PlayerProfile& profile, const LeagueItem& league);

}  // namespace korvel
