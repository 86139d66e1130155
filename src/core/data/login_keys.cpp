/*
 * Applies the login's data to the settings bag and the local files by walking tables of settings
 * and steps. Each item runs through TakeOrDefault by itself, so a DataError in one does not stop
 * those after it. CoreLoginKeys builds the shared table, and Join appends others to it.
 */
#include "core/data/login_keys.h"

#include "core/analytics/analytics_manager.h"
#include "core/data/static_data_manager.h"
#include "core/market_link.h"
#include "platform/log.h"

namespace korvel {
namespace {

using realtime::DataObject;
using realtime::Value;
using Bag = SettingsBag;

// Runs an item a second time with an empty object if the data does not fit, so the default comes
// from the same code as for a missing key. A step must therefore bear being run twice, and bear an
// empty object. Errors other than DataError pass through.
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

// If abTestGroup arrives as text, AsInt throws; the second run finds no key and stores -1.
void TakeSetting(const DataObject& data, const LoginSetting& setting) {
    const Value& value = data.Contains(setting.key) ? data.Get(setting.key) : setting.whenMissing;
    // The member's type picks the Assign overload, so a setting of a new type needs both an
    // overload and an alternative in LoginSetting::field.
    std::visit([&](auto field) { Assign((*Statics).*field, value); }, setting.field);
}

}  // namespace

LoginStep ArrayStep(std::string_view key, void (*save)(const realtime::DataArray&)) {
    // The step keeps only a view of the key, so the text must outlive it, as a string literal
    // does.
    return [key, save](const DataObject& data) { save(data.GetArray(key)); };
}

// Order is kept and duplicates are not removed: if two tables name the same field, the one joined
// later wins.
void LoginKeys::Join(const LoginKeys& more) {
    settings.insert(settings.end(), more.settings.begin(), more.settings.end());
    steps.insert(steps.end(), more.steps.begin(), more.steps.end());
}

void LoginKeys::Read(const DataObject& data) const {
    for (const LoginSetting& setting : settings)
        TakeOrDefault(data, [&](const DataObject& item) { TakeSetting(item, setting); });
    for (const LoginStep& step : steps) TakeOrDefault(data, step);
}

LoginKeys CoreLoginKeys() {
    // SetABTestGroup is handed nothing from the object. It can rely on the bag, as Read has stored
    // abTestGroup before the first step runs.
    return {
        .settings = {{"abTestGroup", &Bag::ABTestGroup, -1}},
        .steps = {
            [](const DataObject&) { AnalyticsManager::SetABTestGroup(); },
            ArrayStep("avatarsData", StaticDataManager::SaveAvatarsData),
            ArrayStep("cardPacksData", StaticDataManager::SaveCardPackData),
            ArrayStep("messagePacksData", StaticDataManager::SaveMessagePackData),
            ArrayStep("messagesData", StaticDataManager::SaveMessageItemData),
            ArrayStep("emojiesData", StaticDataManager::SaveEmojiItemData),
            ArrayStep("emojiesPacksData", StaticDataManager::SaveEmojiPackData),
            ArrayStep("giftData", StaticDataManager::SaveGiftItemData),
            ArrayStep("giftPacksData", StaticDataManager::SaveGiftPackData),
            StaticDataManager::SaveKorvelData,
            StaticDataManager::SaveOtherStaticData,
            [](const DataObject& data) {
                constexpr auto kKey = "MarketsLinkJsonData";
                Statics->marketLink = data.Contains(kKey) ? MarketLink(data.GetString(kKey)) : MarketLink();
            },
        },
    };
}

}  // namespace korvel
