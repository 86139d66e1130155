/*
 * Sells shop products in two ways and grants their goods to the account. A store purchase comes as
 * a token in a request and is granted once per token. A gateway purchase runs over a web page:
 * PageBaseFor gives the player an address with a session secret, Offered shows the product with a
 * one-time token, and Answered grants it and leaves a receipt that the client fetches later. Both
 * ways end in Grant, which looks the product up in the catalogue and saves the accounts.
 */
#include "standin/payments.h"

#include <QUrl>
#include <QUrlQuery>
#include <algorithm>
#include <charconv>

#include <fmt/core.h>

#include "platform/log.h"
#include "standin/login.h"
#include "standin/secrets.h"

namespace korvel::standin {
namespace {

// The folder ends with a slash and the page name starts with one, so an address without a session
// shares a single slash between them. Page has to allow for that.
constexpr std::string_view kPageFolder = "/store/", kPageName = "/PaymentRequest.php";
// A page left open is answered within minutes; a player who opens many answers the last few.
constexpr std::int64_t kOfferLifeMilliseconds = 30 * 60 * 1000;
constexpr std::size_t kOffersPerPlayer = 8;
constexpr std::string_view kCoinShop = "shopData";
constexpr std::string_view kTicketShop = "shopTicketData";
constexpr std::string_view kSubscriptionShop = "subscriptionShopData";
constexpr std::string_view kXpShop = "getXpShop";
// FindProduct searches in this order, so the first row wins if two shops use the same id.
constexpr std::string_view kShops[] = {kCoinShop, kTicketShop, kSubscriptionShop, kXpShop};

// What the page echoes comes from the address, so none of it may become markup.
std::string EscapeHtml(std::string_view text) {
    std::string escaped;
    // One pass over the input, so the ampersands that the replacements bring in are not escaped
    // again.
    for (const char c : text) {
        switch (c) {
            case '&':
                escaped += "&amp;";
                break;
            case '<':
                escaped += "&lt;";
                break;
            case '>':
                escaped += "&gt;";
                break;
            case '"':
                escaped += "&quot;";
                break;
            case '\'':
                escaped += "&#39;";
                break;
            default:
                escaped += c;
        }
    }
    return escaped;
}

// Title and body go into the page as they are, so callers escape whatever comes from outside.
HttpResponse HtmlPage(int status, std::string_view title, const std::string& body) {
    return {.status = status,
            .contentType = "text/html; charset=utf-8",
            .body = fmt::format("<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><title>{0}</title></head>"
                                "<body><h1>{0}</h1><p><strong>Korvel's test gateway: no money is paid.</strong></p>"
                                "{1}</body></html>\n",
                                title, body)};
}

// Percent escapes are resolved, and a missing key gives an empty string.
std::string QueryValue(const QUrlQuery& query, const char* key) {
    return query.queryItemValue(key, QUrl::FullyDecoded).toStdString();
}

void AddVipTime(const Server& server, Account& account, int seconds) {
    const auto now = static_cast<int>(server.UnixTime());
    // The start moves only when no subscription is running, and this must be asked before the end
    // is pushed out below.
    if (!server.IsVip(account)) account.startOfSubscription = now;
    // Time is added to what is left: with 100 seconds to go, 3600 more end in 3700. An expired
    // subscription counts from now.
    account.endOfSubscription = std::max(account.endOfSubscription, now) + seconds;
}

}  // namespace

Payments::Payments(Server& server) : gatewayProducts{"coins_12000", "tickets_20"}, _server(server) {
    server.On("ShopV2.IsFeatureEnabled", [this](const Request& request) {
        request.Reply({{"success", true}, {"message", ""}, {"result", isFeatureEnabled}});
    });
    server.On("ShopV2.RequestFeatureData", [this](const Request& request) { request.Reply(featureData); });
    server.On("ShopV2.RequestPaymentModule", [this](const Request& request) {
        request.Reply({{"usePgw", gatewayProducts.contains(request.params.GetString("productId"))}});
    });
    server.On("submitMyketPayment", [this](const Request& request) { SubmitStorePayment(request); });
    server.On("getPurchaseReceiptList", [this](const Request& request) {
        DataArray receipts;
        bool pushWallet = false;
        // The exchange empties the player's list, so each receipt is reported once.
        for (const Receipt& receipt : std::exchange(_receipts[request.player], {})) {
            receipts.emplace_back(DataObject{{"ProductId", receipt.productId}, {"CreateDate", receipt.createDate}});
            // One product that is not a coin pack is enough to push the wallet after the reply.
            pushWallet = pushWallet || !IsCoinPack(receipt.productId);
        }
        request.Reply({{"PurchaseReceipts", std::move(receipts)}});
        Account& account = _server.GetAccounts().At(request.player);
        if (pushWallet) _server.Send(request.player, "updatePlayer", WalletOf(_server, account));
    });
    server.On("ShopBadgeRequestHandler.RequestAvailableBadge", [this](const Request& request) {
        // After enough clicks the player gets an empty reply, and so no badge.
        if (BadgeClicks(request.player) >= badgeClicksToRetire) return request.Reply({});
        DataObject shown = badge;
        shown.Put("clickCount", BadgeClicks(request.player));
        request.Reply({{"badgeConfig", std::move(shown)}});
    });
    // Counted for the badge's owners; the client waits for no answer.
    server.On("ShopBadgeRequestHandler.OnBadgeClicked", [this](const Request& request) {
        // A click on a badge with another id is not counted.
        if (request.params.GetInt("badgeId") == badge.GetInt("id")) ++_badgeClicks[request.player];
    });
    // The purchase that waited for them lived in the old run's memory, and its goods were granted.
    server.OnLogin([this](PlayerId player) { _receipts.erase(player); });
}

int Payments::BadgeClicks(PlayerId player) const {
    const auto clicks = _badgeClicks.find(player);
    return clicks == _badgeClicks.end() ? 0 : clicks->second;
}

// A coin purchase's total is never pushed: the client asks, and its success dialogs show the gain.
bool Payments::IsCoinPack(std::string_view productId) const {
    return std::ranges::any_of(_server.GetCatalogue().loginData.GetArray(kCoinShop), [&](const realtime::Value& row) {
        return row.AsObject().GetString("shopItem") == productId;
    });
}

// The pointer leads into the catalogue itself, not to a copy, and Grant relies on that to find the
// product's shop. It is null for an unknown id.
const DataObject* Payments::FindProduct(std::string_view productId) const {
    for (const std::string_view shop : kShops) {
        for (const realtime::Value& row : _server.GetCatalogue().loginData.GetArray(shop)) {
            if (row.AsObject().GetString("shopItem") == productId) return &row.AsObject();
        }
    }
    return nullptr;
}

// An unknown product changes nothing and saves nothing.
void Payments::Grant(Account& account, const std::string& productId) {
    const DataObject* product = FindProduct(productId);
    if (!product) return;
    const auto isIn = [&](std::string_view shop) {
        const DataArray& rows = _server.GetCatalogue().loginData.GetArray(shop);
        // Compares addresses, so it asks whether this very row belongs to the shop, not whether an
        // equal one does.
        return std::ranges::any_of(rows, [&](const realtime::Value& row) { return &row.AsObject() == product; });
    };
    if (IsCoinPack(productId)) {
        // The bonus depends on the status before this purchase, because the pack's own
        // subscription time is added afterwards. A pack of 100 coins with 20 vipCoin gives 100 to
        // a player without a subscription, even if it brings one, and 120 to a subscriber.
        account.coin += product->GetInt("coin") + (_server.IsVip(account) ? product->GetInt("vipCoin") : 0);
        if (product->GetInt("vipPackageTime") > 0) AddVipTime(_server, account, product->GetInt("vipPackageTime"));
    } else if (isIn(kTicketShop)) {
        account.ticket += product->GetInt("ticket");
    } else if (isIn(kSubscriptionShop)) {
        AddVipTime(_server, account, product->GetInt("time"));
    } else {
        // Only the XP shop is left here, since FindProduct searches no shop beyond the four.
        const double now = static_cast<double>(_server.UnixTime());
        account.xpBoosterType = product->GetInt("type");
        // Time still running is kept and extended, while the type becomes that of the new booster
        // for all of it.
        account.xpBoosterEnd = std::max(account.xpBoosterEnd, now) + product->GetInt("time");
    }
    _server.GetAccounts().Save();
}

// A token is granted at the first request that names it, the check or a leftover's report, so that quitting before the
// report loses nothing and a report after the check gives nothing twice.
void Payments::SubmitStorePayment(const Request& request) {
    Account& account = _server.GetAccounts().At(request.player);
    std::string productId, token;
    bool consume = false;
    try {
        for (const char* key : {"productId", "token", "consume"}) {
            // A missing field is thrown as the same error as a bad one, so both end in the one
            // error reply below.
            if (!request.params.Contains(key)) throw realtime::DataError(fmt::format("no \"{}\"", key));
        }
        productId = request.params.GetString("productId");
        token = request.params.GetString("token");
        consume = request.params.GetBool("consume");
    } catch (const realtime::DataError&) {
        // The bad field may be one of these two, so each is echoed only if it is there as a
        // string, and is empty otherwise.
        const auto echo = [&](const char* key) {
            return request.params.Contains(key) && request.params.Get(key).GetKind() == realtime::Kind::String
                       ? request.params.GetString(key)
                       : "";
        };
        return request.Reply({{"status", "error"}, {"productId", echo("productId")}, {"token", echo("token")}});
    }
    const auto seen = account.storeTokens.find(token);
    // A token belongs to the first product it was accepted for. Sent again with that product it is
    // still known; sent with another one it is answered "notSubmitted" or "notConsumed" and grants
    // nothing.
    const bool isKnown = FindProduct(productId) != nullptr && !token.empty() &&
                         (seen == account.storeTokens.end() || seen->second == productId);
    const char* status = consume ? (isKnown ? "consumed" : "notConsumed") : (isKnown ? "submitted" : "notSubmitted");
    if (isKnown) {
        account.storeTokens[token] = productId;
        // A check followed by a consume report passes here twice, but only the first finds the
        // token missing and grants.
        if (std::ranges::count(account.grantedTokens, token) == 0) {
            // Recorded before Grant, whose save then stores the token along with the goods.
            account.grantedTokens.push_back(token);
            Grant(account, productId);
        }
    }
    request.Reply({{"status", status}, {"productId", productId}, {"token", token}});
    // The wallet is pushed at the consume report, even when the goods were granted at the earlier
    // check.
    if (consume && isKnown && !IsCoinPack(productId))
        _server.Send(request.player, "updatePlayer", WalletOf(_server, account));
}

// Gives 0 when the booster has run out, and also when no row of the XP shop has its type any more.
int Payments::BoosterPercent(const Account& account) const {
    if (account.xpBoosterEnd <= static_cast<double>(_server.UnixTime())) return 0;
    for (const realtime::Value& row : _server.GetCatalogue().loginData.GetArray(kXpShop)) {
        if (row.AsObject().GetInt("type") == account.xpBoosterType) return row.AsObject().GetInt("label");
    }
    return 0;
}

std::string Payments::PageBaseFor(PlayerId player) {
    // Each call replaces the player's session, so an older address can no longer open an offer. An
    // offer already on a page keeps its own copy of the session and can still be answered.
    return fmt::format("{}{}{}/", _server.WebAddress(), kPageFolder, _sessions[player] = RandomSecret());
}

bool Payments::IsPagePath(std::string_view path) const {
    return path.starts_with(kPageFolder) && path.ends_with(kPageName);
}

// The path must be one that IsPagePath accepts, because the page name is cut off its end
// unchecked.
HttpResponse Payments::Page(std::string_view method, std::string_view address, std::string_view body) {
    const std::string path = QUrl(QString::fromUtf8(address.data(), std::ssize(address))).path().toStdString();
    // "/store/TOKEN/PaymentRequest.php", or "/store/PaymentRequest.php" with none.
    std::string_view session = path;
    session.remove_suffix(kPageName.size());
    // "/store/abc/PaymentRequest.php" is cut to "/store/abc" and gives "abc". Without a session
    // only "/store" is left, which is shorter than the folder with its slash, so the session is
    // empty.
    session = session.size() >= kPageFolder.size() ? session.substr(kPageFolder.size()) : std::string_view();
    if (method == "GET") return Offered(session, address);
    if (method == "POST") return Answered(session, body);
    return {.status = 405, .body = "GET or POST\n"};
}

// Drops the outdated offers of all players, then the oldest of this one, to make room for the
// offer that is about to be added.
void Payments::Prune(PlayerId player) {
    const std::int64_t oldest = _server.UnixMilliseconds() - kOfferLifeMilliseconds;
    std::erase_if(_offers, [&](const auto& offer) { return offer.second.madeAt < oldest; });
    std::vector<std::map<std::string, Offer>::iterator> own;
    for (auto offer = _offers.begin(); offer != _offers.end(); ++offer) {
        if (offer->second.player == player) own.push_back(offer);
    }
    if (own.size() < kOffersPerPlayer) return;
    // The map is ordered by random token, so age has to come from the serial number.
    std::ranges::sort(own, {}, [](const auto& offer) { return offer->second.serial; });
    // Leaves seven, one short of the limit: with 8 offers only index 0 meets 0 + 8 <= 8, and with
    // 9 the first two go. Erasing from a std::map leaves the other iterators valid.
    for (std::size_t i = 0; i + kOffersPerPlayer <= own.size(); ++i) _offers.erase(own[i]);
}

HttpResponse Payments::Offered(std::string_view session, std::string_view address) {
    const QUrlQuery query(QUrl(QString::fromUtf8(address.data(), std::ssize(address))));
    const std::string userId = QueryValue(query, "userId"), productId = QueryValue(query, "shopItem");
    PlayerId player = 0;
    const auto [end, error] = std::from_chars(userId.data(), userId.data() + userId.size(), player);
    // The whole text must be a number: "12x" stops early and is refused, and so is an empty id.
    const Account* account = error == std::errc() && end == userId.data() + userId.size() && !userId.empty()
                                 ? _server.GetAccounts().Find(player)
                                 : nullptr;
    const DataObject* product = FindProduct(productId);
    if (!account || !product) {
        return HtmlPage(404, "Payment not possible",
                        fmt::format("<p>No such player or product: {}</p>", EscapeHtml(productId)));
    }
    const auto own = _sessions.find(player);
    // The session must be the latest one made for the very player that the address names.
    if (own == _sessions.end() || session.empty() || !SecretsEqual(own->second, session)) {
        return HtmlPage(403, "Payment not possible", "<p>Open the payment from the game.</p>");
    }
    Prune(player);
    const std::string token = RandomSecret();
    _offers[token] = {player, productId, std::string(session), _server.UnixMilliseconds(), ++_offersMade};
    // Both buttons carry the same token, so whichever is pressed first uses up the offer.
    const auto form = [&](std::string_view action, std::string_view label) {
        return fmt::format(
            "<form method=\"post\" action=\"PaymentRequest.php\"><input type=\"hidden\" name=\"token\" value=\"{}\">"
            "<input type=\"hidden\" name=\"action\" value=\"{}\"><button type=\"submit\">{}</button></form>",
            token, action, label);
    };
    return HtmlPage(200, "Test gateway",
                    fmt::format("<p>Product: {}</p><p>{}</p><p>Price: {} Tooman</p>{}{}", EscapeHtml(productId),
                                EscapeHtml(product->GetString("shopNameEn")), product->GetInt("cost"),
                                form("pay", "Pay"), form("cancel", "Cancel")));
}

// A token serves one answer, on the page that offered it; posted again, or too late, it changes nothing.
HttpResponse Payments::Answered(std::string_view session, std::string_view body) {
    const QUrlQuery form(QString::fromUtf8(body.data(), std::ssize(body)));
    auto offer = _offers.find(QueryValue(form, "token"));
    // Checked here as well, because Prune runs only when a page is offered and an old offer may
    // still be in the map.
    if (offer != _offers.end() && offer->second.madeAt < _server.UnixMilliseconds() - kOfferLifeMilliseconds) {
        _offers.erase(offer);
        offer = _offers.end();
    }
    // A wrong session is refused without erasing the offer, so the right page can still answer it.
    if (offer == _offers.end() || !SecretsEqual(offer->second.session, session)) {
        return HtmlPage(410, "Payment over", "<p>This payment is over.</p>");
    }
    // A copy, since the erase destroys the offer. It is erased before anything is granted, so a
    // second post of the form finds nothing.
    const Offer answered = offer->second;
    _offers.erase(offer);
    // Any action other than "pay" counts as a cancellation, and the token is spent all the same.
    if (QueryValue(form, "action") != "pay") {
        return HtmlPage(200, "Payment cancelled", "<p>Nothing was paid. Return to the game.</p>");
    }
    Account* account = _server.GetAccounts().Find(answered.player);
    if (!account) return HtmlPage(404, "Payment not possible", "<p>The player is gone.</p>");
    Grant(*account, answered.productId);
    // The goods are already in the account; the receipt only lets the client learn of the purchase
    // when it asks for its list.
    _receipts[answered.player].push_back({answered.productId, _server.UnixMilliseconds()});
    return HtmlPage(200, "Paid", "<p>Paid. Return to the game.</p>");
}

}  // namespace korvel::standin
