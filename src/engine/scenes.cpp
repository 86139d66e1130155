#include "engine/scenes.h"

#include <algorithm>
#include <stdexcept>

#include <malloc.h>

#include "engine/lifecycle.h"
#include "engine/per_run.h"
#include "engine/quick/items.h"
#include "engine/quick/stage.h"

namespace korvel {

SceneManager& Scenes() {
    static PerRun<SceneManager> scenes;
    return *scenes;
}

void SceneManager::Define(std::vector<SceneDefinition> scenesInBuildOrder) {
    _definitions = std::move(scenesInBuildOrder);
}

bool SceneManager::IsDefined(std::string_view name) const {
    return std::ranges::count(_definitions, name, &SceneDefinition::name) > 0;
}

const SceneDefinition& SceneManager::Definition(std::string_view name) const {
    const auto found = std::ranges::find(_definitions, name, &SceneDefinition::name);
    if (found == _definitions.end()) throw std::invalid_argument("no such scene: " + std::string(name));
    return *found;
}

void SceneManager::Load(std::string_view name) {
    _replacement = Definition(name).name;
    _additions.clear();
}

std::shared_ptr<SceneLoad> SceneManager::LoadAsync(std::string_view name) {
    auto load = std::make_shared<SceneLoad>();
    Run(LoadOverFrames(Definition(name).name, load));
    return load;
}

Task<> SceneManager::LoadOverFrames(std::string name, std::shared_ptr<SceneLoad> load) {
    const auto leaving = ActiveRoot();
    co_await NextFrame();
    Stage::Get().Prepare(Definition(name).qmlFile);
    load->progress = SceneLoad::kReadyToActivate;

    // A load that another one has overtaken is given up.
    const auto overtaken = [&] { return ActiveRoot() != leaving || !_replacement.empty(); };
    co_await WaitUntil([&] { return load->allowActivation || overtaken(); });
    if (!overtaken()) Load(name);
    co_await EndOfFrame();
    load->progress = 1;
    load->isDone = true;
}

void SceneManager::Prepare(std::string_view name) {
    Stage::Get().PrepareAhead(Definition(name).qmlFile);
}

void SceneManager::LoadAdditive(std::string_view name) {
    _additions.push_back(Definition(name).name);
}

void SceneManager::Unload(std::string_view name) {
    for (const auto& scene : _open) {
        if (scene.name == name && scene.root) scene.root->Destroy();
    }
}

std::string SceneManager::ActiveName() const {
    return _open.empty() ? "" : _open.front().name;
}

Ref<Node> SceneManager::ActiveRoot() const {
    return _open.empty() ? nullptr : _open.front().root;
}

std::string SceneManager::NextInBuildOrder() const {
    return _definitions.at(&Definition(ActiveName()) - _definitions.data() + 1).name;
}

bool SceneManager::IsLoaded(std::string_view name) const {
    return std::ranges::count(_open, name, &OpenScene::name) > 0;
}

Ref<Node> SceneManager::SpawnKept(std::string_view qmlFile) {
    return Stage::Get().KeptLayer()->Spawn(qmlFile);
}

void SceneManager::CarryOutChanges() {
    Lifecycle::Get().CarryOutDestructions();
    std::erase_if(_open, [](const OpenScene& scene) { return !scene.root; });

    // The closed scene's pictures go with its nodes only at the next frame's synchronisation, after the new scene is
    // built and before its pictures are painted, so those take the memory of these, and no frame goes without a scene.
    if (!_replacement.empty()) {
        const auto name = std::exchange(_replacement, {});
        CloseScenes(Definition(name).qmlFile);
        Open(Definition(name));
        ActiveSceneChanged();
    }
    for (const auto& name : std::exchange(_additions, {})) Open(Definition(name));
}

void SceneManager::Open(const SceneDefinition& scene) {
    Lifecycle::Get().Together([&] {
        Guarded("the scene " + scene.name, [&] {
            const auto root = Stage::Get().SceneLayer()->Spawn(scene.qmlFile);
            root->SetName(scene.name);
            _open.push_back({scene.name, root});
            if (scene.attach) scene.attach(*root);
        });
    });
    SceneLoaded(scene.name);
}

// What was compiled for the scene that opens next, ahead of the change, is kept.
void SceneManager::CloseScenes(std::string_view opening) {
    for (const auto& scene : _open) Unload(scene.name);
    Lifecycle::Get().CarryOutDestructions();
    _open.clear();
    DropSpareRasters();
    // The compiled QML of scenes that are not open is kept from the system for good too; it is read again quickly.
    Stage::Get().ForgetCompiled(opening);
    // A scene leaves gaps all over the heap, which the allocator would keep from the system for good.
    malloc_trim(0);
}

void SceneManager::CloseAll() {
    StopAllTasks();
    CloseScenes();
    Stage::Get().KeptLayer()->Destroy();
    Lifecycle::Get().CarryOutDestructions();
}

}  // namespace korvel
