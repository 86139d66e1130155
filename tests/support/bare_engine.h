// The driver on an engine without the game, for testing one component or one piece of QML alone.
#pragma once

#include <optional>

#include "engine/localization.h"
#include "support/driver.h"
#include "support/fake_services.h"

namespace korvel {

// Starts in English, in an empty scene named "Bare".
class BareEngine : public Driver {
public:
    explicit BareEngine(const std::string& dataFolder = {});

    Ref<Node> Root() const { return Scenes().ActiveRoot(); }
    platform::FakeServices& Fakes() { return *_fakes; }
    Engine& GetEngine() override { return *_engine; }

    // The name by which Spawn and scenes reach a QML file under tests/.
    static std::string TestQml(std::string_view path);

private:
    void AdvanceWorld(Seconds time) override { _fakes->Advance(time.count()); }

    std::optional<platform::FakeServices> _fakes;
    std::optional<Engine> _engine;
};

}  // namespace korvel
