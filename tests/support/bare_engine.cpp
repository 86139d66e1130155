/*
 * Builds an engine on fake services and loads an empty scene. The fakes come first, because they
 * fill in the services of the setup that is then moved into the engine.
 */
#include "support/bare_engine.h"

#include "support/test_files.h"

namespace korvel {

BareEngine::BareEngine(const std::string& dataFolder) {
    EngineSetup setup{.display = {.width = 540, .height = 960, .offScreen = true}};
    _fakes.emplace(setup.services, dataFolder);
    _engine.emplace(std::move(setup));
    Strings().Select(kEnglish);
    Scenes().Define({{"Bare", TestQml("support/Bare.qml"), nullptr}});
    Scenes().Load("Bare");
    Step();
}

std::string BareEngine::TestQml(std::string_view path) {
    return TestFile(path);
}

}  // namespace korvel
