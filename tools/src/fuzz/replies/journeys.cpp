#include "journeys.h"

#include <fmt/format.h>

#include "core/data/competition_profile.h"
#include "core/data/others_data_manager.h"
#include "core/purchase/in_app_purchase.h"
#include "core/scene_names.h"
#include "core/shell/custom_scene_manager.h"
#include "core/statics.h"
#include "engine/application.h"
#include "engine/localization.h"
#include "engine/virtual_list.h"
#include "net/account/account_manager.h"
#include "net/network_manager.h"
#include "standin/catalogue.h"
#include "standin/chat/chat.h"
#include "standin/match/guest.h"
#include "standin/offers.h"
#include "standin/players.h"
#include "standin/rooms.h"
#include "standin/tournaments.h"
#include "support/chat_peer.h"
#include "support/deals.h"
#include "support/journeys.h"
#include "support/screen.h"
#include "support/table_player.h"
#include "table/live/game_manager.h"
#include "table/open_table.h"

namespace korvel::fuzz {
namespace {

using standin::Account;

// The id that the faked sign-in gives back. AccountSettings also puts it on another account, so
// that connecting meets an id already taken.
constexpr auto kSocialId = "g-4815162342";

// Taps the controls in order. Each gets up to 15 s of game time to become touchable, so callers
// need no waits of their own between pages.
void Choose(Game& game, std::initializer_list<std::string_view> controls) {
    for (const std::string_view control : controls) {
        // A player scrolls to a control that lies further down a page.
        game.RunUntil(
            [&] {
                // Done afresh at each check, since the control may not exist yet when the wait
                // begins.
                if (const QQuickItem* shown = screen::FindShown(control)) screen::ScrollIntoView(*shown);
                return game.CanTouch(control);
            },
            15s);
        game.Tap(control);
        // Lets the tap take effect before the next name is looked up. With a name given twice, as
        // "nextPage" in Newcomer, the second tap could otherwise land on the page being left.
        game.RunFor(0.6s);
    }
}

// The answer is laid ready beforehand, so call this before the tap that opens the sign-in.
void LetSignInSucceed(Game& game) {
    game.Fakes().socialSignIn.result = platform::SignInResult::Succeeded;
    game.Fakes().socialSignIn.id = kSocialId;
}

// Makes the account on the server alone; the device knows nothing of it until StoreRegular saves
// its credentials. The result is the server's record, and Menu keeps one while it creates another,
// so records have to stay in place as accounts are added.
Account& CreateRegular(Game& game) {
    Account& account = game.Server().GetAccounts().Create();
    // Keeps the first name's dialog away; Menu turns the flag on again to meet it.
    account.shouldChangeName = false;
    account.matchCount = 4;
    account.coin = 5000;
    account.ticket = 5;
    account.isRated = true;  // the question about the game has a journey of its own
    return account;
}

// Spares the sign-up and a second launch.
Account& StoreRegular(Game& game) {
    Account& account = CreateRegular(game);
    // The password is one that the server has just issued for this account. Call this before
    // FinishLoading, so that the client finds the pair when it logs in.
    AccountManager::SaveSignupData(
        {.id = std::to_string(account.id), .password = game.Server().GetAccounts().IssuePassword(account)});
    return account;
}

// A second person, who plays from the wire alone.
class Neighbour : public standin::Guest {
public:
    // Starts the pumping at once, so the guest's events are handled whenever game time runs. The
    // chat is still empty then, and Pump passes over it.
    explicit Neighbour(Game& game) : Guest(game.Network(), game.Server()), _game(game), _server(game.Server()) {
        Pump();
    }

    // On the chat socket too, beside the client's tap.
    ChatPeer& Talk() {
        // Signs on under the account's own id and name. A second call destroys the earlier peer,
        // and with it what the earlier returned reference points to.
        chat.emplace(_game.Network(), _server.ChatPort(), account.id, account.name);
        chat->Connect();
        // The peer becomes ready through Pump, whose timer goes on firing during this wait.
        _game.RunUntil([this] { return chat->IsReady(); }, 15s);
        return *chat;
    }

    // Sends one message by two routes: privately to one player, and as a request that carries it
    // to those who watch. The room's name comes from the last findMatch reply, so the neighbour
    // must have found a table first.
    void Say(const Account& to, std::string_view kind, DataObject record) {
        record.Put("roomName", Last("findMatch").Get("roomName"));
        client.SendPrivateMessage(kind, _server.UserIdOf(to.id), record);
        // The kind travels beside the private message but inside this record, so it is put in only
        // now, after the private one has gone.
        client.SendExtension("SpectatorGamePlayRequestHandler",
                             {{"cmd", "SendMainGamePlayMessage"}, {"data", record.Put("message", kind)}});
    }

