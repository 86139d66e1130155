// How long the player's experience booster still runs, below the top bar's experience bar.
#pragma once

#include <optional>
#include <string>

#include "engine/widgets.h"

namespace korvel {

// On the top bar's "xpBooster" pill. The countdown starts with the component and ends for good at 0.
class RemainingXpTime final : public Component {
public:
    // The largest unit that is not 0 and the next smaller one, in the booster's own words, which are Persian in either
    // language. None for no time left, which leaves the text as it was.
    static std::optional<std::string> TimeText(double remainingSeconds);

    void SetTime(double remainingTime) const;

private:
    void Start() override;
    Task<> CountDown();
    static double NowSeconds();

    Text txtXpRemainingTime{Ref<Node>(&node())};
};

}  // namespace korvel
