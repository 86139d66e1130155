// Stretches of real play that between them make the stand-in send everything that the client takes.
#pragma once

#include <span>
#include <string_view>

#include "support/game.h"

namespace korvel::fuzz {

// Small on the screen and in its downloads, since making and storing pictures would take most of a trial's time.
class SmallGame : public Game {
public:
    SmallGame() : Game({.width = 270, .height = 480}) {}

private:
    platform::HttpResponse AnswerHttp(const platform::HttpRequest& request) override {
        const bool isPicture = request.url.starts_with(Server().WebAddress()) && request.url.ends_with(".png");
        return Game::AnswerHttp(isPicture ? platform::HttpRequest{.url = "/art/icons/close.png"} : request);
    }
};

struct Journey {
    std::string_view name;
    // Starts from a first launch. Throws when the game does not go along.
    void (*play)(Game& game);
};

std::span<const Journey> Journeys();

}  // namespace korvel::fuzz
