// Scenes: each is a QML file and the components that are attached to it.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/component.h"

namespace korvel {

struct SceneDefinition {
    std::string name;
    std::string qmlFile;  // from src/
    std::function<void(Node& root)> attach;
};

// The state of a load that takes several frames.
struct SceneLoad {
    static constexpr float kReadyToActivate = 0.9f;

    float progress = 0;
    bool allowActivation = true;
    bool isDone = false;
};

// Loads and unloads take effect at the end of the current step. The old scene is gone before the new one is made.
class SceneManager : public Object {
public:
    void Define(std::vector<SceneDefinition> scenesInBuildOrder);
    const std::vector<SceneDefinition>& Definitions() const { return _definitions; }
    bool IsDefined(std::string_view name) const;

    // In place of all open scenes. Of several calls in one step the last holds. An unknown name throws.
    void Load(std::string_view name);
    std::shared_ptr<SceneLoad> LoadAsync(std::string_view name);
    // Compiles a scene's QML ahead, off the main thread, while the game waits to open it (a countdown, say), so that
    // the change into it need not. The compiled scene is kept across that change.
    void Prepare(std::string_view name);

    void LoadAdditive(std::string_view name);
    void Unload(std::string_view name);

    std::string ActiveName() const;
    std::string NextInBuildOrder() const;
    bool IsLoaded(std::string_view name) const;
    int LoadedCount() const { return static_cast<int>(_open.size()); }

    // The owner for work that shall end with the active scene.
    Ref<Node> ActiveRoot() const;

    // A new node that outlives every scene and is drawn above them, with a smaller depth nearer.
    Ref<Node> SpawnKept(std::string_view qmlFile = {});

    Event<> ActiveSceneChanged;
    Event<const std::string&> SceneLoaded;  // also for an additive scene, once its components are awake

    // For the frame loop.
    void CarryOutChanges();
    void CloseAll();

private:
    struct OpenScene {
        std::string name;
        Ref<Node> root;
    };

    const SceneDefinition& Definition(std::string_view name) const;
    Task<> LoadOverFrames(std::string name, std::shared_ptr<SceneLoad> load);
    void Open(const SceneDefinition& scene);
    void CloseScenes(std::string_view opening = {});

    std::vector<SceneDefinition> _definitions;
    std::vector<OpenScene> _open;
    std::string _replacement;
    std::vector<std::string> _additions;
};

SceneManager& Scenes();

}  // namespace korvel
