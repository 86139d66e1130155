// Buying on the shop screen, at the test store and on the bank's payment page, with random answers: the store's sheet
// buys, is cancelled or fails; the page is paid, cancelled or left; and the player quits at random, also between the
// payment and its consumption, to start again on the data stored. Each token is granted once, nothing stays
// unconsumed, and the wallet ends as the server's account.
#include <regex>
#include <set>

#include <fmt/core.h>

#include "core/data/player_profile_manager.h"
#include "core/scene_names.h"
#include "core/shell/custom_scene_manager.h"
#include "engine/application.h"
#include "soak/company.h"

namespace korvel::soak {
namespace {

using platform::SheetChoice;

// Purchases go on while the faults do, and this many at least.
constexpr int kPurchases = 8;

struct Product {
    const char* tab;
    const char* id;
};
// coins_12000 and tickets_20 are sold through the payment page.
constexpr Product kProducts[] = {{"coinTab", "coins_1000"},  {"coinTab", "coins_3300"}, {"coinTab", "coins_12000"},
                                 {"coinTab", "xp1"},         {"coinTab", "xp2"},        {"ticketTab", "tickets_5"},
                                 {"ticketTab", "tickets_20"}};

class Purchases : public Company {
protected:
    Purchases() : Company([](standin::Account& account) { account.coin = 5000; }) {}

    bool Move() {
        const std::string scene = Scenes().ActiveName();
        if (CustomSceneManager::IsShowingMainDialog()) return true;
        if (scene == SceneNames::MainMenu) {
            if (_bought >= kPurchases && ClientWeather().IsOver()) return false;
            if (CustomSceneManager::GetDialogStackCount() > 0) {
                TryTap("purchaseDialog/collect") || TryTap("successDialog/collect") || (PressBack(), true);
            } else {
                TryTap("shop");
            }
        } else if (scene == SceneNames::Shop) {
            AtShop();
        } else if (scene != SceneNames::Loading) {
            PressBack();
        }
        return true;
    }

    void ExpectEachTokenGrantedOnceAndNothingLeft() {
        const std::vector<std::string>& granted = Account().grantedTokens;
        EXPECT_EQ(std::set(granted.begin(), granted.end()).size(), granted.size()) << "a token was granted twice";
        EXPECT_TRUE(Fakes().store->Unconsumed().empty()) << "a purchase stayed unconsumed";
        fmt::print(stderr, "[{:.2f}] purchases: {} tapped, {} pages, {} granted\n", Time::Real().count(), _bought,
                   _pages, granted.size());
    }

private:
    void AtShop() {
        if (_pageOpen < Fakes().links.opened.size()) return Browse();
        _pageOpen = Fakes().links.opened.size();
        if (TryTap("successDialog/collect") || TryTap("failDialog/ok") || TryTap("alreadyHaveDialog/ok")) return;
        if (CustomSceneManager::GetDialogStackCount() > 0) return PressBack();
        if (_bought >= kPurchases && ClientWeather().IsOver()) return PressBack();
        const Product& product = dice.Pick(kProducts);
        if (!TryTap(product.tab) || !CanTouch(product.id)) return;
        Fakes().storeSheet->choice =
            dice.OneOf({SheetChoice::Buy, SheetChoice::Buy, SheetChoice::Cancel, SheetChoice::Fail});
        fmt::print(stderr, "[{:.2f}] buys {}, the store's sheet answering {}\n", Time::Real().count(), product.id,
                   static_cast<int>(*Fakes().storeSheet->choice));
        Tap(product.id);
        ++_bought;
        // Quits that strike between the payment and its consumption.
        if (dice.OneIn(5)) {
            RunFor(dice.Between<Seconds>(0s, 2s));
            fmt::print(stderr, "[{:.2f}] quits after the purchase\n", Time::Real().count());
            Restart();
        }
    }

    // The player in the browser: pays, cancels or closes it, and comes back to the game, or quits it meanwhile.
    void Browse() {
        _pageOpen = Fakes().links.opened.size();
        ++_pages;
        const std::string address = Fakes().links.opened.back();
        const int answer = dice.Below(3);
        fmt::print(stderr, "[{:.2f}] the payment page is {}\n", Time::Real().count(),
                   std::array{"paid", "cancelled", "left"}[answer]);
        if (answer < 2) {
            const platform::HttpResponse page = Fetch({.url = address});
            std::smatch token;
            if (page.status == 200 &&
                std::regex_search(page.body, token, std::regex(R"re(name="token" value="([0-9a-f]+)")re"))) {
                Fetch({.url = address.substr(0, address.find('?')),
                       .method = "POST",
                       .body = "token=" + token[1].str() + "&action=" + (answer == 0 ? "pay" : "cancel")});
            }
        }
        if (dice.OneIn(4)) return Restart();
        Suspend(dice.Between<Seconds>(1s, 20s));
    }

    platform::HttpResponse Fetch(platform::HttpRequest request) {
        std::optional<platform::HttpResponse> response;
        const auto pending = Platform().http->Get(std::move(request), [&](platform::HttpResponse r) { response = r; });
        for (const Seconds end = Network().Now() + 30s; !response && Network().Now() < end;) Step();
        return response.value_or(platform::HttpResponse{.error = "no answer"});
    }

    int _bought = 0, _pages = 0;
    std::size_t _pageOpen = 0;
};

TEST_P(Purchases, EachIsGrantedOnceAndTheWalletEndsAsTheAccount) {
    Live([this] { return Move(); });
    if (HasFailure()) return;
    Settle();
    ExpectWalletAsTheAccount();
    ExpectNothingLeftOver();
    // A new start consumes what the last one left, and changes nothing that was granted.
    Restart();
    Settle();
    ExpectWalletAsTheAccount();
    ExpectEachTokenGrantedOnceAndNothingLeft();
    EXPECT_EQ(PlayerProfileManager::playerProfile->cardPackCode, Account().cardPackCode);
}

INSTANTIATE_TEST_SUITE_P(, Purchases,
                         testing::ValuesIn(SeedsOf(Scenario::Purchases, {2, 5, 11, 27, 342, 1737, 8887, 190947})),
                         testing::PrintToStringParamName());
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(Purchases);

}  // namespace
}  // namespace korvel::soak
