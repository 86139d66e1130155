// Chooses the language for the player: at every start, and once by the region that the server reports.
#pragma once

#include <string_view>

#include "core/region.h"
#include "engine/component.h"
#include "engine/event.h"
#include "engine/per_run.h"

namespace korvel {

// Starts the localisation and remembers every later choice. Attach it to a node that outlives the scenes, before any
// text is shown.
class StartupLocalSelector : public Component {
public:
    static constexpr auto playerPreferenceKey = "selected-locale";

    static std::string_view GetStartupLocale();

private:
    void Awake() override;
    void PostInitialization();
};

// Must be alive when the first login is answered.
class LocalSelectorByRegion : public Component {
public:
    static std::string_view SelectLocalByRegion(Region userRegion);

    // The first start's language, taken from the region once the server has told it. What was read in the language
    // of the start before that is read again.
    static inline PerRun<Event<>> StartLanguageChosen;

private:
    void Awake() override;
    void OnRegionChanged(Region userRegion);
};

}  // namespace korvel
