// The table of the finished hands (ScoreTable.qml). It keeps the scores all along, and is drawn when first opened.
#pragma once

#include <vector>

#include "core/match/seats.h"
#include "engine/widgets.h"
#include "table/screen/scores/round_end_animation_manager.h"
#include "table/screen/scores/score_info_row.h"

namespace korvel {

class ScoreInfoPanelManager : public Component {
public:
    explicit ScoreInfoPanelManager(Button showButton) : _btnShowScorePanle(std::move(showButton)) {}

    void SetGameInfo(const TableSeats& seats);
    // A hand that is listed already only brings the totals up to date.
    void AddNewRowToGrid(const ScoreInfoRowData& row, int player1TeamScore, int player2TeamScore);
    void ActiveButton() { _btnShowScorePanle->SetActive(true); }

    void ShowPanel();
    // With a countdown. `endCallback` runs once, when the time is up or the player closes the panel.
    void ShowPanel(Seconds showDelay, Seconds hideDelay, std::function<void()> endCallback = {});
    void HidePanel();
    static void SendShowPanelGAEventOnEndGameState();
    bool IsShown() const { return _panel && _panel->IsActive(); }

    int roundScoreInfoRecordCount() const { return static_cast<int>(_rows.size()); }
    bool HasRow(int roundNumber) const;
    int Player1TeamSumScore = 0;
    int Player2TeamSumScore = 0;

private:
    void Awake() override;
    void Refresh();
    void ShowGameInfo();
    void AddRow(const ScoreInfoRowData& row);
    Task<> ShowForAWhile(Seconds showDelay, Seconds hideDelay);

    Button _btnShowScorePanle;
    TableSeats _seats;
    std::vector<ScoreInfoRowData> _rows;
    Ref<Node> _panel;
    Ref<roundEndAnimationManager> _roundEndAnimation;
    std::vector<Ref<ScoreInfoRow>> _scoreInfoRows;
    TaskHandle _countdown;
    std::function<void()> _endCallback;
};

}  // namespace korvel
