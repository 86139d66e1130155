// One button of the bidding dialog (ScoreReadingButton.qml), and the set of them that the match's card mode has.
#pragma once

#include <optional>
#include <vector>

#include "core/player_type.h"
#include "engine/widgets.h"

namespace korvel {

class ScoreReadingButton : public Component {
public:
    enum class ScoreButtonType { Score, Pass, Korvel };

    ScoreReadingButton(ScoreButtonType buttonType, int score) : _buttonType(buttonType), _score(score) {}

    ScoreButtonType ButtonType() const { return _buttonType; }
    int Score() const { return _score; }

    void SetButtonActive(bool value) { node().SetInteractable(value); }
    // Borders the button in the colour of the reader's team; in white for a reader who has no seat.
    void SetScoreOwnerState(std::optional<PlayerType> reader);

    Event<> Chosen;

private:
    void Awake() override;
    void OnScoreButtonClick();

    const ScoreButtonType _buttonType;
    const int _score;
};

class ScoreReadingButtonPanel : public Component {
public:
    ScoreReadingButtonPanel();

    std::vector<Ref<ScoreReadingButton>> buttonsList;
    const Ref<Node> timerImage = Find("clock");
};

}  // namespace korvel
