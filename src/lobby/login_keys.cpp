/*
 * Lists what the lobby takes from the login data: a table that ties keys to fields of the settings
 * bag, and steps for values that need more than a plain copy. The steps work on shared state in
 * Statics, on the league container and on the announcement store.
 */
#include "lobby/login_keys.h"

#include "core/data/others_data_manager.h"
#include "core/match/leagues_container.h"

namespace korvel {
namespace {

// The key switches the agreement on by being there, whatever its value, for this login only: a later login of the run
// that goes through the loading scene again asks only if its own data asks.
void TakeUserAgreement(const realtime::DataObject& data) {
    // Cleared before the key is looked for, so that an earlier login's agreement does not carry
    // over. It is set again only after both texts are stored, so the flag never stands for an
    // agreement whose texts were not read.
    Statics->IsUserAgreementActive = false;
    if (!data.Contains("isUserAgreementActive")) return;
    const realtime::DataObject& agreement = data.GetObject("userAgreement");
    Statics->userAgreementTitle = agreement.GetString("Title");
    Statics->userAgreementDescription = agreement.GetString("Description");
    Statics->IsUserAgreementActive = true;
}

}  // namespace

LoginKeys LobbyLoginKeys() {
    using Bag = SettingsBag;
    return {
        .settings =
            {
                {"nextDailyLeaderBoardUpdate", &Bag::NextDailyLeaderBoard},
                {"nextWeeklyLeaderBoardUpdate", &Bag::NextWeeklyLeaderBoard},
                {"nextVipLeaderBoardUpdate", &Bag::NextVipLeaderBoard},
                {"MatchCountForOpenRateUsDialog", &Bag::matchCountForOpenRateUsDialog},
                {"rateUsReward", &Bag::rateUsReward},
                {"PlayerIsRated", &Bag::playerIsRated},
                {"RepeatRateDialogIsActivate", &Bag::repeatRateDialogIsActivate},
                {"RepeatRateDialogCount", &Bag::repeatRateDialogCount},
                {"RepeatRateDialogByMatchCount", &Bag::repeatRateDialogByMatchCount},
                {"AmountOfPlayerChangeName", &Bag::amountOfPlayerChangeName},
                {"PlayerNameLength", &Bag::playerNameLength},
                {"WebViewServerAddress", &Bag::webViewServerAddress},
                {"WebViewSupportIsActive", &Bag::webViewSupportIsActive},
                {"GiftCodeButtonIsActivate", &Bag::GiftCodeButtonIsActive, true},
                {"SpectatorLobbyShortcutButtonIsActive", &Bag::SpectatorLobbyShortcutButtonIsActive},
                {"EasyGamesCount", &Bag::EasyGamesCount, 3},
            },
        .steps = {
            [](const realtime::DataObject&) {
                // Web support cannot open without an address, so an empty one overrules the
                // server's switch. This counts on both settings having been stored before the step
                // runs.
                if (Statics->webViewServerAddress.empty()) Statics->webViewSupportIsActive = false;
            },
            ArrayStep("leaguesData", LeaguesContainer::InitializeContainer),
            TakeUserAgreement,
            // Kept, and read by nothing yet.
            [](const realtime::DataObject& data) {
                constexpr std::string_view kTournament = "lastTournamentData";
                // A missing key, or a value of another kind such as null, leaves the data kept so
                // far as it is.
                if (!data.Contains(kTournament) || data.Get(kTournament).GetKind() != realtime::Kind::Object) return;
                Statics->lastCompetitionData = data.GetObject(kTournament);
            },
            [](const realtime::DataObject& data) {
                // The object is fetched whether or not the key is there, so the second argument is
                // what tells the receiver that an announcement was really sent.
                OthersDataManager::SaveAnnouncementData(data.GetObject("announcement"), data.Contains("announcement"));
            },
        },
    };
}

}  // namespace korvel
