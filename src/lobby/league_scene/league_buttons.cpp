/*
 * Builds the list of leagues a player may choose from, one button per league. ListedLeagues picks
 * the leagues; each button fills its labels and starts loading its picture when it awakes, and
 * BuildList then reveals the buttons one by one. The profile's match count decides the lock, the
 * picture and whether a press is taken, so all three go through MatchesToUnlock.
 */
#include "lobby/league_scene/league_buttons.h"

#include "core/data/player_profile_manager.h"
#include "core/util/saturating.h"
#include "lobby/league_scene/league_manager.h"
#include "platform/text.h"

namespace korvel {
namespace {

constexpr std::size_t minButtonsCountRequeredScroll = 4;

// Never negative: with a limit of 10, 7 matches played give 3, and 12 played give 0, which means
// unlocked.
int MatchesToUnlock(const LeagueItem& league) {
    return std::max(0, SubSat(league.LimitMatchCount, PlayerProfileManager::playerProfile->matchCount));
}

const ImageAsset& BackgroundOf(const LeagueItem& league) {
    const LeagueImageAsset& images = league.config.GetLocalizeImageAsset();
    return MatchesToUnlock(league) > 0 ? images.MainDeactivateButton : images.MainActiveButton;
}

std::vector<LeaguePtr> ListedLeagues() {
    const PlayerProfile& profile = *PlayerProfileManager::playerProfile;
    std::vector<LeaguePtr> listed;
    for (LeaguePtr league : LeaguesContainer::GetCompetitiveLeagues()) {
        if (profile.level < league->config.MinLevel) continue;
        // The swap comes after the level check, so a newcomer's onboarding league is listed by the
        // beginner league's MinLevel. If no onboarding league exists the pointer is null, and the
        // entry is dropped below.
        if (league == LeagueItem::BEGINNER && profile.matchCount == 0) {
            league = LeaguesContainer::GetLeagueByID(LeagueItem::ONBOARDING);
        }
        if (league && LeagueButton::IsAccessible(*league)) listed.push_back(league);
    }
    return listed;
}

}  // namespace

bool LeagueButton::IsAccessible(const LeagueItem& league) {
    const ImageAsset& image = BackgroundOf(league);
    return image.IsCached() || !platform::IsBlank(image.LocalKey);
}

void LeagueButton::LoadLeagueData() {
    const LeagueItem& league = *leagueItem;
    const int missing = MatchesToUnlock(league);
    node().SetName("league" + std::to_string(league.ID));
    node().Set("locked", missing > 0);
    node().SetInteractable(false);

    Text(Find("name")).SetText(league.config.GetLocalizeName());
    Text(Find("rules"))
        .SetLocalized("league", "rules", {league.config.GameMode == GameCoreMode::Joker, league.config.TargetScore});
    Text(Find("fee")).SetLocalized("league", "fee", {league.Enterance});
    Text(Find("prize")).SetLocalized("main_menu", "amount", {league.Prize});
    Text(Find("winXp")).SetText(std::to_string(league.XpWin));
    Text(Find("winScore")).SetText(std::to_string(league.ScoreWin));
    Text(Find("unlock")).SetLocalized("league", "unlock", {missing});

    Button(&node()).OnClick(*this, [this] { LeagueManager::Instance()->OnClickLeague(leagueItem); });
    _loading = Run(LoadBackground());
}

Task<> LeagueButton::LoadBackground() {
    const Sprite sprite = co_await BackgroundOf(*leagueItem).GetSpriteAsync();
    Image(Find("background")).SetSprite(sprite);
}

Task<> LeagueButton::Reveal() {
    // Waiting for the picture first keeps the face from appearing without its background. A locked
    // league is shown too, but stays closed to presses.
    co_await _loading;
    Find("face")->SetActive(true);
    node().SetInteractable(MatchesToUnlock(*leagueItem) == 0);
}

Task<> LeagueButtonsLoader::BuildList() {
    std::vector<Ref<LeagueButton>> buttons;
    for (const LeaguePtr& league : ListedLeagues()) {
        buttons.push_back(_parent.Add("lobby/league_scene/LeagueButton.qml")->Attach<LeagueButton>(league));
    }
    _parent.Rebuild();
    co_await EndOfFrame();
    co_await NextFixedStep();

    // Three buttons switch the scroll off, four switch it on.
    buttons.size() < minButtonsCountRequeredScroll ? _arrows->DisableScroll() : _arrows->EnableScroll();
    for (const auto& button : buttons) {
        co_await Wait(0.15s);
        button->ShowButton();
    }
}

}  // namespace korvel
