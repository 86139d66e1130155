// The special offers: one in the login data of a player who has played, one pushed after every few matches that a
// player finishes, and the on-demand offers of the situations that a screen names. All come from data/offers.json,
// their pictures from the HTTP side.
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "realtime/data_object.h"
#include "standin/accounts.h"

namespace korvel::standin {

class Server;

class SpecialOffers {
public:
    explicit SpecialOffers(Server& server);

    // Also remembers the language of the player's texts.
    void AddToLoginData(realtime::DataObject& data, const Account& account, std::string_view language);
    void MatchFinished(PlayerId player);

    // "login" (none: no offer at login), "pushed" (in turn), "onDemand" (by call situation) and "everyNMatches" (0:
    // none pushed). Tests may change it.
    realtime::DataObject& Data() { return _data; }

private:
    // As the client reads it: the link as JSON text, the texts of the player's language, and the end that the player's
    // account keeps for it; one that has passed, or none yet, is counted from now.
    realtime::DataObject Render(const realtime::DataObject& offer, PlayerId player);
    std::string_view LanguageOf(PlayerId player) const;

    Server& _server;
    realtime::DataObject _data;
    std::map<PlayerId, int> _finished;
    std::map<PlayerId, std::string> _languages;
    std::size_t _nextPushed = 0;
};

}  // namespace korvel::standin
