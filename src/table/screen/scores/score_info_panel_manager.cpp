#include "table/screen/scores/score_info_panel_manager.h"

#include <algorithm>
#include <cstdint>

#include <fmt/core.h>

#include "core/localization/localize.h"
#include "core/sound/base_sound_manager.h"
#include "core/statics.h"
#include "lobby/leagues/match_config.h"
#include "table/screen/player_panel.h"
#include "table/screen/time_bar.h"

namespace korvel {
namespace {

void ShowTeam(const Node& team, int trickPoints, int result) {
    Text(team.Find("result")).SetText(std::to_string(result));
    Text(team.Find("points")).SetLocalized(LocalizeTableName::gameplay, "trick_points", {trickPoints});
}

Task<> PlayRoundSounds(bool won) {
    BaseSoundManager::PlayRoundSlideSound();
    co_await Wait(0.3s);
    BaseSoundManager::PlayGetRoundSound();
    co_await Wait(0.3s);
    won ? BaseSoundManager::PlayRoundWinSound() : BaseSoundManager::PlayRoundLoseSound();
}

}  // namespace

void ScoreInfoPanelManager::Awake() {
    _showButton.OnClick(*this, [this] {
        BaseSoundManager::PlaySimpleClickSound();
        ShowPanel();
    });
}

void ScoreInfoPanelManager::SetGameInfo(const TableSeats& seats) {
    _seats = seats;
    Refresh();
}

void ScoreInfoPanelManager::AddNewRowToGrid(const ScoreInfoRowData& row, int player1TeamScore, int player2TeamScore) {
    if (std::ranges::count(_rows, row.roundNumber, &ScoreInfoRowData::roundNumber) == 0) _rows.push_back(row);
    Player1TeamSumScore = player1TeamScore;
    Player2TeamSumScore = player2TeamScore;
    Refresh();
}

void ScoreInfoPanelManager::ShowPanel() {
    if (!_panel) {
        _panel = node().Spawn("table/screen/scores/ScoreTable.qml");
        Button(_panel->Find("close")).OnClick(*this, [this] {
            BaseSoundManager::PlaySimpleClickSound();
            HidePanel();
        });
    }
    _panel->SetActive(true);
    Refresh();
}

void ScoreInfoPanelManager::ShowPanel(Seconds showDelay, Seconds hideDelay, std::function<void()> endCallback) {
    _endCallback = std::move(endCallback);
    _countdown.Stop();
    _countdown = Run(ShowForAWhile(showDelay, hideDelay));
}

Task<> ScoreInfoPanelManager::ShowForAWhile(Seconds showDelay, Seconds hideDelay) {
    co_await Wait(showDelay);
    ShowPanel();
    if (!_rows.empty()) Run(PlayRoundSounds(_rows.back().player1ScoreRound > _rows.back().player2ScoreRound));

    const Ref<Node> clock = _panel->Find("clock");
    clock->SetActive(true);
    co_await RunTimeBar(clock, hideDelay);
    HidePanel();
}

void ScoreInfoPanelManager::HidePanel() {
    _countdown.Stop();
    if (_panel) {
        _panel->Find("clock")->SetActive(false);
        _panel->SetActive(false);
    }
    if (const auto callback = std::exchange(_endCallback, {})) callback();
}

void ScoreInfoPanelManager::Refresh() {
    if (!_panel) return;
    ShowGameInfo();
    while (_rowNodes.size() < _rows.size()) AddRow(_rows[_rowNodes.size()]);
    _panel->Set("rowCount", roundScoreInfoRecordCount());
    ScrollView(_panel->Find("rows")).SetProgress(1);

    const auto difference = std::abs(std::int64_t{Player1TeamSumScore} - Player2TeamSumScore);
    Text(_panel->Find("mainTotal")).SetText(std::to_string(Player1TeamSumScore));
    Text(_panel->Find("otherTotal")).SetText(std::to_string(Player2TeamSumScore));
    Text(_panel->Find("difference")).SetLocalized(LocalizeTableName::gameplay, "score_difference", {difference});
}

void ScoreInfoPanelManager::ShowGameInfo() {
    for (int seat = 0; seat < kSeatCount; ++seat) {
        const Ref<Node> person = _panel->Find(fmt::format("player{}", seat));
        Text(person->Find("name")).SetText(DisplayName(_seats.allPlayers[seat]));
        Image(person->Find("avatar")).SetSprite(Statics->GetAvatar(_seats.allPlayers[seat].avatarCode));
    }

    const auto& match = Statics->LastLoadedMatchConfig;
    if (!match) return;
    const Text league = _panel->Find("league"), shuffle = _panel->Find("shuffle");
    league.SetText(match->league ? match->league->config.GetLocalizeName() : "");
    league->SetActive(!league.GetText().empty());
    shuffle.SetLocalized(LocalizeTableName::friend_game, "friend_game_table_info_korvel_shuffle_mode_lable");
    shuffle->SetActive(match->shuffleMode == ShuffleMode::Korvel);
    Text(_panel->Find("target")).SetLocalized(LocalizeTableName::gameplay, "target_score", {match->targetScore});
}

void ScoreInfoPanelManager::AddRow(const ScoreInfoRowData& data) {
    if (!_rowNodes.empty()) _rowNodes.back()->Set("newest", false);
    const Ref<Node> row = ScrollView(_panel->Find("rows")).Content().Add("table/screen/scores/ScoreRow.qml");
    _rowNodes.push_back(row);

    row->SetName(fmt::format("hand{}", data.roundNumber));
    row->Set("newest", true);
    Text(row->Find("number")).SetText(std::to_string(data.roundNumber));
    Text(row->Find("bid")).SetText(std::to_string(data.maxScore));
    Text(row->Find("outcome")).SetLocalized(LocalizeTableName::gameplay, "hand_result", {data.hakemRoundResult});
    ShowTeam(*row->Find("main"), data.player1ScoreHand, data.player1ScoreRound);
    ShowTeam(*row->Find("other"), data.player2ScoreHand, data.player2ScoreRound);

    const Image hakem = row->Find("hakem");
    hakem->SetActive(data.hakem != PlayerType::None);
    if (data.hakem == PlayerType::None) return;
    hakem.SetSprite(Statics->GetAvatar(_seats.allPlayers.at(IndexOf(data.hakem)).avatarCode));
    row->Set("hakemOnRight", IsPlayer1Team(data.hakem));
}

}  // namespace korvel
