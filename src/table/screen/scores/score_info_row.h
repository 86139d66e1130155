// One finished hand in the score table (ScoreRow.qml).
#pragma once

#include "engine/widgets.h"
#include "table/screen/scores/score_info_row_data.h"

namespace korvel {

class ScoreInfoRow : public Component {
public:
    void SetRowDate(const ScoreInfoRowData& data);
    // The newest row stands out.
    void RowSetAcive(bool active) { node().Set("newest", active); }

private:
    void SetRoundHakemOwner(const ScoreInfoRowData& data);

    Text _roundNumber = Find("number"), _finalRoundScore = Find("bid"), _resultRoundScore = Find("outcome");
    Text _rightTeamHandScore = Find("main/points"), _rightTeamSumScore = Find("main/result");
    Text _leftTeamHandScore = Find("other/points"), _leftTeamSumScore = Find("other/result");
};

}  // namespace korvel
