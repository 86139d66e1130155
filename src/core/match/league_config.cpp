/*
 * Reads a league's config from JSON and answers with the colour, texts and pictures to show.
 * Whatever exists in two languages is picked at each call, so the next call after a language
 * switch gives the other one.
 */
#include "core/match/league_config.h"

#include "core/localization/localize.h"
#include "core/util/extension.h"
#include "platform/log.h"

namespace korvel {

Color LeagueColors::GetColorByScore(int score) const {
    // Only an exact score counts, not the nearest. If 165 alone has an entry, a match to 105 takes
    // the general colour.
    const auto own = TableBackgroundColorViaScore.find(score);
    return Extension::HexToColor(own == TableBackgroundColorViaScore.end() ? TableBackgroundColor : own->second);
}

std::string EndGameFreeCoinAdSettings::getWinnerButtonTitle() const {
    return ByLocale(winnerButtonTitle.FA, winnerButtonTitle.EN);
}

std::string EndGameFreeCoinAdSettings::getLoserButtonTitle() const {
    return ByLocale(loserButtonTitle.FA, loserButtonTitle.EN);
}

LeagueConfig LeagueConfig::fromJson(std::string_view json) {
    try {
        return platform::FromJson<LeagueConfig>(json, platform::OnNull::Clear);
    } catch (const platform::JsonError& error) {
        // One unreadable value costs the whole config, not just its field. The defaults are not
        // competitive, so such a league also drops out of the league list.
        Log::Warning("A league keeps the default config: {}", error.what());
        return {};
    }
}

std::string LeagueConfig::GetLocalizeName() const {
    return ByLocale(FaName, EnName);
}

const LeagueImageAsset& LeagueConfig::GetLocalizeImageAsset() const {
    return ByLocale(FaImageAsset, EnImageAsset);
}

std::vector<ImageRequestData> LeagueConfig::GetPreloadRequests() const {
    std::vector<ImageRequestData> requests;
    // Both languages are requested, up to six images, so that a later switch can find its pictures
    // cached.
    for (const LeagueImageAsset* images : {&FaImageAsset, &EnImageAsset}) {
        for (const ImageAsset* image :
             {&images->MainActiveButton, &images->MainDeactivateButton, &images->ProfileIcon}) {
            if (auto request = image->GetPreloadRequestData()) requests.push_back(std::move(*request));
        }
    }
    return requests;
}

}  // namespace korvel
