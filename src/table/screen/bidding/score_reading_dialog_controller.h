// The dialog in which the local player bids (BiddingDialog.qml). It is made when first opened.
#pragma once

#include <map>

#include "table/screen/bidding/score_reading_button.h"

namespace korvel {

class ScoreReadingDialogController : public Component {
public:
    // Opening it again starts its time anew. When the time is up it closes, and nothing is chosen.
    void ShowDialog(int MaxScoreSeted, int forceTimeout, bool passButtonIsActive);
    void HideDialog();

    // Marks a bid with the colour of the team that made it, until the marks are reset.
    void SetScoreOwner(int score, PlayerType reader);
    void ResetScoreOwners();

    Event<int> BidChosen;

private:
    ScoreReadingButtonPanel& GetButtonPanel();
    void OnClickScoreButton(int SelectedScore);
    void ShowOwners();

    Ref<ScoreReadingButtonPanel> _panel;
    std::map<int, PlayerType> _owners;
    TaskHandle _countdown;
};

}  // namespace korvel
