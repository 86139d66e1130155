/*
 * Checks how the data sent at login ends up in Statics, the preferences and the swear word filter.
 * Most tests hand a made-up object to LoadingManager::ReceiveServerStaticData and compare the
 * results, including defaults for missing keys and items that cannot be read. The last two look at
 * the LoginKeys tables themselves: all settings are taken before any step runs, and no key is
 * listed twice.
 */
#include <set>

#include <gtest/gtest.h>

#include "app/routes.h"
#include "core/filter/swear_word_manager.h"
#include "core/statics.h"
#include "engine/application.h"
#include "entry/loading/loading_manager.h"
#include "support/game.h"

namespace korvel {
namespace {

TEST(LoginData, MissingKeysTakeTheirDefaults) {
    Game game;
    Prefs().SetString("SwearWordsJson", "{}");
    // A missing key puts the default back over an older value, whereas the stored word list below
    // is left as it was.
    Statics->ZarrinPalAppID = "old";
    LoadingManager::ReceiveServerStaticData({});

    EXPECT_EQ(Statics->ZarrinPalAppID, "Korvel");
    EXPECT_TRUE(Statics->GiftCodeButtonIsActive);
    EXPECT_EQ(Statics->ABTestGroup, -1);
    EXPECT_EQ(Statics->EasyGamesCount, 3);
    EXPECT_EQ(Statics->MaxAllowedVideoSeen, 10);
    EXPECT_FALSE(Statics->IsUserAgreementActive);
    EXPECT_NE(Statics->marketLink.GetLink(Market::Myket), "");
    EXPECT_EQ(Prefs().GetString("SwearWordsJson"), "{}");
}

TEST(LoginData, SomeKeysDependOnOthers) {
    Game game;
    // The agreement is switched on by the presence of its key, not by its value. Web view support
    // arrives as true and still ends up off.
    LoadingManager::ReceiveServerStaticData({{"isUserAgreementActive", false},
                                             {"WebViewSupportIsActive", true},
                                             {"videoCountLimit", 3},
                                             {"SwearWordsVersion", 4},
                                             {"SwearWordsJson", "{}"},
                                             {"serverTimeMilSec", std::int64_t{1'800'000'000'000}}});

    EXPECT_TRUE(Statics->IsUserAgreementActive);
    EXPECT_FALSE(Statics->webViewSupportIsActive);
    EXPECT_EQ(Statics->MaxAllowedVideoSeen, 3);
    EXPECT_EQ(Prefs().GetInt("SwearWordsVersion"), 4);
    // The server sends milliseconds, so 1,800,000,000,000 becomes 1,800,000,000 seconds.
    EXPECT_EQ(Statics->CurrentUnixTimeSeconds(), 1'800'000'000);
}

TEST(LoginData, TheFiltersAreRebuiltAtEveryIntake) {
    Game game;
    // The number is 09 followed by nine digits. It matches the first pattern and must stop
    // matching once the second intake brings 07, so a filter kept from the first would fail here.
    for (const std::string prefix : {"09", "07"}) {
        LoadingManager::ReceiveServerStaticData(
            {{"PhoneNumberFilterIsActive", true}, {"PhoneNumberRegX", prefix + "[0-9]{9}"}});
        EXPECT_EQ(SwearWordManager::IsPhoneNumber("09123456789"), prefix == "09");
    }
}

TEST(LoginData, AnUnreadableItemCostsOnlyItself) {
    Game game;
    // The seven items that cannot be read stand beside two good ones, which must still be taken.
    // The group falls back to -1.
    LoadingManager::ReceiveServerStaticData({{"leaguesData", "no array"},
                                             {"abTestGroup", "no number"},
                                             {"GamePlaySpeedSettings", 7},
                                             {"pingMonitorSettingsJson", "{"},
                                             {"MarketsLinkJsonData", "{"},
                                             {"ChatSettings", "{"},
                                             {"PublicProfileKillSwitchJsonConfig", "{"},
                                             {"EasyGamesCount", 9},
                                             {"FriendsGameConfig", R"({"IsSpeedModeActive": true})"}});

    EXPECT_EQ(Statics->ABTestGroup, -1);
    EXPECT_EQ(Statics->EasyGamesCount, 9);
    EXPECT_TRUE(FriendsGameConfig::CONFIG->IsSpeedModeActive);
}

TEST(LoginData, EveryTableTakesItsSettingsBeforeTheStepsOfAny) {
    Game game;
    bool ticketsWereOn = false;
    // The step is in place before the table with its setting is joined, yet it must already see
    // the value from the reply.
    LoginKeys keys{.steps = {[&](const DataObject&) { ticketsWereOn = Statics->TicketCurrencyIsActive; }}};
    keys.Join({.settings = {{"TicketCurrencyIsActive", &SettingsBag::TicketCurrencyIsActive}}});
    keys.Read({{"TicketCurrencyIsActive", true}});
    EXPECT_TRUE(ticketsWereOn);
}

TEST(LoginData, NoSettingIsListedByTwoFloors) {
    std::set<std::string_view> keys;
    // insert reports false in second when the key is already in the set, so a repeated key is
    // named in the failure.
    for (const LoginSetting& setting : GameLoginKeys().settings)
        EXPECT_TRUE(keys.insert(setting.key).second) << setting.key;
}

}  // namespace
}  // namespace korvel
