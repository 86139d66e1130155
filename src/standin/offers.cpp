/*
 * Picks special offers from a data file and sends them in the form that the client reads. Offers
 * go out on three occasions: with the login data, on request for a situation, and after every few
 * finished matches. All three pass through Render, which uses the language noted at login and an
 * end time kept in the player's account.
 */
#include "standin/offers.h"

#include "standin/server.h"

namespace korvel::standin {

SpecialOffers::SpecialOffers(Server& server)
    : _server(server), _data(DataObject::FromJson(ReadDataFile("offers.json", server.WebAddress()))) {
    server.On("getAnnouncementRequest", [this](const Request& request) {
        const int situation = request.params.GetInt("CallSituation");
        const std::string key = std::to_string(situation);
        const DataObject& onDemand = _data.GetObject("onDemand");
        // A situation without an offer is still answered, with an Id of -1.
        _server.Send(request.player, "getEventSpecialOffer",
                     onDemand.Contains(key) ? Render(onDemand.GetObject(key), request.player)
                                            : DataObject{{"Id", -1}, {"CallSituation", situation}});
    });
    server.OnLogout([this](PlayerId player) { _finished.erase(player); });
}

void SpecialOffers::AddToLoginData(DataObject& data, const Account& account, std::string_view language) {
    // Noted before the return below, so that a newcomer's later offers come in the right language
    // too.
    _languages[account.id] = std::string(language);
    // A newcomer learns the game first.
    if (account.matchCount == 0 || !_data.Contains("login")) return;
    data.Put("specialOffer", Render(_data.GetObject("login"), account.id));
}

void SpecialOffers::MatchFinished(PlayerId player) {
    const int every = _data.GetInt("everyNMatches");
    const DataArray& pushed = _data.GetArray("pushed");
    // With every = 3, the third and sixth matches since login bring an offer. The count stands
    // last, so it does not move while pushing is off.
    if (every <= 0 || pushed.empty() || ++_finished[player] % every != 0) return;
    // The position is shared by all players, and the remainder wraps it to the first offer after
    // the last.
    const DataObject& offer = pushed.at(_nextPushed++ % pushed.size()).AsObject();
    _server.Send(player, "getSpecialOffer", Render(offer, player));
}

std::string_view SpecialOffers::LanguageOf(PlayerId player) const {
    const auto found = _languages.find(player);
    return found == _languages.end() ? "fa" : std::string_view(found->second);
}

DataObject SpecialOffers::Render(const DataObject& offer, PlayerId player) {
    const std::string_view language = LanguageOf(player);
    DataObject rendered = offer;
    // Both language blocks leave the copy, then the texts of the chosen one are merged into its
    // top level.
    for (const char* key : {"fa", "en", "ExpiresIn"}) rendered.Remove(key);
    rendered.Merge(offer.GetObject(language));
    rendered.Put("LocaleCode", language);
    rendered.Put("ActionLink", offer.GetObject("ActionLink").ToJson());
    const std::int64_t expiresIn = offer.GetInt("ExpiresIn");
    std::int64_t end = 0;
    if (expiresIn > 0) {
        const std::int64_t now = _server.UnixMilliseconds();
        end = now + expiresIn * 1000;
        if (Account* account = _server.GetAccounts().Find(player)) {
            std::int64_t& kept = account->offerEnds[offer.GetInt("Id")];
            // A new Id starts at 0 and so counts as passed. With ExpiresIn 60, a first showing at
            // 1000000 ends at 1060000; one at 1030000 keeps that end, and one at 1060000 starts a
            // new minute.
            if (kept <= now) {
                kept = end;
                _server.GetAccounts().Save();
            }
            end = kept;
        }
    }
    rendered.Put("ExpirationTime", end);
    return rendered;
}

}  // namespace korvel::standin
