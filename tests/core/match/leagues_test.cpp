/*
 * Feeds league records to LeaguesContainer and checks the ordered list, the parsed configs, the
 * image requests and the rules a match takes from its league. The container is reached through
 * free functions, and each InitializeContainer replaces the leagues of the one before, so a test
 * that needs leagues fills it first. Configs are also parsed directly with LeagueConfig::fromJson
 * where the container does not matter. The fixture's engine runs the coroutines that load sprites.
 */
#include <gmock/gmock.h>

#include "core/match/match_config.h"
#include "core/statics.h"
#include "support/bare_engine.h"

namespace korvel {
namespace {

using realtime::DataObject;
using testing::ElementsAre;
using namespace LeaguesContainer;

class Leagues : public testing::Test {
protected:
    BareEngine engine;
};

DataObject League(int id, const char* config) {
    // The fee follows from the id, so league 1 costs 100, a number the tests below look for.
    return {{"id", id}, {"entry", 100 * id}, {"config", config}};
}

TEST_F(Leagues, AreListedInOrderAndReplacedByTheNextLogin) {
    // Leagues 3 and 2 share order_index 2 and keep their order of arrival, after league 1 with
    // index 1. League 5 is not competitive and is left out.
    InitializeContainer({League(3, R"({"is_competitive":true,"order_index":2})"), League(5, "{}"),
                         League(2, R"({"is_competitive":true,"order_index":2})"),
                         League(1, R"({"is_competitive":true,"order_index":1})")});
    const auto listed = GetCompetitiveLeagues();
    EXPECT_THAT(listed, ElementsAre(1, 3, 2));

    InitializeContainer({League(5, "{}")});
    EXPECT_FALSE(GetLeagueByID(1));
    // The list keeps its leagues readable after the container has dropped them.
    EXPECT_EQ(listed.front()->Enterance, 100);
}

TEST_F(Leagues, BadDataCostsNoOtherLeague) {
    // A lacking config and one that cannot be parsed both leave the defaults, and "junk" is
    // skipped. The second record for league 3 is ignored, otherwise its target score would be 1
    // and not 165.
    InitializeContainer({DataObject{{"id", 1}}, League(2, "[oops"), "junk", League(3, R"({"is_competitive":true})"),
                         League(3, R"({"target_score":1})")});
    for (int id : {1, 2, 3}) {
        ASSERT_TRUE(GetLeagueByID(id));
        const LeagueConfig& config = GetLeagueByID(id)->config;
        EXPECT_EQ(config.TargetScore, 165);
        EXPECT_TRUE(config.IsSilent);
        EXPECT_EQ(config.Colors.GetColorByScore(165), Color::Rgb(0xA1C7E0));
    }
    EXPECT_TRUE(GetAllPreloadRequests().empty());
}

TEST_F(Leagues, ConfigGivesColoursAndTheFreeCoinOffer) {
    const auto config = LeagueConfig::fromJson(R"({"is_silent":null,"trump_mode":"Gold",
        "colors":{"TableBackgroundColor":"#102030","TableBackgroundColorViaScore":{"165":"#f000","330":"#12345g"}},
        "endgame_free_coin_ad_settings":{"adRewardCoin":{"Loss":40},"loserButtonTitle":{"EN":"Win back"}}})");
    // An explicit null reads as false, whereas a lacking key gives true, as the test above shows.
    EXPECT_FALSE(config.IsSilent);
    EXPECT_EQ(config.TrumpMode, TrumpMode::Gold);
    // A score without its own entry takes the general table colour. "#f000" is the short form with
    // alpha: full red, fully transparent. The malformed "#12345g" gives white, not the general
    // colour.
    EXPECT_EQ(config.Colors.GetColorByScore(1), Color::Rgb(0x102030));
    EXPECT_EQ(config.Colors.GetColorByScore(165), (Color{1, 0, 0, 0}));
    EXPECT_EQ(config.Colors.GetColorByScore(330), Color::Rgb(0xFFFFFF));
    EXPECT_EQ(config.EndGameFreeCoinAdSettings.getAdRewardCoin(WinnerState::Win), 0);
    EXPECT_EQ(config.EndGameFreeCoinAdSettings.getAdRewardCoin(WinnerState::Loss), 40);
    EXPECT_EQ(config.EndGameFreeCoinAdSettings.getLoserButtonTitle(), "Win back");
}

TEST_F(Leagues, RemoteImagesGetStableIdsForThePlayersRegion) {
    const auto config = LeagueConfig::fromJson(R"({
        "en_image":{"MainActiveButton":{"Source":"URL","NativeURL":"https://cdn.example/a.png/جام😀"}},
        "fa_image":{"MainActiveButton":{"LocalKey":"gold"},"ProfileIcon":{"Source":"URL","Version":2,
            "NativeURL":"https://cdn.example/gold.png","NonNativeURL":"https://abroad.example/gold"}}})");
    const auto withId = [](auto id) { return testing::Field(&ImageRequestData::id, id); };
    // An id joins a file name, a signed number and the version, so the double hyphen is a
    // separator followed by a minus sign. A lacking version counts as 0. The Persian image comes
    // first, and the entry with just a LocalKey asks for nothing.
    EXPECT_THAT(config.GetPreloadRequests(),
                ElementsAre(withId("gold.png--921091178-2"), withId("a.png--103048841-0")));
    Statics->SetUserRegion(Region::NonNative);
    // The English image has no address for this region, yet it still yields a request, with an
    // empty id.
    EXPECT_THAT(config.GetPreloadRequests(), ElementsAre(withId(testing::StartsWith("gold-")), withId("")));
}

