/*
 * Keeps the finished hands and the totals in memory and copies them into a panel that is spawned
 * when first opened. Changes to the data end in Refresh, which does nothing until that panel
 * exists and then catches up. The timed ShowPanel waits, opens the panel, runs the clock and
 * finishes in HidePanel. The close button leads there too, so the end callback is called from one
 * place.
 */
#include "table/screen/scores/score_info_panel_manager.h"

#include <algorithm>
#include <cstdint>

#include <fmt/core.h>

#include "core/analytics/analytics_manager.h"
#include "core/localization/localize.h"
#include "core/match/match_config.h"
#include "core/sound/base_sound_manager.h"
#include "core/statics.h"
#include "table/screen/player_panel.h"
#include "table/screen/time_bar.h"

namespace korvel {

void ScoreInfoPanelManager::Awake() {
    _btnShowScorePanle.OnClick(*this, [this] {
        BaseSoundManager::PlaySimpleClickSound();
        ShowPanel();
    });
}

void ScoreInfoPanelManager::SetGameInfo(const TableSeats& seats) {
    _seats = seats;
    Refresh();
}

bool ScoreInfoPanelManager::HasRow(int roundNumber) const {
    return std::ranges::count(_rows, roundNumber, &ScoreInfoRowData::roundNumber) > 0;
}

void ScoreInfoPanelManager::AddNewRowToGrid(const ScoreInfoRowData& row, int player1TeamScore, int player2TeamScore) {
    if (!HasRow(row.roundNumber)) _rows.push_back(row);
    Player1TeamSumScore = player1TeamScore;
    Player2TeamSumScore = player2TeamScore;
    Refresh();
}

void ScoreInfoPanelManager::ShowPanel() {
    // The panel is spawned once and afterwards only hidden, so its rows stay and the close button
    // gets a single handler.
    if (!_panel) {
        _panel = node().Spawn("table/screen/scores/ScoreTable.qml");
        _roundEndAnimation = _panel->Attach<roundEndAnimationManager>();
        Button(_panel->Find("close")).OnClick(*this, [this] {
            BaseSoundManager::PlaySimpleClickSound();
            HidePanel();
        });
    }
    _panel->SetActive(true);
    Refresh();
}

void ScoreInfoPanelManager::ShowPanel(Seconds showDelay, Seconds hideDelay, std::function<void()> endCallback) {
    // A callback that is still waiting from an earlier call is replaced here and does not run.
    _endCallback = std::move(endCallback);
    _countdown.Stop();
    _countdown = Run(ShowForAWhile(showDelay, hideDelay));
}

Task<> ScoreInfoPanelManager::ShowForAWhile(Seconds showDelay, Seconds hideDelay) {
    co_await Wait(showDelay);
    ShowPanel();
    // The panel may open before any hand has ended, and `back` needs a row.
    if (!_rows.empty()) {
        // The animation is not awaited, so the clock starts along with it. Equal scores count as
        // lost: 80 against 80 gives false.
        Run(_roundEndAnimation->Play(_rows.back().player1ScoreRound > _rows.back().player2ScoreRound));
    }

    const Ref<Node> clock = _panel->Find("clock");
    clock->SetActive(true);
    co_await co_ImageFiller(hideDelay, clock, [this] { HidePanel(); });
}

void ScoreInfoPanelManager::HidePanel() {
    // Closing by hand must end the countdown too, or it would later hide a panel that has been
    // opened again.
    _countdown.Stop();
    if (_panel) {
        _panel->Find("clock")->SetActive(false);
        _panel->SetActive(false);
    }
    // The member is emptied before the call, so a second HidePanel finds nothing to run, and a
    // callback that opens the panel again can leave a new one there.
    if (const auto callback = std::exchange(_endCallback, {})) callback();
}

void ScoreInfoPanelManager::SendShowPanelGAEventOnEndGameState() {
    AnalyticsManager::SendGlobalEvents(GlobalEvents::show_scores_btn);
}

// Drawn rows follow the kept ones by index: with 3 hands kept and 1 drawn, the loop adds those at
// 1 and 2. Rows already drawn are not built again.
void ScoreInfoPanelManager::Refresh() {
    if (!_panel) return;
    ShowGameInfo();
    while (_scoreInfoRows.size() < _rows.size()) AddRow(_rows[_scoreInfoRows.size()]);
    _panel->Set("rowCount", roundScoreInfoRecordCount());
    ScrollView(_panel->Find("rows")).SetProgress(1);

    // Widened before the subtraction, because the difference of two ints may not fit an int.
    // Totals of 120 and 165 give 45.
    const auto diffScores = std::abs(std::int64_t{Player1TeamSumScore} - Player2TeamSumScore);
    Text(_panel->Find("mainTotal")).SetText(std::to_string(Player1TeamSumScore));
    Text(_panel->Find("otherTotal")).SetText(std::to_string(Player2TeamSumScore));
    Text(_panel->Find("difference")).SetLocalized(LocalizeTableName::gameplay, "score_difference", {diffScores});
}

void ScoreInfoPanelManager::ShowGameInfo() {
    for (int seat = 0; seat < kSeatCount; ++seat) {
        const Ref<Node> person = _panel->Find(fmt::format("player{}", seat));
        Text(person->Find("name")).SetText(DisplayName(_seats.allPlayers[seat]));
        Image(person->Find("avatar")).SetSprite(Statics->GetAvatar(_seats.allPlayers[seat].avatarCode));
    }

    const auto& match = Statics->LastLoadedMatchConfig;
    // The names and avatars above need no match; the league, shuffle and target lines stay
    // untouched until one is loaded.
    if (!match) return;
    const Text leagueType = _panel->Find("league"), txtShuffleMode = _panel->Find("shuffle");
    leagueType.SetText(match->league ? match->league->config.GetLocalizeName() : "");
    // A match without a league gets an empty text, and the label is hidden.
    leagueType->SetActive(!leagueType.GetText().empty());
    const bool korvelShuffle = match->shuffleMode == ShuffleMode::Korvel;
    _panel->Set("korvelShuffle", korvelShuffle);
    txtShuffleMode.SetLocalized(LocalizeTableName::friend_game,
                                korvelShuffle ? "friend_game_table_info_korvel_shuffle_mode_lable"
                                              : "friend_game_table_info_random_shuffle_mode_lable");
    Text(_panel->Find("target")).SetLocalized(LocalizeTableName::gameplay, "target_score", {match->targetScore});
}

void ScoreInfoPanelManager::AddRow(const ScoreInfoRowData& data) {
    // The last row steps down before the new one is appended, since `back` would then mean the new
    // one. Only the newest row is left active.
    if (!_scoreInfoRows.empty()) _scoreInfoRows.back()->RowSetAcive(false);
    const Layout rowsContnet = ScrollView(_panel->Find("rows")).Content();
    const auto row =
        _scoreInfoRows.emplace_back(rowsContnet.Add("table/screen/scores/ScoreRow.qml")->Attach<ScoreInfoRow>());
    row->node().SetName(fmt::format("hand{}", data.roundNumber));
    row->SetRowDate(data);
    row->RowSetAcive(true);
}

}  // namespace korvel
