// The files shipped with the programs, named by their path in the source tree ("assets/strings/menu.ini").
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace korvel::platform {

// Makes the shipped files readable, and the screens' QML to Qt under "qrc:/". Throws when a pack is missing.
void MountAssets();

bool AssetExists(std::string_view path);

// Throws when there is no such file.
std::string ReadAsset(std::string_view path);

// The paths of all files below a folder, sorted.
std::vector<std::string> ListAssets(std::string_view folder);

// Tells this program and its packs from those of another build, so that what was made from their files in another run
// is not taken for theirs.
std::string AssetsIdentity();

}  // namespace korvel::platform
