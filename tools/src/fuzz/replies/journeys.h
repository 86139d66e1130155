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

protected:
    // The support page's part: its back action, with nothing of the page's own to go back to, asks the game to leave.
    void StepBy(Seconds time) override {
        Game::StepBy(time);
        platform::RecordingWebView* page = Fakes().webViews.current;
        if (page != _page) {
            _page = page;
            _seen = 0;
        }
        for (; page && _seen < page->scripts.size(); ++_seen) {
            if (page->scripts[_seen] == "GoBack();") page->Post(R"({"key":"GoBack"})");
        }
    }

private:
    platform::RecordingWebView* _page = nullptr;
    std::size_t _seen = 0;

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
