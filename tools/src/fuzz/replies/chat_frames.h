// The chat server's notices as frames of the kind that the game server sends, so that one mutator spoils both: each
// sealed "get_data" event of the chat socket, opened, is the frame {"t": "chat", "data": its notice}.
#pragma once

#include <functional>

#include "realtime/data_object.h"
#include "support/game.h"

namespace korvel::fuzz {

// Gives `tamper` every frame of both servers, the chat's as above. False withholds it.
void TapBoth(Game& game, std::function<bool(realtime::DataObject& frame)> tamper);

// On the connection of the server that sends its kind.
void Forge(Game& game, const realtime::DataObject& frame);

}  // namespace korvel::fuzz
