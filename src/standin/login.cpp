/*
 * Decides who gets in and builds what a client is told on the way. A connection to the coordinator
 * zone is let in without an account and can ask "$getServer" where the game is. A login to the
 * game zone goes through JudgeLogin, which checks the name, then the password, then the script's
 * bans, and hands back the room variables and login data of an accepted player. The login handler
 * set up by ServeLogin then brings the account up to date and sends its full state. The account is
 * the shared state: login data may change and save it, and the player data reads it.
 */
#include "standin/login.h"

#include <charconv>

#include "platform/log.h"
#include "standin/offers.h"
#include "standin/payments.h"
#include "standin/players.h"
#include "standin/rankings.h"
#include "standin/secrets.h"
#include "standin/tournaments.h"

namespace korvel::standin {
namespace {

// These travel as LoginVerdict's errorCode. With kBanned the error text is JSON from BanText,
// while the other two carry a plain sentence.
constexpr std::int16_t kNoSuchZone = 1;
constexpr std::int16_t kWrongNameOrPassword = 2;
constexpr std::int16_t kBanned = 200;
constexpr int kAccountBan = 2;

// Builds the error text of a refused login. Both languages go in, so the caller need not know the
// client's.
std::string BanText(PlayerId player, const Ban& ban) {
    // The messages are turned into JSON text of their own and put as a string into the outer
    // object, so a reader must parse twice: first the whole text, then "Message" inside
    // "ReasonData".
    const DataObject messages{{"Messages", DataArray{DataObject{{"Language", "fa"}, {"Message", ban.reasonFa}},
                                                     DataObject{{"Language", "en"}, {"Message", ban.reasonEn}}}}};
    // An end of 0 means a ban without end: "IsForever" is then true and "ExpirationTime" is 0, so
    // the time means nothing without the flag.
    return DataObject{{"PlayerId", player},
                      {"BanType", kAccountBan},
                      {"ReasonData", DataObject{{"Message", messages.ToJson()}, {"IsForever", ban.until == 0}}},
                      {"ExpirationTime", ban.until}}
        .ToJson();
}

// Starts from the catalogue's login data and adds what depends on the moment, the account and the
// client's own parameters. It may mark the terms as accepted and save the accounts, so call it
// only for a login that has passed its checks.
DataObject LoginDataOf(Server& server, Account& account, const DataObject& params) {
    // One reading of the clock serves the server time and the resets, so the countdowns that a
    // client derives from them agree.
    const std::int64_t now = server.UnixMilliseconds();
    DataObject data = server.GetCatalogue().loginData;
    data.Merge({{"chatPlatform", server.GetOptions().chatOverSocket ? "node" : "game"},
                {"chatSocketIp", "127.0.0.1"},
                {"chatSocketPort", server.ChatPort()},
                {"serverTimeMilSec", now},
                {"nextDailyLeaderBoardUpdate", Rankings::NextDailyReset(now)},
                {"nextWeeklyLeaderBoardUpdate", Rankings::NextWeeklyReset(now)},
                {"nextVipLeaderBoardUpdate", Rankings::NextWeeklyReset(now)},
                {"lastTournamentData", server.GetTournaments().LoginData()},
                {"baseUrl", server.GetPayments().PageBaseFor(account.id)}});
    // The key is put in only for an account that has rated; it is not sent as false from here.
    if (account.isRated) data.Put("PlayerIsRated", true);
    // Whatever is not exactly "en", a missing language included, gets Persian.
    const char* language = params.GetString("clientLanguage") == "en" ? "en" : "fa";
    // A client calls itself new until its player has accepted the terms. The account keeps the acceptance, so that a
    // device that learns of the account later, or a client that has lost its note, is not asked again.
    if (params.Contains("isNewUser") && params.GetInt("isNewUser") == 0 && !account.acceptedTerms) {
        // Saved at once and only on the first acceptance, as the condition above is false from
        // then on.
        account.acceptedTerms = true;
        server.GetAccounts().Save();
    }
    // A client that calls itself new gets the terms at each login until the account holds an
    // acceptance. Being shown them changes nothing here; the acceptance comes with a later login
    // that sends 0.
    if (params.GetInt("isNewUser") == 1 && !account.acceptedTerms) {
        const auto terms = DataObject::FromJson(ReadDataFile("terms.json"));
        data.Put("isUserAgreementActive", true);
        data.Put("userAgreement", terms.GetObject(language));
    }
    const auto news = DataObject::FromJson(ReadDataFile("announcement.json", server.WebAddress()));
    DataObject announcement = news.GetObject("announcement");
    // The client sends the id of an announcement as "annId", and the same one is not sent back to
    // it. With a minLevel of 5 and an id of 3, a level 5 player who sends 2 gets it, and one who
    // sends 3 does not.
    if (account.level >= news.GetInt("minLevel") && params.GetInt("annId") != announcement.GetInt("id")) {
        data.Put("announcement", announcement.Merge(news.GetObject(language)));
    }
    server.GetSpecialOffers().AddToLoginData(data, account, language);
    return data;
}

// Every player owns what costs nothing.
DataArray FreeItems(Server& server, std::string_view list, std::string_view idKey, std::string_view ownedKey) {
    DataArray owned;
    for (const auto& element : server.GetCatalogue().loginData.GetArray(list)) {
        const DataObject& item = element.AsObject();
        // The catalogue and the player's list name the same number differently: for avatars, a
        // free item with enumId 7 becomes {"avatarId": 7}.
        if (item.GetInt("price") == 0) owned.push_back(DataObject().Put(ownedKey, item.GetInt(idKey)));
    }
    return owned;
}

// Free packs come first, then the account's own. The two parts are simply joined, so an id found
// in both is listed twice. Message packs are known by "id" in the catalogue, card packs and
// avatars by "enumId".
DataArray MessagePacksOf(Server& server, const Account& account) {
    DataArray owned = FreeItems(server, "messagePacksData", "id", "messagePackId");
    for (int id : account.messagePacks) owned.push_back(DataObject{{"messagePackId", id}});
    return owned;
}

DataArray CardPacksOf(Server& server, const Account& account) {
    DataArray owned = FreeItems(server, "cardPacksData", "enumId", "cardPackId");
    for (int id : account.cardPacks) owned.push_back(DataObject{{"cardPackId", id}});
    return owned;
}

DataArray AvatarsOf(Server& server, const Account& account) {
    DataArray owned = FreeItems(server, "avatarsData", "enumId", "avatarId");
    for (int code : account.avatars) owned.push_back(DataObject{{"avatarId", code}});
    return owned;
}

// Unlike the other lists, this one takes nothing from the catalogue, and it keeps packs whose end
// has passed: the end goes along for the client to compare.
DataArray EmojiPacksOf(const Account& account) {
    DataArray owned;
    for (const auto& [id, end] : account.emojiPackEnds)
        owned.push_back(DataObject{{"emojiPackId", id}, {"endOfTime", end}});
    return owned;
}

// The end of a chat block that still runs, or 0.
double ChatBlockOf(const Server& server, const Account& account) {
    // The comparison is strict, so a block that ends at this very second already counts as over.
    return account.chatBlockEnd > static_cast<double>(server.UnixTime()) ? account.chatBlockEnd : 0;
}

DataObject ServerChoice(Server& server, const DataObject& settings, const std::string& language) {
    const Script& script = server.GetScript();
    // The number of the enum value is both the status sent and the key of its message: status 2
    // takes the text under "2" in "statusMessages".
    const int status = static_cast<int>(script.versionStatus);
    const DataObject& message = settings.GetObject("statusMessages").GetObject(std::to_string(status));
    return {{"status", status},
            {"server", DataObject{{"ip", "127.0.0.1"}, {"port", server.Port()}}},
            {"statusMsg", message.GetString(language == "en" ? "en" : "fa")},
            {"extraUrl", server.WebAddress() + "/store"},
            {"targetZoneName", kGameZone},
            {"UserRegion", script.region}};
}

}  // namespace

void ServeLogin(Server& server) {
    // The settings are read once, when the route is set up, and live in the handler.
    const auto getServer = [&server,
                            settings = DataObject::FromJson(ReadDataFile("server.json"))](const Request& request) {
        // A pass given in the options replaces the one in the settings.
        const std::string pass = server.GetOptions().pass.value_or(settings.GetString("pass"));
        if (!SecretsEqual(request.params.GetString("pass"), pass)) {
            Log::Warning("Stand-in: a client's pass is not this server's");
            // A wrong pass ends the connection in place of a reply, so the client never learns the
            // game server's address from this request.
            return server.GetSessions().DisconnectUser(request.userId, realtime::DisconnectReason::Unknown,
                                                       "wrong pass");
        }
        request.Reply(ServerChoice(server, settings, request.params.GetString("clientLanguage")));
    };
    server.On("$getServer", getServer, Server::Zones::Both);
    // Accepted in either zone and deliberately left without an answer or an effect.
    server.On("noneFunctionalRequest", [](const Request&) {}, Server::Zones::Both);
    server.OnLogin([&server](PlayerId player) {
        Account& account = server.GetAccounts().At(player);
        // The rankings are refreshed and the invite reward is settled before the player data is
        // built, since that data carries the scores and the wallet. Built earlier, it would show
        // the account as it was before both.
        server.GetRankings().Refresh(account);
        const DataObject reward = PayInviteReward(server, account);
        server.Send(player, "JoinZoneReceiveData", {{"playerData", PlayerDataOf(server, account).Merge(reward)}});
    });
    server.On("getPlayerCoin", [&server](const Request& request) {
        request.Reply(WalletOf(server, server.GetAccounts().At(request.player)));
    });
}

LoginVerdict JudgeLogin(Server& server, const DataObject& frame) {
    const std::string& zone = frame.GetString("zone");
    // An empty verdict lets the client in with no player attached, which is enough to ask for a
    // server.
    if (zone == kCoordinatorZone) return {};
    if (zone != kGameZone) return {.errorCode = kNoSuchZone, .errorText = "no such zone"};

    const std::string& name = frame.GetString("userName");
    PlayerId id = 0;
    std::from_chars(name.data(), name.data() + name.size(), id);
    // Only the plain decimal form of an id passes. "007" and "7x" both parse as 7 but differ from
    // "7", and an empty or overflowing name leaves id at 0, which does not match its text either.
    Account* account = name == std::to_string(id) ? server.GetAccounts().Find(id) : nullptr;
    // An unknown name and a wrong password get the same answer, so the reply does not tell which
    // accounts exist.
    if (!account || !Accounts::CheckPassword(*account, frame.GetObject("params").GetString("password"))) {
        return {.errorCode = kWrongNameOrPassword, .errorText = "wrong name or password"};
    }

    // Bans come after the password, so the reasons are told only to someone who can log in to that
    // account. A ban whose end has passed may stay in the script; it no longer counts.
    const auto& bans = server.GetScript().bans;
    if (const auto ban = bans.find(id);
        ban != bans.end() && (ban->second.until == 0 || ban->second.until > server.UnixTime())) {
        return {.errorCode = kBanned, .errorText = BanText(id, ban->second)};
    }
    return {.player = id,
            .variables = UserVariablesOf(server, *account),
            .data = LoginDataOf(server, *account, frame.GetObject("params"))};
}

// The win rate is multiplied before it is divided, so that whole-number division does not lose it:
// 7 wins in 10 matches give 700 / 10 = 70. With no matches it is 0, which avoids dividing by zero.
DataObject PlayerDataOf(Server& server, const Account& account) {
    DataObject data{{"id", account.id},
                    {"name", account.name},
                    {"score", account.score},
                    {"dailyScore", account.dailyScore},
                    {"weeklyScore", account.weeklyScore},
                    {"vipScore", account.standings.vip.points},
                    {"level", account.level},
                    {"xp", account.xp},
                    {"avatarCode", account.avatarCode},
                    {"cardPackCode", account.cardPackCode},
                    {"changeNameCount", account.changeNameCount},
                    {"matchCount", account.matchCount},
                    {"winRate", account.matchCount > 0 ? 100 * account.winCount / account.matchCount : 0},
                    {"blockTime", ChatBlockOf(server, account)},
                    {"invitePrefix", InvitePrefixOf(account)},
                    {"isInvited", account.isInvited ? 1 : 0},
                    {"dailyRewardStartTime", account.dailyRewardTime},
                    {"playerAvatars", AvatarsOf(server, account)},
                    {"playerCardPacks", CardPacksOf(server, account)},
                    {"playerEmojiePacks", EmojiPacksOf(account)},
                    {"playerMessagePacks", MessagePacksOf(server, account)}};
    // The wallet keys come from the function that answers "getPlayerCoin", so both messages agree.
    data.Merge(WalletOf(server, account));
    return data;
}

// A booster that has run out is sent as type 0, but its end time still goes out unchanged. Here
// isVip is a number, 1 or 0.
DataObject WalletOf(const Server& server, const Account& account) {
    return {{"coin", account.coin},
            {"ticket", account.ticket},
            {"isVip", server.IsVip(account) ? 1 : 0},
            {"startOfSubscription", account.startOfSubscription},
            {"endOfSubscription", account.endOfSubscription},
            {"xpBoosterType", account.xpBoosterEnd > server.UnixTime() ? account.xpBoosterType : 0},
            {"xpBoosterTime", account.xpBoosterEnd}};
}

// Here isVip is a boolean, not the number that WalletOf sends. The values are those of the moment
// of the call.
DataObject UserVariablesOf(const Server& server, const Account& account) {
    return {{"id", account.id},
            {"name", account.name},
            {"level", account.level},
            {"avatar", account.avatarCode},
            {"isVip", server.IsVip(account)}};
}

}  // namespace korvel::standin
