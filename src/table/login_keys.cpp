/*
 * Binds three switches in the login data to members of the settings bag, and adds a step that
 * stores the game speeds in Statics.
 */
#include "table/login_keys.h"

#include "core/match/speed_settings.h"

namespace korvel {

LoginKeys TableLoginKeys() {
    using Bag = SettingsBag;
    return {
        .settings =
            {
                {"SpectatorGamePlayIsActive", &Bag::spectatorGamePlayIsActive},
                {"ScoreVFXIsActive", &Bag::ScoreVFXIsActive},
                {"OnboardingTutorialIsActive", &Bag::OnboardingTutorialIsActive},
            },
        .steps =
            {
                [](const realtime::DataObject& data) {
                    // The speeds are a nested object, so they are converted by a step instead of
                    // being bound to a member.
                    Statics->GamePlaySpeedModes =
                        SpeedSettings::FromDataObject(data.GetObject("GamePlaySpeedSettings"));
                },
            },
    };
}

}  // namespace korvel
