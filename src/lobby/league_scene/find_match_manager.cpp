#include "lobby/league_scene/find_match_manager.h"

#include <algorithm>
#include <string_view>
#include <vector>

#include "core/data/player_profile_manager.h"
#include "core/match/game_play_player_data_controller.h"
#include "core/shell/custom_scene_manager.h"
#include "core/sound/base_sound_manager.h"
#include "core/statics.h"
#include "core/util/text_utility.h"
#include "engine/localization.h"
#include "engine/random.h"
#include "engine/scenes.h"
#include "net/network_manager.h"
#include "platform/text.h"

namespace korvel {
namespace {

void Caption(const Node& seat, const std::string& name, int level) {
    Text(seat.Find("name")).SetText(ShownName(name));
    Text(seat.Find("level")).SetText(std::to_string(level));
}

void Seat(Node& seat, const std::string& name, int level, int avatarCode) {
    Caption(seat, name, level);
    Image(seat.Find("avatar")).SetSprite(Statics->GetAvatar(avatarCode));
    seat.Set("searching", false);
}

void Pop(Node& node, float fromScale) {
    node.SetActive(true);
    node.SetScale(fromScale);
    node.ScaleTo(1, 0.35s).SetEase(Ease::OutBack);
}

}  // namespace

void NetworkManager::SendFindMatchRequest(const LeagueItem& league, bool doubleScore) {
    DataObject data{
        {"league_id", league.ID},
        {"doubleScore", doubleScore},
        {"EnableSpecialGamePlayWithTicket", std::exchange(Statics->EnableSpecialGamePlayWithTicket, false)}};
    if (league.ID == LeagueItem::PRACTICAL) data.Put("IsZerovadiMode", Statics->IsZerovadi);
    SendRequest("joinFindMatch", std::move(data));
}

void FindMatchManagr::ShowMatchMackingPanel(LeaguePtr league) {
    EndSearch();
    node().SetActive(true);
    node().Set("found", false);
    _searchStart = Time::Now();
    _versus->SetActive(false);
    _countdown->SetActive(false);
    Text(Find("leagueName")).SetText(league->config.GetLocalizeName());
    Text(Find("prize")).SetLocalized("main_menu", "amount", {league->Prize});

    const PlayerProfile& profile = *PlayerProfileManager::playerProfile;
    Seat(*Find("me"), profile.playerName, profile.level, profile.avatarCode);
    for (const auto& seat : _otherSeats) seat->Set("searching", true);
    Run(ShuffleSeats());
    BaseSoundManager::PlayFindMatchMusic();

    NetworkManager::Instance()->SetIsGameStarting(true);
    RunAfter(2s, [this, league] { Search(league); });
}

// A cut may take the request, and the end of a login takes the player out of the server's queue.
void FindMatchManagr::Search(LeaguePtr league) {
    const auto ask = [league, doubleScore = Statics->EnableSpecialGamePlay,
                      withTicket = Statics->EnableSpecialGamePlayWithTicket] {
        Statics->EnableSpecialGamePlayWithTicket = withTicket;
        NetworkManager::Instance()->SendFindMatchRequest(*league, doubleScore);
    };
    ask();
    NetworkManager::Instance()->Reconnected.Add(*this, [ask](NetworkManager::Reconnection) { ask(); });
}

void FindMatchManagr::EndSearch() {
    StopAllTasks();
    NetworkManager::Instance()->Reconnected.Remove(*this);
}

// The first sample is the guest's name, which no seat flicks through, and neither does the player's own.
Task<> FindMatchManagr::ShuffleSeats() {
    auto sampleNames = platform::Split(Strings().Get("league", "sample_names"), " ");
    if (sampleNames.size() < 2) co_return;
    const std::string& own = PlayerProfileManager::playerProfile->playerName;
    sampleNames.erase(std::remove(sampleNames.begin() + 1, sampleNames.end(), own), sampleNames.end());
    if (sampleNames.size() < 2) co_return;
    while (true) {
        // One person cannot sit at two seats: each seat of a round draws from the names that the others left.
        std::vector<std::string_view> left(sampleNames.begin() + 1, sampleNames.end());
        for (const auto& seat : _otherSeats) {
            const int pick = Random::Range(0, static_cast<int>(left.size()));
            Caption(*seat, std::string(left.at(pick)), Random::Range(1, 99));
            if (left.size() > 1) left.erase(left.begin() + pick);
        }
        co_await Wait(0.05s);
    }
}

void FindMatchManagr::OpenLevelScene() {
    // The server repeats a seating that goes unanswered.
    if (_opening.IsRunning()) return;
    EndSearch();
    node().SetActive(true);  // A search that was given up may still be answered.
    node().Set("found", true);

    // Each sits with the team that it plays for: friends who meet here must not be shown as partners by chance.
    const auto& players = GamePlayPlayerDataController::GetInstance().allPlayers;
    const std::array<PlayerType, 3> seatsShown{PlayerType::Player3, PlayerType::Player2, PlayerType::Player4};
    for (std::size_t i = 0; i < seatsShown.size(); ++i) {
        const PlayerDataInGamePlay& player = players[IndexOf(seatsShown[i])];
        Seat(*_otherSeats[i], player.name, player.level, player.avatarCode);
        Pop(*_otherSeats[i], 0.8f);
    }
    // The table is compiled while the seats are shown and counted down.
    Scenes().Prepare(SceneNames::GamePlay);
    _opening = Run(OpeningSequence());
}

Task<> FindMatchManagr::OpeningSequence() {
    BaseSoundManager::PlayFoundPlayerSound();
    co_await Wait(0.5s);
    Pop(*_versus, 2.5f);
    BaseSoundManager::PlayVsSound();
    co_await Wait(1.5s);
    _versus->SetActive(false);
    for (const char* count : {"3", "2", "1"}) {
        _countdown.SetText(count);
        Pop(*_countdown.node(), 1.6f);
        BaseSoundManager::PlayTickSound();
        co_await Wait(1s);
    }
    CustomSceneManager::OpenScene(SceneNames::GamePlay);
}

bool FindMatchManagr::IsOverdue() const {
    return node().IsActive() && !_opening.IsRunning() && Time::Now() - _searchStart > 1min;
}

void FindMatchManagr::StopFindMatch() {
    EndSearch();
    node().SetActive(false);
}

}  // namespace korvel
