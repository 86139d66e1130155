/*
 * These tests follow an account from the coordinator, which checks the pass and signs players up,
 * to the login and the data that comes with it. Ask sends a request and returns its reply, while
 * refusals of a login or a connection are awaited as events. Restarts are played by putting a new
 * server on the same data folder, after which peers must connect anew. The last tests go through
 * the catalogue and the tutorials and check that what they refer to can be fetched.
 */
#include <QTemporaryDir>
#include <set>

#include "platform/assets.h"
#include "platform/files.h"
#include "standin/match/matches.h"
#include "standin/peer.h"

namespace korvel::standin {
namespace {

using enum EventType;
using realtime::Kind;
using testing::HasSubstr;
using testing::Not;

using LoginTest = ServerFixture;

TEST_F(LoginTest, TheCoordinatorChecksThePassAndTellsTheStatus) {
    server.emplace(network, Options{.pass = "sesame"});
    Peer& peer = Connect().EnterCoordinator();
    const DataObject request{{"pass", "sesame"}, {"clientLanguage", "en"}};
    const DataObject current = peer.Ask("$getServer", request);
    EXPECT_EQ(current.GetInt("status"), -3);
    EXPECT_EQ(current.GetObject("server").GetInt("port"), server->Port());

    // The script is changed on the running server, and the very next request is answered by it.
    server->GetScript().versionStatus = VersionStatus::Maintenance;
    EXPECT_THAT(peer.Ask("$getServer", request).GetString("statusMsg"), HasSubstr("maintenance"));

    peer.client.SendExtension("$getServer", {{"pass", "barley"}});
    // A wrong pass ends the connection and gets no reply. The replies before were taken out by
    // Ask, so the count is 0.
    EXPECT_EQ(peer.Await(ConnectionLost).errorMessage, "wrong pass");
    EXPECT_EQ(peer.Count(ExtensionResponse), 0);
}

TEST_F(LoginTest, AWrongPasswordAndABanAreRefused) {
    Peer& owner = NewPlayer();
    Peer& peer = Connect();
    // Reduces the message to its bare argument, which is the JSON text of the ban that is parsed
    // below.
    peer.client.SetErrorMessage(200, "{0}");
    server->BanPlayer(owner.id, {.reasonEn = "Cheating", .until = server->UnixTime() + 5});
    // A wrong password, an id with a letter after the number, an unknown id and an empty one get
    // the same code. The account 1000 is already banned, yet the code is the one for bad
    // credentials: the ban is told to those who have the password.
    for (const auto* id : {"1000", "1000x", "999", ""}) {
        peer.LogIn({{"id", id}, {"password", ""}});
        EXPECT_EQ(peer.Await(LoginError).errorCode, 2) << id;
    }

    peer.LogIn(owner.account);
    const DataObject ban = DataObject::FromJson(peer.Await(LoginError).errorMessage);
    EXPECT_EQ(ban.GetInt("PlayerId"), 1000);
    EXPECT_THAT(ban.GetObject("ReasonData").GetString("Message"), HasSubstr("Cheating"));

    // One second more than the ban lasts; it ends by itself.
    Run(6s);
    peer.LogIn(owner.account);
    EXPECT_EQ(peer.Await(Login).user->name, "1000");
}

TEST_F(LoginTest, AccountsSurviveARestartWithoutTheirPasswords) {
    const QTemporaryDir folder;
    const Options options{.dataFolder = folder.path().toStdString(), .passwordRounds = 1};
    const std::string file = options.dataFolder + "/accounts.json";
    server.emplace(network, options);
    Peer& kept = NewPlayer();
    // Written straight into the account, without a request. It must still be in the file by the
    // time the next server reads it.
    server->GetAccounts().At(kept.id).coin = 77;
    // Deletes the second account, 1001. The id of the request is null, so the account meant is the
    // one logged in.
    EXPECT_TRUE(NewPlayer().Ask("SocialAccount.DeleteAccount", {{"id", realtime::Value()}}).GetBool("success"));
    EXPECT_THAT(platform::ReadFile(file), Not(HasSubstr(kept.account.GetString("password"))));

    server.emplace(network, options);
    Peer& again = Connect();
    again.LogIn(kept.account);
    EXPECT_EQ(again.Ask("getPlayerCoin").GetInt("coin"), 77);
    EXPECT_EQ(server->GetAccounts().Find(1001), nullptr);
    // The counter of ids is stored too: 1001 is gone but isn't given out again.
    EXPECT_EQ(NewPlayer().id, 1002);

    platform::WriteFile(file, "{\"nextId\": 10");
    // A file cut off in the middle stops the start. Beginning with no accounts instead would lead
    // to the old ones being overwritten.
    EXPECT_THROW(server.emplace(network, options), platform::FileError);
}

// The tables do not survive a restart of the server, so neither does what was paid to sit at them.
TEST_F(LoginTest, AMatchThatTheServerLosesCostsNothing) {
    const QTemporaryDir folder;
    const Options options{.dataFolder = folder.path().toStdString(), .passwordRounds = 1};
    server.emplace(network, options);
    // A copy of the credentials, as they are used with several servers and peers below.
    const DataObject credentials = NewPlayer().account;
    const PlayerId id = peers.back().id;
    const auto wallet = [&] {
        const Account& account = server->GetAccounts().At(id);
        return std::pair(account.coin, account.ticket);
    };
    // Sitting down costs 100 coins and, with the special play asked for, one ticket.
    const auto before = wallet(), paid = std::pair(before.first - 100, before.second - 1);
    // Connects a new peer each time, since the server may have been replaced. The return type is
    // spelled out because the lambda would otherwise return a copy of the peer.
    const auto sitDown = [&]() -> Peer& {
        Peer& peer = Connect();
        peer.LogIn(credentials);
        peer.Await(Login);
        peer.client.SendExtension("joinFindMatch", {{"league_id", 1}, {"EnableSpecialGamePlayWithTicket", true}});
        peer.Await(ExtensionResponse, "findMatch");
        EXPECT_EQ(wallet(), paid);
        return peer;
    };

    sitDown();
    server.emplace(network, options);
    // The new server gives back coins and ticket for the match that ended with the old one.
    EXPECT_EQ(wallet(), before);

    sitDown();
    // Closing the table from the server's side refunds it as well, without a restart.
    server->GetMatches().Close(server->GetMatches().TableOf(id)->roomId);
    EXPECT_EQ(wallet(), before);

    // A match that the player left is lost, and stays paid for.
    sitDown().client.SendExtension("leaveRoom");
    // Lets the server handle the leaving before it is replaced; otherwise the match would count as
    // lost by the server and be refunded.
    Run(1s);
    server.emplace(network, options);
    EXPECT_EQ(wallet(), paid);
}

TEST_F(LoginTest, ADeviceRecoversOnlyItsOwnAccounts) {
    // With one account per device, the second sign-up is answered with the overflow flag.
    server->GetScript().maxAccountsPerDevice = 1;
    Peer& peer = Connect().EnterCoordinator();
    const DataObject first = peer.Ask("SignUp", {{"DeviceId", "phone"}});
    EXPECT_TRUE(peer.Ask("SignUp", {{"DeviceId", "phone"}}).GetBool("isAccountsCountOverflow"));
    const DataArray listed = peer.Ask("RequestAccount", {{"id", "phone"}}).GetArray("accounts");
    ASSERT_EQ(listed.size(), 1u);
    EXPECT_FALSE(listed[0].AsObject().Contains("password"));

    const auto recover = [&](realtime::Value device) {
        return peer.Ask("AccountRecoveryService.ByDeviceId", {{"id", 1000}, {"device_id", device}});
    };
    // Another device, an empty one and a value that isn't text are refused alike, with an empty
    // id.
    for (const auto& other : DataArray{"stolen", "", 5}) EXPECT_EQ(recover(other).GetString("id"), "");
    const DataObject recovered = recover("phone");
    const Account& account = server->GetAccounts().At(1000);
    EXPECT_TRUE(Accounts::CheckPassword(account, recovered.GetString("password")));
    // A recovery hands out a password without voiding the earlier one at once.
    EXPECT_TRUE(Accounts::CheckPassword(account, first.GetString("password"))) << "another device may hold it";
    // The number of valid passwords is limited, though: after five recoveries in all, the first
    // has been pushed out.
    for (int more = 0; more < 4; ++more) recover("phone");
    EXPECT_FALSE(Accounts::CheckPassword(account, first.GetString("password")));
}

TEST_F(LoginTest, ASignInBelongsToOneAccount) {
    Peer& guest = Connect().EnterCoordinator();
    const DataObject signUp{{"DeviceId", "phone"}, {"SocialId", "g"}, {"SocialType", 0}};
    const auto recovered = [&](const char* command, const char* id) {
        return guest.Ask(command, {{"social_id", id}}).GetString("id");
    };
    EXPECT_EQ(guest.Ask("SignUpWithSocialID", signUp).GetString("id"), "1000");
    // The same sign-in can't open a second account, and the refusal is an empty id.
    EXPECT_EQ(guest.Ask("SignUpWithSocialID", signUp).GetString("id"), "");
    // The id "g" belongs to the kind it was signed up with and isn't found under Apple. An empty
    // id must match nothing, or it would find accounts that have no sign-in.
    EXPECT_EQ(recovered("AccountRecoveryService.ByAppleStore", "g"), "");
    EXPECT_EQ(recovered("AccountRecoveryService.ByAppleStore", ""), "");
    // The guest has reached the coordinator but isn't logged in, so there is no account to link or
    // delete.
    for (const auto* command : {"SocialAccount.LinkAccountByGoogleId", "SocialAccount.DeleteAccount"}) {
        EXPECT_FALSE(guest.Ask(command, {{"id", "g"}}).GetBool("success"));
    }

    // Linking takes the sign-in away from account 1000: from here on, both ways of looking it up
    // lead to 1001.
    EXPECT_TRUE(NewPlayer().Ask("SocialAccount.LinkAccountByGoogleId", {{"id", "g"}}).GetBool("success"));
    EXPECT_EQ(guest.Ask("SocialAccount.GetAccountByGoogleId", {{"id", "g"}}).GetString("id"), "1001");
    EXPECT_EQ(recovered("AccountRecoveryService.ByGooglePlay", "g"), "1001");
}

TEST_F(LoginTest, TheLoginDataHasTheKindsThatJsonLacks) {
    const Peer& peer = NewPlayer();
    const DataObject& data = peer.loginData;
    // JSON has one kind of number and no typed arrays, so data that was merely converted from it
    // would arrive with other kinds.
    EXPECT_EQ(data.Get("chatCoolDown").GetKind(), Kind::Float);
    EXPECT_EQ(data.Get("vipLeaderboardReward").GetKind(), Kind::IntArray);
    EXPECT_EQ(data.Get("pingMonitorSettingsJson").GetKind(), Kind::String);
    // Allows for 100 milliseconds between sending and checking.
    EXPECT_NEAR(data.GetLong("serverTimeMilSec"), server->UnixMilliseconds(), 100);
    EXPECT_EQ(peer.playerData.Get("dailyRewardStartTime").GetKind(), Kind::Double);
    EXPECT_EQ(peer.playerData.GetArray("playerCardPacks"),
              (DataArray{DataObject{{"cardPackId", 0}}, DataObject{{"cardPackId", 2}}}));
}

TEST_F(LoginTest, EveryLeagueCanBePlayedAndShown) {
    // Game modes and shuffle modes go into one set, as it only matters that each value occurs in
    // some competitive league.
    std::set<std::string> competitiveModes;
    for (const auto& element : NewPlayer().loginData.GetArray("leaguesData")) {
        const League* league = server->GetCatalogue().FindLeague(element.AsObject().GetInt("id"));
        EXPECT_GT(server->GetCatalogue().GetSpeedMode(league->speedMode).turn, 0s);
        if (league->isCompetitive) competitiveModes.insert({league->gameMode, league->shuffleMode});

        const DataObject config = DataObject::FromJson(element.AsObject().GetString("config"));
        for (const std::string language : {"fa", "en"}) {
            for (const auto& [name, value] : config.GetObject(language + "_image")) {
                const DataObject& image = value.AsObject();
                // A picture is either a URL, which the server must answer with a PNG, or a key of
                // a bundled drawing, which may exist once for all languages or once per language.
                const std::string art = "assets/art/" + image.GetString("LocalKey");
                EXPECT_TRUE(image.GetString("Source") == "URL"
                                ? server->Http(image.GetString("NativeURL")).body.starts_with("\x89PNG")
                                : platform::AssetExists(art + ".svg") ||
                                      platform::AssetExists(art + "-" + language + ".svg"))
                    << value.ToJson();
            }
        }
    }
    EXPECT_THAT(competitiveModes, testing::UnorderedElementsAre("Standard", "Joker", "Normal", "Korvel"));
}

TEST_F(LoginTest, TutorialsComeInBothLanguagesWithTheirPictures) {
    Peer& peer = NewPlayer();
    const auto ask = [&](const char* cmd, const char* type, const char* language) {
        return peer.Ask("TutorialDataRequest", {{"cmd", cmd}, {"tutorialType", type}, {"clientLanguage", language}});
    };
    EXPECT_GT(std::stoi(ask("GetVersion", "", "en").GetString("value_TextOnly")), 0);
    EXPECT_THAT(ask("GetData", "TextOnly", "en").GetString("value"), HasSubstr("hakem"));
    // A language that isn't known, here one shaped like a path, gets the Persian text.
    EXPECT_THAT(ask("GetData", "TextOnly", "../server").GetString("value"), HasSubstr("حاکم"));

    // The value is a bare array, while FromJson gives an object, so it is wrapped under a key
    // first.
    const auto pages = DataObject::FromJson("{\"all\":" + ask("GetData", "TextImage", "").GetString("value") + "}");
    EXPECT_FALSE(pages.GetArray("all").empty());
    for (const auto& page : pages.GetArray("all")) {
        EXPECT_EQ(server->Http(page.AsObject().GetString("imageURL")).status, 200) << page.ToJson();
    }
    // Paths that climb out of a folder are not found, plain or percent-encoded, even where they
    // lead back into it; nor is a picture without a name.
    for (const auto* path : {"/art/../art/leagues/1.png", "/art/%2e%2e/art/leagues/1.png", "/art/.png", "/none"}) {
        EXPECT_EQ(server->Http(path).status, 404) << path;
    }
}

}  // namespace
}  // namespace korvel::standin
