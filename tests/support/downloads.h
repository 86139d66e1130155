// The fixture of what is downloaded and kept on disk: an engine that can restart, and a web that serves pictures.
#pragma once

#include <optional>

#include <gmock/gmock.h>

#include "platform/bitmap.h"
#include "support/bare_engine.h"
#include "support/temp_folder.h"

namespace korvel {

class Downloads : public testing::Test {
protected:
    Downloads() { Restart(); }

    void Restart() {
        engine.emplace(folder.Path());
        Http().responder = [this](const platform::HttpRequest&) { return answer; };
    }

    // Tests tell pictures apart by their width.
    static platform::HttpResponse Picture(int width) {
        return {.status = 200, .body = platform::EncodePng({width, 1, std::vector<std::uint8_t>(4 * width, 255)})};
    }

    platform::FakeHttp& Http() { return engine->Fakes().http; }
    std::string PathOf(std::string_view name) const { return platform::JoinPath(folder.Path(), name); }

    std::vector<std::string> Requested() {
        std::vector<std::string> urls;
        for (const auto& request : Http().requests) urls.push_back(request.url);
        return urls;
    }

    TempFolder folder;
    platform::HttpResponse answer = Picture(1);
    std::optional<BareEngine> engine;
};

}  // namespace korvel
