// The box in the corner (TarvoBox.qml): the tarvo, both teams' points in this hand and in the match, and the prize.
#pragma once

#include <optional>

#include "core/player_type.h"
#include "engine/widgets.h"
#include "table/model/card_types.h"

namespace korvel {

std::string PrizeText(int prize);

class TarvoBox : public Component {
public:
    struct Points {
        PlayerType hakem;
        int maxScore, hakemTeamScore, otherTeamScore;
    };

    void Enter(int prize);

    // `NONE` also clears the points.
    void SetTarvo(Suit suit);

    // Once the hakem's team has scored, a report waits for ShowPending, and a newer one replaces it.
    void Report(Points points);
    void ShowPending();

    // Of the whole match, from the first finished hand on.
    void ShowTotals(int player1TeamScore, int player2TeamScore);

private:
    void ClearPoints();
    Task<> Co_UpdateTarvoBoxCurrentScore(Points points);

    Image _imgTarvo = Find("tarvo");
    Text _txtMainTeamCurrentScore = Find("mainTeamScore"), _txtOtherTeamCurrentScore = Find("otherTeamScore"),
         _txtGamePrize = Find("prize");
    std::optional<Points> _pend_UpdateTarvoBoxCurrentScore;
    bool _hakemHasScored = false;
};

}  // namespace korvel
