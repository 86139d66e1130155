// The "data" object of the game-zone login: which key fills what, and with which value when it is missing.
#include <variant>

#include "core/analytics/analytics_manager.h"
#include "core/data/others_data_manager.h"
#include "core/data/static_data_manager.h"
#include "core/filter/swear_word_manager.h"
#include "core/match/leagues_container.h"
#include "core/match/speed_settings.h"
#include "core/statics.h"
#include "core/util/extension.h"
#include "engine/application.h"
#include "entry/loading/loading_manager.h"
#include "net/ping/ping_monitor.h"
#include "platform/log.h"

namespace korvel {
namespace {

using realtime::DataObject;
using realtime::Value;
using Bag = SettingsBag;

struct Setting {
    std::string_view key;
    std::variant<bool Bag::*, int Bag::*, std::int64_t Bag::*, std::string Bag::*> field;
    Value whenMissing{};  // 0, false or empty
};

const Setting kSettings[] = {
    {"TicketCurrencyIsActive", &Bag::TicketCurrencyIsActive},
    {"serverTimeMilSec", &Bag::ServerTimeMilliSec},
    {"nextDailyLeaderBoardUpdate", &Bag::NextDailyLeaderBoard},
    {"nextWeeklyLeaderBoardUpdate", &Bag::NextWeeklyLeaderBoard},
    {"nextVipLeaderBoardUpdate", &Bag::NextVipLeaderBoard},
    {"baseUrl", &Bag::BaseUrl},
    {"ZarrinPalAppID", &Bag::ZarrinPalAppID, "Korvel"},
    {"MatchCountForOpenRateUsDialog", &Bag::matchCountForOpenRateUsDialog},
    {"rateUsReward", &Bag::rateUsReward},
    {"PlayerIsRated", &Bag::playerIsRated},
    {"RepeatRateDialogIsActivate", &Bag::repeatRateDialogIsActivate},
    {"RepeatRateDialogCount", &Bag::repeatRateDialogCount},
    {"RepeatRateDialogByMatchCount", &Bag::repeatRateDialogByMatchCount},
    {"AmountOfPlayerChangeName", &Bag::amountOfPlayerChangeName},
    {"PlayerNameBadWordFilterIsActive", &Bag::playerNameBadWordFilterIsActive},
    {"ChatBadWordFilterIsActive", &Bag::chatBadWordFilterIsActive},
    {"PhoneNumberFilterIsActive", &Bag::phoneNumberFilterIsActive},
    {"PhoneNumberRegX", &Bag::phoneNumberRegx},
    {"PlayerNameLength", &Bag::playerNameLength},
    {"SpectatorGamePlayIsActive", &Bag::spectatorGamePlayIsActive},
    {"WebViewServerAddress", &Bag::webViewServerAddress},
    {"WebViewSupportIsActive", &Bag::webViewSupportIsActive},
    {"GiftCodeButtonIsActivate", &Bag::GiftCodeButtonIsActive, true},
    {"DeleteAccountIsActive", &Bag::DeleteAccountIsActive},
    {"abTestGroup", &Bag::ABTestGroup, -1},
    {"ScoreVFXIsActive", &Bag::ScoreVFXIsActive},
    {"OnboardingTutorialIsActive", &Bag::OnboardingTutorialIsActive},
    {"SpectatorLobbyShortcutButtonIsActive", &Bag::SpectatorLobbyShortcutButtonIsActive},
    {"EasyGamesCount", &Bag::EasyGamesCount, 3},
};

const std::pair<std::string_view, void (*)(const realtime::DataArray&)> kCatalogue[] = {
    {"leaguesData", LeaguesContainer::InitializeContainer},
    {"avatarsData", StaticDataManager::SaveAvatarsData},
    {"cardPacksData", StaticDataManager::SaveCardPackData},
    {"messagePacksData", StaticDataManager::SaveMessagePackData},
    {"messagesData", StaticDataManager::SaveMessageItemData},
    {"emojiesData", StaticDataManager::SaveEmojiItemData},
    {"emojiesPacksData", StaticDataManager::SaveEmojiPackData},
    {"giftData", StaticDataManager::SaveGiftItemData},
    {"giftPacksData", StaticDataManager::SaveGiftPackData},
    {"shopData", StaticDataManager::SaveCoinShopData},
    {"subscriptionShopData", StaticDataManager::SaveSubscriptionShopItemData},
    {"shopTicketData", StaticDataManager::SaveTicketShopData},
};

// An item of the wrong kind counts as missing, so that one slip of the server does not cost the player the login.
template <class Take>
void TakeOrDefault(const DataObject& data, Take take) {
    try {
        take(data);
    } catch (const realtime::DataError& error) {
        Log::Warning("An item of the login data is left at its default: {}", error.what());
        take(DataObject{});
    }
}

void Assign(bool& field, const Value& value) {
    field = value.AsBool();
}
void Assign(int& field, const Value& value) {
    field = value.AsInt();
}
void Assign(std::int64_t& field, const Value& value) {
    field = value.AsLong();
}
void Assign(std::string& field, const Value& value) {
    field = value.AsString();
}

void TakeSetting(const DataObject& data, const Setting& setting) {
    const Value& value = data.Contains(setting.key) ? data.Get(setting.key) : setting.whenMissing;
    std::visit([&](auto field) { Assign((*Statics).*field, value); }, setting.field);
}

// The key switches the agreement on by being there, whatever its value.
void TakeUserAgreement(const DataObject& data) {
    if (!data.Contains("isUserAgreementActive")) return;
    const DataObject& agreement = data.GetObject("userAgreement");
    Statics->userAgreementTitle = agreement.GetString("Title");
    Statics->userAgreementDescription = agreement.GetString("Description");
    Statics->IsUserAgreementActive = true;
}

void TakeWordFilter(const DataObject& data) {
    if (data.Contains("SwearWordsVersion")) {
        Prefs().SetString("SwearWordsJson", data.GetString("SwearWordsJson"));
        Prefs().SetInt("SwearWordsVersion", data.GetInt("SwearWordsVersion"));
    }
    const auto modeOf = [&](std::string_view key) {
        return static_cast<SwearWordFilterMode>(Extension::GetValueOrDefault(data, key, 1));
    };
    SwearWordManager::LoadDataGenerateRegex(
        {.chat = modeOf("SwearWordFilterMode_Chat"), .playerName = modeOf("SwearWordFilterMode_PlayerName")});
}

template <class Record>
Record RecordIn(const DataObject& data, std::string_view key) {
    return platform::TryFromJson<Record>(data.GetString(key)).value_or(Record{});
}

// What takes more than a copy.
void (*const kSteps[])(const DataObject&) = {
    [](auto& data) {
        StaticDataManager::SaveXpPackData(data.GetArray("getXpShop"), data.GetBool("isXpBoosterActive"));
    },
    StaticDataManager::SaveKorvelData,
    StaticDataManager::SaveOtherStaticData,
    [](auto& data) { PingMonitor::SetActiveMonitoring(data.GetString("pingMonitorSettingsJson")); },
    TakeUserAgreement,
    [](auto& data) {
        OthersDataManager::SaveAnnouncementData(data.GetObject("announcement"), data.Contains("announcement"));
    },
    TakeWordFilter,
    [](auto& data) {
        Statics->GamePlaySpeedModes = SpeedSettings::FromDataObject(data.GetObject("GamePlaySpeedSettings"));
    },
    // TODO(shop): hand "specialOffer" to the announcement controller
    [](auto& data) {
        constexpr auto kKey = "MarketsLinkJsonData";
        Statics->marketLink = data.Contains(kKey) ? MarketLink(data.GetString(kKey)) : MarketLink();
    },
    [](auto& data) {
        Statics->PublicProfileKillSwitch =
            RecordIn<PublicProfileKillSwitchConfig>(data, "PublicProfileKillSwitchJsonConfig");
    },
    [](auto& data) {
        constexpr auto kKey = "VipRewardConfig";
        VipRewardData->LoadDataFromDataObject(data.Contains(kKey) ? &data.GetObject(kKey) : nullptr);
    },
    [](auto& data) { Statics->chatSettings = RecordIn<ChatSettings>(data, "ChatSettings"); },
    [](auto& data) { FriendsGameConfig::Load(data.GetString("FriendsGameConfig")); },
};

}  // namespace

void LoadingManager::ReceiveServerStaticData(const DataObject& login) {
    AnalyticsManager::BackfillUpTo(UserOnBoardingFunnelEvent::LoginDataReceived);

    // The settings come first: the ticket shop is kept only while tickets are switched on.
    for (const Setting& setting : kSettings)
        TakeOrDefault(login, [&](const auto& data) { TakeSetting(data, setting); });
    Statics->StartTime = Time::Real();
    if (Statics->webViewServerAddress.empty()) Statics->webViewSupportIsActive = false;
    AnalyticsManager::SetABTestGroup();

    for (const auto& [key, save] : kCatalogue)
        TakeOrDefault(login, [&](const auto& data) { save(data.GetArray(key)); });
    for (const auto step : kSteps) TakeOrDefault(login, step);

    AnalyticsManager::BackfillUpTo(UserOnBoardingFunnelEvent::LoginDataDeserialized);
}

}  // namespace korvel
