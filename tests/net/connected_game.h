// The whole client with an account already stored. Every scene after the loading scene is empty but for its
// networking, so that a test sees the rules of the connection and nothing else.
#pragma once

#include <gtest/gtest.h>

#include "core/scene_names.h"
#include "entry/status/scene_networking.h"
#include "net/account/account_manager.h"
#include "net/network_manager.h"
#include "support/bare_engine.h"
#include "support/game.h"

namespace korvel {

class ConnectedGame : public Game {
public:
    // The order matters: scenes are redefined and the account is stored before the game runs, so
    // the loading scene finds both ready.
    explicit ConnectedGame(std::string settingsJson = {}) : Game({.settingsJson = std::move(settingsJson)}) {
        using namespace SceneNames;
        auto scenes = Scenes().Definitions();
        for (const std::string_view name : {MainMenu, GamePlay, SpectatorGamePlay, FriendGame}) {
            // The old definition is removed first, so each name stays defined once.
            std::erase_if(scenes, [&](const SceneDefinition& scene) { return scene.name == name; });
            scenes.push_back({std::string(name), BareEngine::TestQml("support/Bare.qml"), AttachNetworking});
        }
        Scenes().Define(std::move(scenes));

        auto& account = Server().GetAccounts().Create();
        player = account.id;
        const std::string password = Server().GetAccounts().IssuePassword(account);
        AccountManager::SaveSignupData({.id = std::to_string(player), .password = password});

        // The presence of this key is what turns the agreement on, even with the value false, so
        // it has to be removed altogether.
        Server().GetCatalogue().loginData.Remove("isUserAgreementActive");
        Server().GetScript().observer = [this](const standin::Message& message) { messages.push_back(message); };
    }

    // Waits for the main menu first, whatever the target, so call it while the game is loading or
    // in the menu.
    void Reach(std::string_view scene = SceneNames::MainMenu) {
        WaitForScene(SceneNames::MainMenu);
        Scenes().Load(scene);
        RunFor(0.1s);
    }

    void Push(std::string_view command, DataObject params = {}) {
        Server().Send(player, command, std::move(params));
        RunFor(0.1s);
    }

    // Client may still be null before the connection is set up.
    bool IsLoggedIn() const {
        return NetworkManager::Client() && NetworkManager::Client()->CurrentZone() == standin::kGameZone;
    }
    // Counts both directions, so a command pushed by the server is included.
    int CountOf(std::string_view command) const {
        return static_cast<int>(std::ranges::count(messages, command, &standin::Message::command));
    }

    standin::PlayerId player = 0;
    std::vector<standin::Message> messages;
};

}  // namespace korvel