// The image is taken by value because a coroutine copies its parameters into its frame; a
// reference could dangle once the caller's loop moves on.
Task<> Load(ImageAsset image, std::vector<Sprite>* sprites) {
    sprites->push_back(co_await image.GetSpriteAsync());
}

TEST_F(Leagues, OnlyAShippedImageShowsWithoutAPreload) {
    std::vector<Sprite> sprites;
    // The third image has a LocalKey too, but its source is a URL, so without a preload it gives
    // an empty sprite and does not fall back to the key.
    for (const ImageAsset& image : {ImageAsset{.LocalKey = "leagues/2-locked"}, ImageAsset{},
                                    ImageAsset{AssetSource::URL, "leagues/2", "https://cdn.example/gold.png", ""}}) {
        engine.Root()->Run(Load(image, &sprites));
    }
    engine.Step();
    EXPECT_THAT(sprites, ElementsAre(Sprite("leagues/2-locked"), Sprite(), Sprite()));
}

TEST_F(Leagues, OnlyACompetitiveLeagueOverridesTheTablesRules) {
    InitializeContainer({League(1, R"({"is_competitive":true})"), League(LeagueItem::FRIENDS, "{}")});
    DataObject rules{
        {"leagueId", 1}, {"targetScore", 330}, {"entranceFee", 7}, {"gameCoreMode", "Joker"}, {"shuffleMode", "1"}};
    // The lambda captures the rules by reference, so the second call sees the league id changed in
    // between.
    const auto summary = [&] {
        const auto match = MatchConfig::FromDataObject(rules);
        return std::tuple(match->isFriendMatch(), match->targetScore, match->entranceFee, match->gameCoreMode,
                          match->shuffleMode);
    };
    // The competitive league replaces what the table sent: 165 for 330, and its entry of 100 for
    // 7. Below, the friends league lets the sent values through.
    EXPECT_EQ(summary(), std::tuple(false, 165, 100, GameCoreMode::Standard, ShuffleMode::Normal));
    rules.Put("leagueId", LeagueItem::FRIENDS);
    EXPECT_EQ(summary(), std::tuple(true, 330, 7, GameCoreMode::Joker, ShuffleMode::Korvel));

    // Mode names are case-sensitive, and an unknown one is an error, not a default. So is a league
    // id the container does not hold.
    EXPECT_THROW(MatchConfig::FromDataObject(rules.Put("gameCoreMode", "joker")), realtime::DataError);
    EXPECT_THROW(MatchConfig::FromDataObject({{"leagueId", 9}}), realtime::DataError);
    EXPECT_FALSE(MatchConfig{}.isFriendMatch());
}

}  // namespace
}  // namespace korvel
