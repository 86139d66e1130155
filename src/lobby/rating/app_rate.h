// The store pages where a player rates the game, one handler for each market that has one.
#pragma once

#include <memory>
#include <string>

#include "core/market_link.h"

namespace korvel::RateUs {

// The game's own id in the stores, a build setting.
std::string ApplicationPackageId();

class AppRateHandler {
public:
    virtual ~AppRateHandler() = default;
    virtual void Rate() = 0;
    // False when nothing opened the page.
    virtual bool OpenLink(const std::string& url, const std::string& package,
                          const std::string& activityActionName) = 0;
};

// Hands the store's address to its app. Where there is no such app, as on a desktop, the game's page at that market
// opens in the browser instead.
class AndroidRateHandler : public AppRateHandler {
public:
    explicit AndroidRateHandler(Market market) : _market(market) {}
    bool OpenLink(const std::string& url, const std::string& package, const std::string& activityActionName) override;

private:
    Market _market;
};

class GooglePlayRateHandler final : public AndroidRateHandler {
public:
    GooglePlayRateHandler() : AndroidRateHandler(Market::GooglePlay) {}
    void Rate() override;
};

class BazaarRateHandler final : public AndroidRateHandler {
public:
    BazaarRateHandler() : AndroidRateHandler(Market::CafeBazaar) {}
    void Rate() override;
};

class MyketRateHandler final : public AndroidRateHandler {
public:
    MyketRateHandler() : AndroidRateHandler(Market::Myket) {}
    void Rate() override;
};

struct AppRateFactory {
    // Null, with an error in the log, for a market without a rating page.
    static std::unique_ptr<AppRateHandler> Create(Market market);
};

}  // namespace korvel::RateUs