    // Both callers let the neighbour search and wait for a table first, as Say needs the findMatch
    // reply.
    void Chat(const Account& to) {
        Say(to, "sendMessage", {{"messageId", 1}, {"playerTypeId", seat}});
        Say(to, "sendEmoji", {{"emojiIndex", 3}, {"playerTypeId", seat}});
        Say(to, "sendGift", {{"giftId", 4}, {"packId", 1}, {"senderPlayerId", seat}, {"receiverPlayerId", 3}});
    }

    // Empty until Talk is called.
    std::optional<ChatPeer> chat;

private:
    // Handles what has arrived and books itself again 0.1 s later. The callback holds this, so a
    // Neighbour has to stay where it was made.
    void Pump() {
        client.ProcessEvents();
        if (chat) chat->Pump();
        _pump = _server.After(0.1s, [this] { Pump(); });
    }

    Game& _game;
    standin::Server& _server;
    // Declared last and so destroyed first, while the chat and the client that its callback uses
    // still exist.
    standin::Timer _pump;
};

// --- Loading

void Newcomer(Game& game) {
    // No account is stored here, so the journey goes through the sign-up and on into the tutorial.
    SignUp(game);
    Choose(game, {"playOnline", "startTutorial", "nextPage", "nextPage"});
}

void RecoveryByDevice(Game& game) {
    // No credentials are saved on the device, so the account can be reached through its device id
    // alone.
    CreateRegular(game).deviceId = "phone";
    Choose(game, {"showDeviceAccounts", "previousAccount"});
    FinishLoading(game);
}

template <platform::Os os>
void SocialAccount(Game& game) {
    // Set before the restart, since the first launch has already happened with the earlier
    // platform. The platform also decides which login button is tapped below.
    game.Options().platform = os;
    game.Restart();
    LetSignInSucceed(game);
    Choose(game, {os == platform::Os::IOS ? "loginByApple" : "loginByGoogle"});
    FinishLoading(game);
}

// The ban holds through all four launches while the version's status changes. FinishLoading is not
// used, as a refused client does not reach the menu; each launch just runs for 4 s.
void Refusals(Game& game) {
    using enum standin::VersionStatus;
    standin::Script& script = game.Server().GetScript();
    // The reason in Persian and in English, then the end of the ban, 3600 seconds ahead by the
    // server's clock.
    script.bans[StoreRegular(game).id] = {"تقلب", "Cheating", game.Server().UnixTime() + 3600};
    for (const auto status : {Current, SoftUpdate, HardUpdate, Maintenance}) {
        script.versionStatus = status;
        game.Restart();
        game.RunFor(4s);
    }
}

// --- Paying

void Buy(const std::string& productId) {
    // Goes straight to the purchase system, with no button of the shop, so it works from the menu.
    // The type is derived from the product's id.
    const auto type = ShopUtility::GetPurchaseTypeByProductId(productId);
    IInAppPurchaseSystem::Instance()->Purchase({productId, static_cast<int>(type)});
}

// At the store, through the bank gateway's page with its answer, and a purchase that the next start completes.
void Purchases(Game& game) {
    StoreRegular(game);
    FinishLoading(game);
    for (const char* product : {"coins_1000", "tickets_5", "sub_vip_week", "xp1"}) {
        Buy(product);
        game.RunFor(3s);
    }
    Buy("coins_12000");
    game.RunFor(1s);
    // Without an opened link there is no page to pay on, and the journey goes on unpaid.
    if (!game.Fakes().links.opened.empty()) {
        const std::string& address = game.Fakes().links.opened.back();
        const std::string page = game.Server().Http(address).body;
        const auto at = page.find("name=\"token\" value=\"");
        if (at != std::string::npos) {
            // The text searched for is 20 characters long, so the token starts at + 20. Found at
            // 100, it is read from 120 to 151, which makes 32 characters.
            const std::string token = page.substr(at + 20, 32);
            // Posts to the page's address without its query. Where there is no question mark, find
            // gives npos and substr keeps the whole address.
            game.Server().Http(address.substr(0, address.find('?')), "POST", "token=" + token + "&action=pay");
        }
    }
    // Stands for the player's time in the browser. The payment is made before it, so its result is
    // there when the game resumes.
    game.Suspend(3s);
    game.RunFor(2s);
    // Zero copies means that the command is lost on its way to the server: the store has sold the
    // product, but the server has not heard of it.
    game.Server().GetScript().faults.push_back(
        {.command = "submitMyketPayment", .direction = standin::Direction::ToServer, .copies = 0});
    Buy("coins_3300");
    game.RunFor(3s);
    // Lifted before the restart, or the submission that the next start repeats would be lost as
    // well.
    game.Server().GetScript().faults.clear();
    game.Restart();
    FinishLoading(game);
    game.RunFor(3s);
}

// The menu's badge and its click, then the shop: a coin pack whose total is asked for, a card back bought and a free
// one fitted.
void Shop(Game& game) {
    StoreRegular(game);
    FinishLoading(game);
    game.RunFor(1s);
    Choose(game, {"shop"});
    game.WaitForScene(SceneNames::Shop);
    Choose(game, {"coins_1000"});
    game.RunFor(3s);
    game.TryTap("successDialog/collect");
    game.RunFor(1s);
    Choose(game, {"cardPackTab", "cardPack1/buy", "confirmDialog/confirm"});
    game.RunFor(3s);
    Choose(game, {"cardPack2/fit"});
    game.RunFor(2s);
}

// Every video that pays: the daily gift's, the shop's, the special match's and the end of a lost match's.
void Videos(Game& game) {
    StoreRegular(game).matchCount = 6;
    // A single hand, dealt to be lost. The bots pass and the player below bids up to 100, so the
    // contract falls to the player, and the match ends in the defeat that offers the last video.
    game.Server().GetMatches().script = {.deals = {LosingDeal()},
                                         .seat = 0,
                                         .bidding = standin::BotBidding::Pass,
                                         .handCount = 1,
                                         .mode = standin::CardMode::Standard};
    FinishLoading(game);
    game.RunFor(3s);
    Choose(game, {"dailyReward", "dailyRewardDialog/double"});
    game.RunFor(3s);
    Choose(game, {"shop", "free_coin", "freeCoinPanel/video"});
    game.RunFor(3s);
    game.PressBack();
    game.RunFor(1s);
    game.PressBack();
    game.WaitForScene(SceneNames::MainMenu);
    Choose(game, {"playOnline", "league2", "specialDialog/watchVideo"});
    game.WaitForScene(SceneNames::GamePlay);
    TablePlayer player(game);
    player.habits.bidsUpTo = 100;
    player.PlayToTheEnd();
    Choose(game, {"freeCoinVideo"});
    game.RunFor(3s);
    Choose(game, {"endDialog/mainMenu"});
}

// --- The lobby

void Menu(Game& game) {
    // The inviter exists on the server alone; the client logs in as the second account.
    Account& inviter = CreateRegular(game);
    Account& account = StoreRegular(game);
    account.shouldChangeName = true;
    // The flag stands in the saved preferences as well as in the server's record, and both are set
    // before loading.
    Prefs().SetInt("shouldChangeName", 1);
    FinishLoading(game);
    Choose(game, {"firstNameDialog/confirm"});
    // The code is the inviter's prefix written in letters, followed by the id in digits: for id
    // 501 it ends in 501.
    game.Type("codeInput", SettingsBag::AlphabetPrefix(standin::InvitePrefixOf(inviter)) + std::to_string(inviter.id));
    Choose(game, {"send", "settings", "changeName"});
    game.Type("renameDialog/nameInput", "Nima");
    Choose(game, {"renameDialog/confirm"});
    game.PressBack();

    // Raises the balance on the server while the client still shows the old one. The reply to the
    // request brings the 100 more, which the player then collects.
    account.coin += 100;
    NetworkManager::Instance()->PlayerCoinRequest();
    Choose(game, {"collect"});

    const std::pair<const char*, DataObject> neverSentByTheStandIn[] = {
        {"changeCardPack", {{"cardPackCode", 1}}},
        {"ShowToastMessage", {{"message", "Hello"}, {"message_fa", "سلام"}, {"isLong", true}}},
        {"UpdateDailyReward", {{"dailyRewardTime", 5.0}, {"isAdWatched", false}, {"coin", 40}}},
        {"giftCodeReward", {{"gold", 700}, {"endOfSubscription", 9}}},
        {"getTopPlayers", {{"whichTab", 1}, {"topPlayers", DataArray{DataObject{{"id", 3}}}}, {"rank", 2}}},
        {"PlayerRateUsReward", {{"rewardCoin", 900}}},
        {"chatController", {{"command", "report"}, {"status", "blocked"}}},
        {"notEnoughCoin", {{"coin", 10}}},
    };
    // Sent in a row with no game time run between them, so the client has to cope with replies
    // that it never asked for and that come close together. The last one's dialog is closed next.
    for (const auto& [command, reply] : neverSentByTheStandIn) game.Server().Send(account.id, command, reply);
    Choose(game, {"notEnoughDialog/ok", "playOnline"});
}

// The stand-in's offers, which the driver leaves out elsewhere: the login's, one pushed of each kind of link, and the
// league's when the fee is short.
void Offers(Game& game) {
    // A reference into the server's own data, filled before loading because the login carries an
    // offer too.
    realtime::DataObject& offers = game.Server().GetSpecialOffers().Data();
    offers = realtime::DataObject::FromJson(standin::ReadDataFile("offers.json", game.Server().WebAddress()));
    // With 1, each finished match brings an offer, so the four calls in the loop below push four.
    offers.Put("everyNMatches", 1);
    Account& account = StoreRegular(game);
    account.coin = 50;
    FinishLoading(game);
    Choose(game, {"offerBanner/reject"});
    // Looks once and does not wait, since not all offers lead to the same dialogs. The 2 s pass
    // whether or not something was tapped.
    const auto tapIfShown = [&game](std::string_view control) {
        if (game.CanTouch(control)) game.Tap(control);
        game.RunFor(2s);
    };
    for (int pushed = 0; pushed < 4; ++pushed) {
        game.Server().GetSpecialOffers().MatchFinished(account.id);
        game.RunFor(2s);
        tapIfShown("offerBanner/accept");
        tapIfShown("purchaseDialog/collect");
        // An accepted offer may have opened another scene. Back is pressed just in that case, so
        // that the next offer finds the menu.
        if (CustomSceneManager::GetActiveScene() != SceneNames::MainMenu) game.PressBack();
        game.RunFor(2s);
    }
    // What was collected above may have raised the balance. It goes back to 50 and the client is
    // told, so that the league's fee is out of reach again.
    account.coin = 50;
    NetworkManager::Instance()->PlayerCoinRequest();
    game.RunFor(2s);
    tapIfShown("purchaseDialog/collect");
    Choose(game, {"offerButton", "offerBanner/reject", "playOnline", "league1", "offerBanner/accept"});
    tapIfShown("offerPurchaseDialog/collect");
}

// The page's part is played through the recording web view; then the tournament, which no button opens.
void Support(Game& game) {
    StoreRegular(game);
    FinishLoading(game);
    Choose(game, {"support"});
    game.WaitForScene(SceneNames::CustomerSupport);
    game.Step();
    // Posts a message as the page would. The data goes into a JSON string as it stands, so quotes
    // within it must come already escaped: {\"type\":1} arrives as "data":"{\"type\":1}". With no
    // web view the message is dropped, but the time still runs.
    const auto page = [&game](std::string_view key, std::string_view data) {
        if (auto* view = game.Fakes().webViews.current)
            view->Post(fmt::format(R"({{"key":"{}","data":"{}"}})", key, data));
        game.RunFor(7s);
    };
    page("OnLoad", "");
    page("CustomerSupport", R"({\"type\":1,\"text\":\"Hello\"})");
    page("GetLastRequests", "5");
    page("OtherData", "en");
    game.PressBack();
    game.RunFor(1s);

    // Nothing in the client opens the competition: the journey writes its record and opens it.
    const standin::Tournament tournament = game.Server().GetTournaments().Current();
    CompetitionProfile record;
    record.competitionId = tournament.id;
    // Begun 60 000 ms ago by the server's clock, so that the competition is already under way.
    record.startTime = game.Server().UnixMilliseconds() - 60'000;
    record.endTime = tournament.endTime + 3'600'000;
    record.picRulesUrl = tournament.rulesEn;
    OthersDataManager::SaveAsBinaryFormat(record, OthersDataFileName::Competition);
    CustomSceneManager::OpenScene(SceneNames::Competition);
    game.RunFor(4s);
    Choose(game, {"back"});
}

void AccountSettings(Game& game) {
    // Two accounts: this one already holds the social id, and the next one is played. Connecting
    // therefore runs into the first, and the player has to choose which to link.
    CreateRegular(game).googleId = kSocialId;
    // Gives the menu a reward to collect, which is the first tap below.
    StoreRegular(game).inviteReward = 50;
    FinishLoading(game);
    LetSignInSucceed(game);
    Choose(game, {"collect", "settings", "connectToGooglePlay", "linkCurrentAccount", "deleteAccount"});
    game.Type("confirmation", Strings().Get("account", "delete_word"));  // the word of the language shown
    Choose(game, {"confirmDelete"});
}

void Search(Game& game) {
    Account& account = StoreRegular(game);
    FinishLoading(game);
    Choose(game, {"playOnline"});
    // Empties the balance on the server and keeps the old amount, 5000, to put back later. The
    // client is not told, so it lets the player ask for a league that the server must refuse.
    const int coins = std::exchange(account.coin, 0);
    Choose(game, {"league1"});
    game.RunFor(4s);
    account.coin = coins;
    Choose(game, {"league3", "payTicket"});
    game.WaitForScene(SceneNames::GamePlay);
    // No TablePlayer acts here, so the table runs for 12 s without a move from the player.
    game.RunFor(12s);
}

// The rating, gift codes and the leaderboards, with their replies also where nothing waits for them.
void RewardsAndRankings(Game& game) {
    Account& account = StoreRegular(game);
    // Undoes what CreateRegular set, before loading, so that the question about the game comes up.
    account.isRated = false;
    FinishLoading(game);
    // The dialog asks twice under the same control name. The suspension after it stands for the
    // visit to the store's page.
    Choose(game, {"rateUsDialog/confirm", "rateUsDialog/confirm"});
    game.Suspend(2s);
    game.RunFor(1s);
    // An empty code, an unknown one, one for a subscription, and one code in small letters and
    // then in capitals.
    for (const char* code : {"", "NOPE", "VIPWEEK", "korvel500", "KORVEL500"}) {
        Choose(game, {"settings", "giftCode"});
        game.Type("giftCodeDialog/codeInput", code);
        Choose(game, {"giftCodeDialog/send"});
        game.RunFor(2s);
        // The dialog may stay open after a code. Left there, it would cover the settings that the
        // next round taps.
        if (game.IsShown("giftCodeDialog")) game.PressBack();
    }
    Choose(game, {"leaderboard", "weeklyTab", "totalTab", "vipTab", "dailyTab"});
    game.Server().Send(account.id, "giftCodeReward", {{"isInvalidCode", true}});
    game.Server().Send(account.id, "PlayerRateUsReward", {{"rewardCoin", 10}});
    game.Server().Send(account.id, "getTopPlayers", {{"whichTab", 4}, {"topPlayers", DataArray{}}});
    game.RunFor(1s);
    game.PressBack();
    game.WaitForScene(SceneNames::MainMenu);
    SitDownToPractise(game);
    // Arrives at the card table, away from any leaderboard, and has no topPlayers field at all.
    game.Server().Send(account.id, "getTopPlayers", {{"whichTab", 0}, {"rank", 1}});
    game.RunFor(2s);
}

// --- Friends

constexpr standin::PlayerId kResident = 500;

// Changes the data that the login hands out, so it has to come before FinishLoading. The least
// level of 0 opens the friend list to new accounts too.
void AllowFriends(Game& game) {
    game.Server()
        .GetCatalogue()
        .loginData.Put("isFriendListActive", 1)
        .Put("minLevelUsingFriendList", 0)
        .Put("SearchingFriendsByNameIsActive", true)
        .Put("MaxPlayerCountInFriendSearch", 50);
}

// Friendship stands in both accounts' lists, so both are written and then saved. Call it once for
// a pair, as it does not look for an entry that is already there.
void MakeFriends(Game& game, standin::PlayerId one, standin::PlayerId other) {
    auto& accounts = game.Server().GetAccounts();
    accounts.At(one).buddies.push_back(other);
    accounts.At(other).buddies.push_back(one);
    accounts.Save();
}

// The rows of a list on show, from the top, once it has some.
std::vector<Ref<Node>> Rows(Game& game, std::string_view list) {
    std::vector<Ref<Node>> rows;
    game.RunUntil(
        [&] {
            // The condition is checked again and again; without this, rows from an earlier check
            // would pile up.
            rows.clear();
            if (!game.IsShown(list)) return false;
            const VirtualList view = game.Find(list);
            // The window counts its last row in: from 0 to 4 there are five rows. An index with no
            // row bound to it yet is skipped, and while none is bound the wait goes on.
            for (int index = view.Window().first; index <= view.Window().last; ++index) {
                if (const Ref<Node> row = view.BoundRow(index)) rows.push_back(row);
            }
            return !rows.empty();
        },
        15s);
    return rows;
}

void TapInFirstRow(Game& game, std::string_view list, std::string_view control) {
    // The control is sought within the row, as other rows have controls of the same name. Taking
    // the front relies on Rows having waited for at least one row.
    game.Tap(Rows(game, list).front()->Find(control));
    game.RunFor(0.6s);
}

// Searches by id and by name, adds residents, who accept, takes a request, removes a friend, and sees profiles.
void Friends(Game& game) {
    AllowFriends(game);
    const Account& account = StoreRegular(game);
    Neighbour neighbour(game);
    FinishLoading(game);
    // Leaves a request for the client, which the request tab accepts further down.
    neighbour.client.SendExtension("BuddyServerRequest",
                                   {{"cmd", "addBuddyRequest"}, {"targetBuddyPlayerID", account.id}});
    Choose(game, {"friends", "findFriendsTab"});
    game.Type("searchUserField", std::to_string(kResident));
    Choose(game, {"searchButton"});
    TapInFirstRow(game, "searchedBuddyList", "add");
    Choose(game, {"searchByName"});
    game.Type("searchUserField", "Siavash");
    Choose(game, {"searchButton"});
    TapInFirstRow(game, "searchedBuddyList", "add");
    Choose(game, {"requestTab"});
    TapInFirstRow(game, "tempBuddyList", "accept");
    Choose(game, {"friendsTab"});
    game.RunFor(6s);  // for the residents to answer
    TapInFirstRow(game, "myBuddyList", "remove");
    Choose(game, {"removeDialog/yes"});
    // Two residents were added and one request accepted, so after one removal there are still
    // friends to tap.
    game.Tap(Rows(game, "myBuddyList").front());
    game.RunUntil([] { return Scenes().IsLoaded(SceneNames::Profile); }, 15s);
    game.RunFor(2s);
    game.PressBack();
    game.RunFor(1s);
    // The first back left the profile; this one leaves the friends' page.
    game.PressBack();
    game.WaitForScene(SceneNames::MainMenu);
    Choose(game, {"profile", "editAvatar", "avatar5", "fit"});
    game.PressBack();
    game.RunFor(1s);
    game.PressBack();
    game.WaitForScene(SceneNames::MainMenu);
    Choose(game, {"invite"});
    game.RunFor(2s);
}

// The number of the friend table that the neighbour hosts.
int HostElsewhere(Game& game, Neighbour& host) {
    // The host needs the level and the subscription that StoreSeasoned gives to a client who
    // hosts. 86400 seconds make the subscription last a day.
    host.account.level = 5;
    host.account.endOfSubscription = static_cast<int>(game.Server().UnixTime()) + 86400;
    // Read before the request, since the new room will take this id. No other room may be opened
    // until the wait below has found it.
    const int id = game.Server().GetRooms().NextId();
    host.client.SendExtension("friendMatch", {{"command", "createRoom"},
                                              {"game_mode", "Standard"},
                                              {"shuffleMode", "Normal"},
                                              {"targetScore", 330},
                                              {"entranceFee", 100},
                                              {"minLevelEntry", 1},
                                              {"speedMode", "Normal"},
                                              {"isTableSilent", false},
                                              {"isTablePrivate", false}});
    game.RunUntil([&] { return game.Server().GetRooms().Find(id) != nullptr; }, 15s);
    return id;
}

// Of the level that friend tables ask for.
Account& StoreSeasoned(Game& game, bool isVip) {
    // The journeys that create a table themselves pass true for isVip; the one that joins
    // another's table passes false.
    Account& account = StoreRegular(game);
    account.level = 5;
    if (isVip) account.endOfSubscription = static_cast<int>(game.Server().UnixTime()) + 86400;
    return account;
}

// At the level where the players' group is first announced.
void FinishLoadingSeasoned(Game& game) {
    FinishLoading(game);
    game.RunFor(1s);
    // The announcement would cover the menu that the journeys tap next.
    if (game.IsShown("announcementDialog")) game.PressBack();
    game.RunFor(1s);
}

// From the countdown of a friend table that starts to a while into its match.
void PlayTheFriendMatch(Game& game) {
    game.WaitFor("countdown", 15s);
    game.WaitForScene(SceneNames::GamePlay, 15s);
    game.RunFor(10s);
}

// Creates a table, seats a neighbour who comes by its number, swaps and kicks, invites from an empty seat, and starts
// with a resident's bot.
void HostingAFriendTable(Game& game) {
    AllowFriends(game);
    const Account& account = StoreSeasoned(game, true);
    Neighbour neighbour(game);
    // Done before loading, so that the login already brings both friends.
    MakeFriends(game, account.id, neighbour.account.id);
    MakeFriends(game, account.id, kResident);
    FinishLoadingSeasoned(game);
    Choose(game, {"friendTables", "createTab", "create"});
    game.WaitFor("tablePanel", 15s);
    // The label has one sign in front of the digits, which must go, as stoi would throw on it:
    // "#12" gives 12.
    const int number = std::stoi(game.TextOf("tablePanel/tableId").substr(1));
    Choose(game, {"start"});  // alone, which is too few
    game.RunFor(2s);
    if (game.IsShown("alarmDialog")) Choose(game, {"alarmDialog/ok"});
    const auto come = [&] {
        // Names no seat and leaves the choice to the server. The kick button at Player2 shows that
        // the neighbour has sat down there.
        neighbour.client.SendExtension("friendMatch", {{"command", "joinRoom"}, {"roomId", number}});
        game.RunUntil([&] { return game.CanTouch("Player2/kick"); }, 15s);
    };
    come();
    Choose(game, {"Player2/swap"});
    // The kick button moves along with the neighbour, so finding it at Player3 proves that the
    // swap came through.
    game.RunUntil([&] { return game.CanTouch("Player3/kick"); }, 15s);
    Choose(game, {"Player3/kick"});
    game.RunFor(2s);

    Choose(game, {"Player2/invite"});
    for (const Ref<Node>& row : Rows(game, "inviteBuddyList")) {
        // A friend who cannot be invited has no touchable button and is passed over.
        if (game.CanTouch(row->Find("invite"))) game.Tap(row->Find("invite"));
        game.RunFor(0.6s);
    }
    // The neighbour was kicked, so has to join again, this time naming a seat. The request after
    // it accepts the invitation as well, so the server gets both ways in.
    neighbour.client.SendExtension("friendMatch", {{"command", "joinRoom"}, {"roomId", number}, {"playerIndex", 1}});
    neighbour.client.SendExtension("BuddyServerRequest",
                                   {{"cmd", "AcceptFriendGameInvite"}, {"roomId", number}, {"managerId", account.id}});
    game.RunFor(6s);
    // Closes the list of friends to invite, which lies over the start button.
    game.PressBack();
    game.RunFor(1s);
    Choose(game, {"start"});
    PlayTheFriendMatch(game);
}

// Watches a table from the watch tab, and then, invited by a neighbour in the menu, sits at a friend table that starts.
void GuestAtAFriendTable(Game& game) {
    AllowFriends(game);
    const Account& account = StoreSeasoned(game, false);
    Neighbour neighbour(game);
    MakeFriends(game, account.id, neighbour.account.id);
    // Opened before loading, so that the watch tab has a table to list.
    game.Server().GetMatches().OpenBotsTable();
    FinishLoadingSeasoned(game);
    Choose(game, {"friendTables", "spectatorTab"});
    Choose(game, {"watchables/join"});
    game.WaitForScene(SceneNames::SpectatorGamePlay, 15s);
    game.RunFor(8s);
    // Leaves the watched table directly, without a button.
    CustomSceneManager::OpenScene(SceneNames::MainMenu);
    game.WaitForScene(SceneNames::MainMenu);

    const int number = HostElsewhere(game, neighbour);
    Choose(game, {"friendTables", "joinTab"});
    game.Type("tableNumber", std::to_string(number));
    Choose(game, {"find", "join"});
    game.WaitFor("tablePanel", 15s);
    // Leaving has to be confirmed. Afterwards the same table invites the player back, so the host
    // keeps it open.
    Choose(game, {"leave", "alreadyJoinDialog/leave"});
    CustomSceneManager::OpenScene(SceneNames::MainMenu);
    game.WaitForScene(SceneNames::MainMenu);
    game.RunFor(1.5s);  // for the friend to be listed
    neighbour.client.SendExtension(
        "BuddyServerRequest", {{"cmd", "InviteFriendToFriendGame"}, {"frontUserId", account.id}, {"roomId", number}});
    Choose(game, {"invitation/accept"});
    game.WaitForScene(SceneNames::FriendGame, 15s);
    game.WaitFor("tablePanel", 15s);
    // The table is the neighbour's, so the start has to come from there.
    neighbour.client.SendExtension("friendMatch", {{"command", "startGame"}, {"roomId", number}});
    PlayTheFriendMatch(game);
}

// Over the chat socket with a friend on it: the public room both ways and a report, then the room of a friend table.
void Chatting(Game& game) {
    AllowFriends(game);
    const Account& account = StoreSeasoned(game, true);
    Neighbour neighbour(game);
    MakeFriends(game, account.id, neighbour.account.id);
    FinishLoadingSeasoned(game);
    ChatPeer& other = neighbour.Talk();
    // Markup and an emoji, which the client has to show as another player's text.
    other.Say(ChatPeer::kPublic, "salam <b>all</b> 👋");
    Choose(game, {"friendTables", "openChat"});
    game.Type("publicChat/input", "hello-there");
    Choose(game, {"publicChat/send"});
    game.RunFor(2s);
    other.Say(ChatPeer::kPublic, "buy coins at 0912");
    TapInFirstRow(game, "publicChat/messages", "report");
    if (game.IsShown("reportDialog")) Choose(game, {"reportDialog/yes"});
    Choose(game, {"closeChat", "createTab", "create"});
    game.WaitFor("tablePanel", 15s);
    // The table's chat room is named after its number without the leading sign: table "#12" has
    // "FriendRoom-12".
    const std::string room = "FriendRoom-" + game.TextOf("tablePanel/tableId").substr(1);
    // The neighbour takes no seat at the table and joins its chat room alone, which has to come
    // before speaking there.
    other.Join(room);
    game.RunFor(1s);
    other.Say(room, "ready?");
    Choose(game, {"openChat", "privateChatButton"});
    game.Type("privateChat/input", "yes");
    Choose(game, {"privateChat/send"});
    game.RunFor(3s);
    // Cut off from both servers at once, the client names itself on the chat socket before it is logged in again,
    // and the chat server asks it who it is.
    game.Server().Kick(account.id);
    game.Server().GetChat().CutSockets();
    game.RunFor(5s);
    game.TryTap("connectAgain");
    game.RunFor(3s);
}

// --- The tables

void PracticeAsHakem(Game& game) {
    StoreRegular(game);
    // The bots pass and the player bids up to 100, so the bidding falls to the player. Two hands
    // are needed, since the journey ends at the discarding of a later round than the first.
    game.Server().GetMatches().script = {
        .seat = 1, .bidding = standin::BotBidding::Pass, .handCount = 2, .mode = standin::CardMode::Joker};
    FinishLoading(game);
    SitDownToPractise(game);
    TablePlayer player(game);
    player.habits.bidsUpTo = 100;
    player.PlayUntil([] { return OpenTable->GameManager->clientRound > 1 && OpenTable->GameManager->IsDiscarding(); });
}

void LeagueWithNeighbour(Game& game) {
    const Account& account = StoreRegular(game);
    standin::Matches& matches = game.Server().GetMatches();
    matches.script = {.dealer = 0, .seat = 3, .bidding = standin::BotBidding::Outbid, .handCount = 1};
    Neighbour neighbour(game), watcher(game);
    FinishLoading(game);
    Choose(game, {"playOnline", "league1"});
    // Lets the client's own search get under way, so that the neighbour's search for the same
    // league joins it at one table.
    game.RunFor(2.5s);
    neighbour.Search(1);
    game.WaitForScene(SceneNames::GamePlay);

    TablePlayer player(game);
    // Play stops as soon as tarvo has a suit, so the watcher comes in during the hand.
    player.PlayUntil([] { return OpenTable->GameManager->tarvo != Suit::NONE; });
    watcher.Ask("SpectatorGamePlayRequestHandler",
                {{"cmd", "JoinSpectatorRoom"}, {"roomId", matches.TableOf(account.id).value().roomId}});
    neighbour.Chat(account);
    // The player's turn closes what covers the hand, so the table waits while the panels are tried.
    const int roomId = matches.TableOf(account.id).value().roomId;
    matches.SetPaused(roomId, true);
    Choose(game, {"messageButton", "pack3", "buyPack", "message17", "emojiButton", "rent", "emoji7", "seat1/gift",
                  "gift1-2"});
    // Without this the match would stand still and PlayToTheEnd could not finish.
    matches.SetPaused(roomId, false);
    neighbour.client.Disconnect();
    game.RunFor(1s);
    neighbour.Connect();
    game.RunFor(1s);
    // A new connection does not bring the seat back by itself; the neighbour has to ask for the
    // game again.
    neighbour.Ask("backToGame");
    player.PlayToTheEnd();
    Choose(game, {"endDialog/mainMenu"});
}

void ComingBack(Game& game) {
    const Account& account = StoreRegular(game);
    game.Server().GetMatches().script = {.bidding = standin::BotBidding::Outbid};
    FinishLoading(game);
    SitDownToPractise(game);
    TablePlayer player(game);
    for (const auto stage : {TableCore::Stage::Bidding, TableCore::Stage::TakingGround, TableCore::Stage::Playing}) {
        // At or beyond the stage, not exactly at it, because a stage may pass while the client is
        // cut off. This relies on the order in which Stage lists its values.
        player.PlayUntil([stage] { return OpenTable->GameManager->CurrentStage() >= stage; });
        game.Network().Cut(3s);
        // Longer than the cut of 3 s, which leaves time to connect again before play goes on.
        game.RunFor(5s);
    }
    // Unlike after the cuts above, the player has to ask for the new connection.
    game.Server().Kick(account.id);
    Choose(game, {"connectAgain"});
    game.RunFor(6s);
}

void WatchingFromTheStart(Game& game) {
    StoreRegular(game);
    standin::Matches& matches = game.Server().GetMatches();
    matches.script = {.handCount = 1};
    FinishLoading(game);
    // No table has this number, so the client meets a refusal before it watches a real one.
    NetworkManager::Instance()->JoinSpectatorRoom(-1);
    WatchTable(game, matches.OpenBotsTable());
    game.WaitFor("endDialog", 5min);
}

void WatchingMidHand(Game& game) {
    const Account& account = StoreRegular(game);
    standin::Matches& matches = game.Server().GetMatches();
    Neighbour neighbour(game);
    FinishLoading(game);
    neighbour.Search(1);
    // Before the neighbour has a table this gives an empty state, so the wait below goes on
    // instead of failing.
    const auto table = [&] { return matches.TableOf(neighbour.account.id).value_or(standin::TableState{}); };
    game.RunUntil([&] { return table().playedCardsCount > 5; }, 2min);
    WatchTable(game, table().roomId);
    game.RunFor(5s);
    neighbour.Chat(account);

    // The table asks for the trick of a card that it has missed.
    game.Server().GetScript().faults.push_back(
        {.command = "playCard",
         .when = [&account](const auto& sent) { return sent.player == account.id; },
         .copies = 0});
    game.RunFor(12s);
    // Closed while it is being watched, which leaves the client to offer the way back to the menu.
    matches.Close(table().roomId);
    Choose(game, {"notFoundToMenu"});
}

// The names are what the journeys option takes. It is split at commas and printed back between
// single quotes, so a name may hold spaces but neither of those signs.
constexpr Journey kJourneys[] = {
    {"newcomer", Newcomer},
    {"recovery by device", RecoveryByDevice},
    {"Google account", SocialAccount<platform::Os::Android>},
    {"Apple account", SocialAccount<platform::Os::IOS>},
    {"refusals", Refusals},
    {"menu", Menu},
    {"support and competition", Support},
    {"offers", Offers},
    {"account settings", AccountSettings},
    {"search", Search},
    {"rewards and rankings", RewardsAndRankings},
    {"practice as hakem", PracticeAsHakem},
    {"league with a neighbour", LeagueWithNeighbour},
    {"coming back", ComingBack},
    {"watching from the start", WatchingFromTheStart},
    {"watching mid-hand", WatchingMidHand},
    {"purchases", Purchases},
    {"shop", Shop},
    {"videos", Videos},
    {"friends", Friends},
    {"hosting a friend table", HostingAFriendTable},
    {"guest at a friend table", GuestAtAFriendTable},
    {"chatting", Chatting},
};

}  // namespace

// The span points into a constant array that lasts as long as the program, so callers may keep it.
std::span<const Journey> Journeys() {
    return kJourneys;
}

}  // namespace korvel::fuzz
