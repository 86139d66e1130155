/*
 * Reads the QML sources as text and gathers the names of the scenes and dialogs in them.
 * ReadObjects turns each file into a flat list of objects, ScreenTypes works out from that list
 * which types are screens, and ScenesAndDialogs joins both with the registered scenes. The whole
 * tree must be read before types are judged, as a type may be defined in a file that comes later.
 */
#include "screens/inventory.h"

#include <filesystem>
#include <regex>
#include <utility>
#include <vector>

#include "app/scenes.h"
#include "platform/files.h"

namespace korvel {
namespace {

namespace fs = std::filesystem;

// The type is empty for a brace with no capitalised word before it, such as a script block, and
// the name is empty when no objectName was met.
struct QmlObject {
    fs::path file;
    std::string type, name;
    bool isRoot = false;
};

void ReadObjects(const fs::path& file, std::vector<QmlObject>& objects) {
    // Comments and strings are matched whole, so that a brace inside them does not count.
    static const std::regex kToken(R"re(//.*|objectName: "(\w+)"|"[^"]*"|(?:\b([A-Z]\w*) )?(\{)|(\}))re");
    const std::string qml = platform::ReadFile(KORVEL_SOURCES / file);
    std::vector<QmlObject> open;
    for (std::sregex_iterator token(qml.begin(), qml.end(), kToken), end; token != end; ++token) {
        const std::smatch& match = *token;
        if (match[1].matched) open.back().name = match[1];
        // Plain blocks are pushed too, to pair the closing braces rightly. An object is stored
        // when it closes, so inner ones precede outer ones.
        if (match[3].matched) open.push_back({.file = file, .type = match[2], .isRoot = open.empty()});
        if (match[4].matched) {
            objects.push_back(open.back());
            open.pop_back();
        }
    }
}

// The kit's three, and whatever is built on them.
std::set<std::string> ScreenTypes(const std::vector<QmlObject>& objects) {
    std::set<std::string> types{"Dialog", "Frame", "Screen"};
    // Repeats until a pass adds nothing. If A is built on B and B on Dialog, a pass that meets A
    // first adds just B, and the next adds A.
    for (bool grew = true; std::exchange(grew, false);) {
        for (const QmlObject& object : objects) {
            if (object.isRoot && types.contains(object.type)) grew |= types.insert(object.file.stem()).second;
        }
    }
    return types;
}

}  // namespace

std::set<std::string> ScenesAndDialogs() {
    std::vector<QmlObject> objects;
    for (const fs::path& file : fs::recursive_directory_iterator(KORVEL_SOURCES)) {
        if (file.extension() == ".qml") ReadObjects(file.lexically_relative(KORVEL_SOURCES), objects);
    }

    std::set<std::string> names, listedTypes;
    for (const SceneDefinition& scene : GameScenes()) {
        names.insert(scene.name);
        listedTypes.insert(fs::path(scene.qmlFile).stem());
    }
    std::set<std::string> namedTypes;
    for (const QmlObject& object : objects) {
        listedTypes.insert(object.type);
        if (object.isRoot && !object.name.empty()) namedTypes.insert(object.file.stem());
    }

    const std::set<std::string> types = ScreenTypes(objects);
    for (const QmlObject& object : objects) {
        if (!types.contains(object.type)) continue;
        // An unnamed root is skipped if its type is used elsewhere or is a scene; an unnamed use
        // is skipped if its type's own root has a name.
        const bool listedElsewhere =
            object.isRoot ? listedTypes.contains(object.file.stem()) : namedTypes.contains(object.type);
        if (!object.name.empty()) {
            names.insert(object.name);
        } else if (!listedElsewhere) {
            names.insert(object.file);
        }
    }
    return names;
}

}  // namespace korvel
