/*
 * Checks that an unanswered return to the table ends in the lost dialog, and that a second try
 * succeeds.
 */
#include "flows/live_table.h"

namespace korvel {
namespace {

using TableRecovery = LiveTable;

TEST_F(TableRecovery, AWayBackToTheTableThatIsNotAnsweredCanBeTriedAgain) {
    SitDownToPractise(*this);
    PlayUntilOwnTurn();
    Inject({.command = "backToGame", .copies = 0});
    Server().Kick(id);
    WaitFor("kickedText");
    Tap("connectAgain");
    WaitFor("disconnectedText", 25s);

    Tap("connectAgain");
    WaitUntilGone("statusBackground", 5s);
    // As long as the first try was given, so a time-out it left behind would show.
    RunFor(25s);
    EXPECT_FALSE(IsShown("connectionLost"));
}

}  // namespace
}  // namespace korvel
