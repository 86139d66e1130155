// Stretches of real play that between them make the stand-in send everything that the client takes.
#pragma once

#include <span>
#include <string_view>

#include "support/game.h"

namespace korvel::fuzz {

struct Journey {
    std::string_view name;
    // Starts from a first launch. Throws when the game does not go along.
    void (*play)(Game& game);
};

std::span<const Journey> Journeys();

}  // namespace korvel::fuzz
