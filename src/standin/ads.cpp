/*
 * Pays out the rewards for watched videos and the daily claim, and tells the client which ad
 * platforms to use. ServeAds reads its two data files once, at registration, while the amounts and
 * limits are taken from the catalogue at each request. Coins are added to the account and saved
 * before the new balance is sent.
 */
#include "standin/ads.h"

#include "standin/catalogue.h"
#include "standin/server.h"

namespace korvel::standin {
namespace {

constexpr int kFreeCoin = 0, kSpecialGameplay = 1;

// The free-coin videos that a player may be rewarded for in one period; beyond them, a refusal.
void GiveAdReward(Server& server, const Request& request) {
    Account& account = server.GetAccounts().At(request.player);
    const DataObject& settings = server.GetCatalogue().loginData;
    const int type = request.params.GetInt("adRewardType");
    DataObject reply{{"adRewardType", type}};
    if (type == kSpecialGameplay) {
        // A flag, so a second video before it is used adds nothing. It is not among the stored
        // fields, hence no save.
        account.specialGameplayGranted = true;
        return request.Reply(reply);
    }
    if (type != kFreeCoin) return request.Reply(reply.Put("genericError", true));
    const double now = static_cast<double>(server.UnixTime());
    // videoPeriod is in hours: 4 makes 14400 seconds. A new period begins with the first video
    // claimed after that, not by the clock, and a start of 0 lets a player's first video open one.
    if (now >= account.videoPeriodStart + settings.GetInt("videoPeriod") * 3600.0) {
        account.videoPeriodStart = now;
        account.videoCount = 0;
    }
    // Tested after the reset, so a new period has its full allowance. With a limit of 5, the fifth
    // video finds a count of 4 and is paid; the sixth is refused.
    if (account.videoCount >= settings.GetInt("videoCountLimit")) return request.Reply(reply.Put("genericError", true));
    ++account.videoCount;
    const int added = settings.GetInt("videoReward");
    account.coin += added;
    server.GetAccounts().Save();
    request.Reply(reply.Merge({{"playerCoin", account.coin}, {"addedCoin", added}}));
}

// A claim that is not due tells only when the next one is; `interval` is in seconds.
void GiveDailyReward(Server& server, const Request& request, double interval) {
    Account& account = server.GetAccounts().At(request.player);
    const double now = static_cast<double>(server.UnixTime());
    // A new account's time is 0, so its first claim is due at once.
    if (account.dailyRewardTime > now) {
        return server.Send(request.player, "UpdateDailyReward", {{"dailyRewardTime", account.dailyRewardTime}});
    }
    const bool watched = request.params.GetBool("isAdWatched");
    account.coin += server.GetCatalogue().loginData.GetInt("dailyRewardCoin") * (watched ? 2 : 1);
    // Counted from this claim, not from when it fell due, so unclaimed rewards do not pile up.
    account.dailyRewardTime = now + interval;
    server.GetAccounts().Save();
    server.Send(request.player, "UpdateDailyReward",
                {{"dailyRewardTime", account.dailyRewardTime}, {"isAdWatched", watched}, {"coin", account.coin}});
}

// The coins come from the league's setting for the outcome of the player's last match, once; the client's own figure
// is not taken.
void GiveEndGameFreeCoinReward(Server& server, const Request& request) {
    Account& account = server.GetAccounts().At(request.player);
    // Reading the amount also empties it, so a repeated request is answered with a rewardCoin of 0
    // and the balance as it stands.
    const int reward = std::exchange(account.endGameVideoCoins, 0);
    account.coin += reward;
    if (reward > 0) server.GetAccounts().Save();
    server.Send(request.player, "receiveEndGameFreeCoinReward", {{"playerCoin", account.coin}, {"rewardCoin", reward}});
}

}  // namespace

void ServeAds(Server& server) {
    server.On("getAdPlatforms", [platforms = DataObject::FromJson(ReadDataFile("ads.json"))](const Request& request) {
        request.Reply(platforms);
    });
    server.On("giveAdReward", [&server](const Request& request) { GiveAdReward(server, request); });
    server.On("giveDailyReward",
              [&server, interval = DataObject::FromJson(ReadDataFile("server.json")).GetDouble("dailyRewardInterval")](
                  const Request& request) { GiveDailyReward(server, request, interval); });
    server.On("giveEndGameFreeCoinReward",
              [&server](const Request& request) { GiveEndGameFreeCoinReward(server, request); });
}

}  // namespace korvel::standin
