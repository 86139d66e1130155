// The bank gateway's test page: who may open it, and for how long and how often an offer stands.
#include "standin/payments.h"

#include <regex>

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "standin/peer.h"

namespace korvel::standin {
namespace {

using testing::HasSubstr;

// Requests go straight into the server's HTTP handler, with no socket between. A test opens a page
// at the address from the login data, then pays with the token found in that page's form.
class GatewayPage : public ServerFixture {
protected:
    // The page's address as the game opens it, under the base that the login gave.
    static std::string PageOf(const std::string& base, int player) {
        return fmt::format("{}PaymentRequest.php?userId={}&shopItem=coins_12000&purchaseType=0&clientVersion=1&appId=x",
                           base, player);
    }
    // Path cuts the server's address off by length alone, so the address must begin with it.
    HttpResponse Get(const std::string& address) { return server->Http(Path(address), "GET", ""); }
    HttpResponse Pay(const std::string& address, const HttpResponse& page) {
        std::smatch token;
        // A page without a token fails the test here but does not stop it: the group is then empty
        // and the form is posted with an empty token.
        EXPECT_TRUE(std::regex_search(page.body, token, std::regex(R"re(name="token" value="([0-9a-f]+)")re")));
        return server->Http(Path(address), "POST", "token=" + token[1].str() + "&action=pay");
    }
    // What the HTTP side is handed: the address from its path on.
    std::string Path(const std::string& address) const { return address.substr(server->WebAddress().size()); }
    int Coins(const Peer& peer) { return server->GetAccounts().At(peer.id).coin; }
};

TEST_F(GatewayPage, OnlyThePlayersOwnLoginOpensItAndPays) {
    Peer& player = NewPlayer();
    Peer& other = NewPlayer();
    const std::string base = player.loginData.GetString("baseUrl");
    ASSERT_THAT(base, testing::StartsWith(server->WebAddress() + "/store/"));
    EXPECT_NE(base, other.loginData.GetString("baseUrl"));

    const int coins = Coins(other);
    EXPECT_EQ(Get(PageOf(base, other.id)).status, 403) << "another player's id";
    EXPECT_EQ(Get(PageOf(server->WebAddress() + "/store/", player.id)).status, 403) << "no token";
    EXPECT_EQ(Get(PageOf(server->WebAddress() + "/store/0123/", player.id)).status, 403) << "a guessed token";
    EXPECT_EQ(Coins(other), coins);

    const HttpResponse page = Get(PageOf(base, player.id));
    ASSERT_EQ(page.status, 200) << page.body;
    // The address is valid for the other player, so the refusal is 410 and not 403: it is the
    // offer that is not theirs. The attempt does not use the offer up, since its owner pays with
    // the same page just below.
    EXPECT_EQ(Pay(PageOf(other.loginData.GetString("baseUrl"), other.id), page).status, 410) << "another's page";
    const int before = Coins(player);
    EXPECT_EQ(Pay(PageOf(base, player.id), page).status, 200);
    EXPECT_GT(Coins(player), before);
}

TEST_F(GatewayPage, AnOfferExpiresAndAPlayerHoldsOnlyTheLatestFew) {
    Peer& player = NewPlayer();
    const std::string page = PageOf(player.loginData.GetString("baseUrl"), player.id);
    const HttpResponse stale = Get(page);
    // Only the offer runs out in this time. The login's address still opens pages afterwards, as
    // the payments at the end need.
    network.Advance(31min);
    EXPECT_EQ(Pay(page, stale).status, 410);

    std::vector<HttpResponse> opened;
    // No time passes between these, so the first is refused for their number and not for its age.
    // The last two both pay, so paying one offer leaves the other standing.
    for (int i = 0; i < 1000; ++i) opened.push_back(Get(page));
    EXPECT_EQ(Pay(page, opened.front()).status, 410) << "crowded out by the later ones";
    EXPECT_EQ(Pay(page, opened.back()).status, 200);
    EXPECT_EQ(Pay(page, opened[opened.size() - 2]).status, 200);
}

TEST_F(GatewayPage, ALoginAgainTakesThePlaceOfTheOldOnesToken) {
    Peer& player = NewPlayer();
    const std::string old = player.loginData.GetString("baseUrl");
    player.client.Logout();
    player.Await(EventType::Logout);
    player.LogIn(player.account);
    // Signing up already took the earlier Login event out of the list, so this one belongs to the
    // new login. player.loginData still holds the old address.
    const std::string fresh = player.Await(EventType::Login).data.GetString("baseUrl");
    EXPECT_NE(fresh, old);
    EXPECT_EQ(Get(PageOf(old, player.id)).status, 403);
    EXPECT_EQ(Get(PageOf(fresh, player.id)).status, 200);
}

}  // namespace
}  // namespace korvel::standin
