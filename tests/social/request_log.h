// What the client has asked of the stand-in, by command, for the tests of the social screens.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "support/game.h"

namespace korvel {

class RequestLog {
public:
    explicit RequestLog(Game& game) {
        game.Server().GetScript().observer = [this](const standin::Message& message) {
            if (message.direction == standin::Direction::ToServer) _requests[message.command].push_back(message.params);
        };
    }

    std::vector<realtime::DataObject>& operator[](const std::string& command) { return _requests[command]; }

private:
    std::map<std::string, std::vector<realtime::DataObject>> _requests;
};

}  // namespace korvel
