// Paying with money: the shop feature's switches, the store's receipts, and the bank gateway's test page.
#pragma once

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "standin/server.h"

namespace korvel::standin {

class Payments {
public:
    explicit Payments(Server& server);

    // What the running booster adds to the experience of a match: its row's "label".
    int BoosterPercent(const Account& account) const;

    // The login's "baseUrl", under which the payment page and its forms lie. Its path holds a token that only this
    // login of the player is given, and that the page asks for: without it, any process on this machine could pay in
    // any player's name. A new login takes the place of the old one's token.
    std::string PageBaseFor(PlayerId player);
    bool IsPagePath(std::string_view path) const;
    HttpResponse Page(std::string_view method, std::string_view address, std::string_view body);

    // Products that the shop feature sends through the gateway: by default the largest coin pack and a ticket pack.
    std::set<std::string> gatewayProducts;
    // The "result" of "ShopV2.IsFeatureEnabled", and the answer of "ShopV2.RequestFeatureData".
    bool isFeatureEnabled = true;
    DataObject featureData{{"Enable", true}, {"UseFallback", true}, {"ClientConfig", DataObject{{"timeout", 5.0}}}};
    // The shop button's badge, offered to a player until they have clicked it this many times.
    DataObject badge{{"id", 7},
                     {"type", "badge"},
                     {"badgeColor", "E8433A"},
                     {"textColor", "FFFFFF"},
                     {"clickCount", 0},
                     {"analyticsEvent", "shop_badge_clicked"},
                     {"faText", "تازه"},
                     {"enText", "New"}};
    int badgeClicksToRetire = 3;
    int BadgeClicks(PlayerId player) const;

private:
    struct Receipt {
        std::string productId;
        std::int64_t createDate = 0;
    };
    struct Offer {
        PlayerId player = 0;
        std::string productId;
        std::string session;
        std::int64_t madeAt = 0;   // Unix milliseconds
        std::uint64_t serial = 0;  // in the order made
    };

    void SubmitStorePayment(const Request& request);
    // Books what the product gives, and tells the player of a wallet that the client would not ask for.
    void Grant(Account& account, const std::string& productId);
    const DataObject* FindProduct(std::string_view productId) const;
    bool IsCoinPack(std::string_view productId) const;
    HttpResponse Offered(std::string_view session, std::string_view address);
    HttpResponse Answered(std::string_view session, std::string_view body);
    // Drops the offers that are too old to answer, and the oldest of the player's beyond the most that one may hold.
    void Prune(PlayerId player);

    Server& _server;
    std::map<PlayerId, std::vector<Receipt>> _receipts;
    std::map<std::string, Offer> _offers;  // by the one-time token of the page's forms
    std::map<PlayerId, std::string> _sessions;
    std::uint64_t _offersMade = 0;
    std::map<PlayerId, int> _badgeClicks;
};

}  // namespace korvel::standin
