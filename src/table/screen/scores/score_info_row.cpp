/*
 * Writes one finished hand into a row of the score sheet. It overwrites each text and keeps no
 * copy of the data, so the same row can be filled again. The outcome and the trick points pass
 * through the localization table, the rest are plain numbers.
 */
#include "table/screen/scores/score_info_row.h"

#include "core/localization/localize.h"
#include "core/match/seats.h"

namespace korvel {

void ScoreInfoRow::SetRowDate(const ScoreInfoRowData& data) {
    SetRoundHakemOwner(data);
    _resultRoundScore.SetLocalized(LocalizeTableName::gameplay, "hand_result", {data.hakemRoundResult});
    _roundNumber.SetText(std::to_string(data.roundNumber));
    _finalRoundScore.SetText(std::to_string(data.maxScore));
    _rightTeamHandScore.SetLocalized(LocalizeTableName::gameplay, "trick_points", {data.player1ScoreHand});
    _rightTeamSumScore.SetText(std::to_string(data.player1ScoreRound));
    _leftTeamHandScore.SetLocalized(LocalizeTableName::gameplay, "trick_points", {data.player2ScoreHand});
    _leftTeamSumScore.SetText(std::to_string(data.player2ScoreRound));
}

void ScoreInfoRow::SetRoundHakemOwner(const ScoreInfoRowData& data) {
    // An index of -1 tells the QML that the hand has no hakem.
    node().Set("hakemSeat", data.hakem == PlayerType::None ? -1 : IndexOf(data.hakem));
}

}  // namespace korvel
