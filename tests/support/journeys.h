// Stretches of play that many tests begin with, all made of real taps.
#pragma once

#include "support/game.h"

namespace korvel {

// From a launch without an account to the main menu, where a newcomer can only tap "playOnline". Returns the new
// player's id.
int SignUp(Driver& game);

// The same for a named player with three matches behind them, to whom the whole menu is open, and whose welcome week
// of VIP is over, and who has rated the game. `edit` may change the account further before the launch that shows it.
int SignUpAsRegular(Game& game, const std::function<void(standin::Account&)>& edit = {});

// From the loading scene, with an account stored or just chosen, to the main menu. Accepts the terms if asked.
void FinishLoading(Driver& game);

// From a match that has just ended to the main menu.
void ReturnToMenu(Driver& game);

// From the main menu to a table that has just opened. support/table_player.h plays on from there.
void SitDownToPractise(Driver& game);
void SitDownInLeague(Driver& game, int leagueId);

// From the main menu, past its announcement if one shows, to the friend-table screen, settled.
void OpenFriendTables(Driver& game);

// From any scene after the login to a friend table of the stand-in's with the default rules, at which the player sits
// as its host alone. Creating one needs VIP and the fee.
void CreateFriendTable(Driver& game);

// From any scene after the login to the watched table of this room, such as `Server().GetMatches().OpenBotsTable()`.
// It ends when the table's data has come; the cards lie in their places about two seconds later.
void WatchTable(Game& game, int roomId);

}  // namespace korvel
