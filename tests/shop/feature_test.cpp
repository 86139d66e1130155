/*
 * Checks the shop's rules without a running game: which changes of the feature state are
 * announced, how server replies become records, how a product id gives its purchase type, and how
 * prices are rounded and written. The state tests collect the announcements in order, through a
 * subscription that lasts as long as its owner object. The price texts depend on the language
 * selected in the shared Strings(), which the last test sets for each row and then puts back.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/localization.h"
#include "platform/record.h"
#include "shop/feature/shop_v2.h"
#include "shop/purchase/products.h"

namespace korvel {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using enum FeatureProperty;

// The callback holds this, so a Watched must stay where it was built. It hears changes made after
// its construction, not the state it found.
struct Watched {
    explicit Watched(FeatureState& state) {
        state.PropertyChanged.Add(
            owner, [this](const FeatureState&, const PropertyChangedEventArgs& e) { names.push_back(e.Property); });
    }
    Object owner;
    std::vector<FeatureProperty> names;
};

TEST(FeatureState, OnlyAChangedSwitchIsTold) {
    ShopV2StateUpdater state;
    Watched watched(state);
    EXPECT_TRUE(state.IsFeatureOn());
    state.SetIsFeatureOn(true);
    EXPECT_THAT(watched.names, IsEmpty());
    state.SetIsFeatureOn(false);
    EXPECT_THAT(watched.names, ElementsAre(IsFeatureOn));
}

// The purchase system sees the switch twice when it changes, and the other two also when they do not.
TEST(FeatureState, TheShopsDataIsToldInItsOrder) {
    ShopV2StateUpdater state;
    Watched watched(state);
    state.UpdateFeatureData({.FeatureEnableStatus = false, .IsFallbackAvailable = true});
    // The switch goes from on to off, which adds one IsFeatureOn to the one that each update
    // brings. The same data again gives just one.
    EXPECT_THAT(watched.names, ElementsAre(IsFallbackAvailable, IsFeatureOn, IsFeatureOn, ConfigData));
    watched.names.clear();
    state.UpdateFeatureData({.FeatureEnableStatus = false, .IsFallbackAvailable = true});
    EXPECT_THAT(watched.names, ElementsAre(IsFallbackAvailable, IsFeatureOn, ConfigData));
}

TEST(FeatureState, ASubscriberEndsWithItsOwner) {
    ShopV2StateUpdater state;
    int heardByTheEnded = 0;
    // On the heap so that it can end before the state does; the other subscriber must go on
    // hearing.
    auto ended = std::make_unique<Object>();
    state.PropertyChanged.Add(*ended, [&](const FeatureState&, const PropertyChangedEventArgs&) { ++heardByTheEnded; });
    const Watched kept(state);
    ended.reset();
    state.SetIsFeatureOn(false);
    EXPECT_EQ(heardByTheEnded, 0);
    EXPECT_THAT(kept.names, ElementsAre(IsFeatureOn));
}

TEST(FeatureRecords, RepliesReadAsTheServerWritesThem) {
    const auto status =
        platform::FromJson<OperationResult<bool>>(R"({"success": true, "message": "", "result": true})");
    EXPECT_TRUE(status.Success);
    EXPECT_EQ(status.Message, "");
    EXPECT_TRUE(status.Result);

    // The JSON keys differ from the field names: Enable, UseFallback and ClientConfig. An empty
    // ClientConfig still gives a config, whose timeout reads as 0.
    const auto data =
        platform::FromJson<ShopV2StateDto>(R"({"Enable": false, "UseFallback": true, "ClientConfig": {}})");
    EXPECT_FALSE(data.FeatureEnableStatus);
    EXPECT_TRUE(data.IsFallbackAvailable);
    ASSERT_TRUE(data.ShopV2ConfigData);
    EXPECT_EQ(data.ShopV2ConfigData->OverrideModuleRequestTimeoutSeconds(), 0);
    EXPECT_FALSE(platform::FromJson<PurchaseModuleRespond>("{}").UsePgw());
}

TEST(ProductType, AProductIsTypedByTheFirstPartItHolds) {
    using enum PurchaseType;
    // The order of the checks decides, not the position in the id: sub_tickets is a Ticket
    // although it begins with sub, and coin_sub is a Subscription although it begins with coin.
    const std::pair<const char*, PurchaseType> cases[] = {
        {"tickets_5", Ticket}, {"sub_vip_week", Subscription}, {"coins_1000", Normal},    {"debug_pack", Normal},
        {"xp1", Xp},           {"sub_tickets", Ticket},        {"coin_sub", Subscription}};
    for (const auto& [id, type] : cases) EXPECT_EQ(ShopUtility::GetPurchaseTypeByProductId(id), type) << id;
    EXPECT_THROW(ShopUtility::GetPurchaseTypeByProductId("offer_1"), std::invalid_argument);
    EXPECT_FALSE(ShopUtility::TryGetPurchaseType(""));
}

TEST(RegionalPrice, DollarsBecomeCentsWithHalvesToTheEvenCent) {
    EXPECT_EQ(RegionalPrice(Region::Native, 20000, 0.99F), 20000);
    // 0.125 and 0.375 are exact in binary, so they are true halves: 12.5 goes down to 12 and 37.5
    // up to 38.
    for (const auto& [dollars, cents] : {std::pair(0.99F, 99), {1.99F, 199}, {0.125F, 12}, {0.375F, 38}}) {
        EXPECT_EQ(RegionalPrice(Region::NonNative, 0, dollars), cents) << dollars;
    }
}

// Every selling screen and the store's sheet show this one text, so its forms are the shop's.
TEST(PriceText, EachRegionInItsUnitAndEachLanguageWithItsSeparator) {
    // Outside the native region the price is in cents, and the part after the separator keeps two
    // digits: 1205 becomes $12.05.
    const struct {
        Region region;
        std::string_view locale;
        int price;
        std::string_view text;
    } cases[] = {
        {Region::Native, kPersian, 20000, "20,000 تومان"}, {Region::Native, kEnglish, 20000, "20,000 Toman"},
        {Region::NonNative, kEnglish, 199, "$1.99"},       {Region::NonNative, kPersian, 199, "$1٫99"},
        {Region::NonNative, kEnglish, 99, "$0.99"},        {Region::NonNative, kEnglish, 1205, "$12.05"},
        {Region::NonNative, kEnglish, 500, "$5.00"},
    };
    for (const auto& row : cases) {
        Strings().Select(row.locale);
        EXPECT_EQ(PriceText(row.region, row.price), row.text) << row.locale << " " << row.price;
    }
    // The selection outlives the test, and the last row leaves it on English.
    Strings().Select(kPersian);
}

}  // namespace
}  // namespace korvel
