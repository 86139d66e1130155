// What the server offers: leagues, speed modes, items and settings, read from the files in data/.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "realtime/data_object.h"
#include "standin/timers.h"

namespace korvel::standin {

// The members of a league that the server itself goes by.
struct League {
    int id = 0;
    int entry = 0;
    int prize = 0;
    int vipPrize = 0;
    int scoreWin = 0;
    // Not negative: what a loss takes away.
    int scoreLose = 0;
    int xpWin = 0;
    int xpLose = 0;
    int limitMatchCount = 0;
    int targetScore = 0;
    int specialGamePlayTicketCost = 0;
    bool isCompetitive = false;
    bool isSilent = false;
    std::string speedMode;
    // "Standard" or "Joker".
    std::string gameMode;
    // "Normal" or "Korvel".
    std::string shuffleMode;
    // What the end dialog's video is worth after a win and after a loss; 0 where it is not offered.
    std::array<int, 2> endGameVideoCoins{};
};

struct SpeedMode {
    std::string name;
    Seconds turn{};
    Seconds discard{};
    Seconds bid{};
    Seconds tarvo{};
};

// A file of data/, with `webAddress` in place of every "{web}".
std::string ReadDataFile(std::string_view name, std::string_view webAddress = {});

class Catalogue {
public:
    explicit Catalogue(std::string_view webAddress);

    const League* FindLeague(int id) const;
    // Throws when there is no such mode.
    const SpeedMode& GetSpeedMode(std::string_view name) const;

    // The part of the login data that is the same for everyone. Tests may change it before a login.
    realtime::DataObject loginData;

private:
    std::vector<League> _leagues;
    std::vector<SpeedMode> _speedModes;
};

}  // namespace korvel::standin
