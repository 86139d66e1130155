// Spoils a frame of the server in ways that the wire format allows, so that it gets past the decoder to the game.
#pragma once

#include <string>

#include "dice.h"
#include "realtime/data_object.h"

namespace korvel::fuzz {

// "playCard", "findMatch/joinRoom", "private/sendGift", "login", "chat/get_other_user_chat". Empty for a frame that
// holds nothing for the game.
std::string KindOf(const realtime::DataObject& frame);

// Spoils a few values at any depth, also inside JSON texts, and says which. Added keys come from `donor`.
std::string Spoil(realtime::DataObject& frame, const realtime::DataObject& donor, Dice& dice);

}  // namespace korvel::fuzz
