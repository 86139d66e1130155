// Every scene and dialog that the client has, so that a new one cannot go without its picture.
#pragma once

#include <set>
#include <string>

namespace korvel {

// The scenes by their registered names, and each Dialog, Frame or Screen in the QML under src/ by its objectName.
// One that has no name, and is neither a scene nor the base of another, is listed by its file.
std::set<std::string> ScenesAndDialogs();

}  // namespace korvel
