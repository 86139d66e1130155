#include "platform/assets.h"

#include <algorithm>
#include <filesystem>
#include <stdexcept>

#include <QDirIterator>
#include <QFile>
#include <QResource>
#include <fmt/core.h>

namespace korvel::platform {
namespace {

QString ResourcePath(std::string_view path) {
    MountAssets();
    return ":/" + QString::fromUtf8(path);
}

}  // namespace

void MountAssets() {
    static const auto pack = std::filesystem::read_symlink("/proc/self/exe").replace_filename("korvel.rcc");
    static const bool mounted = QResource::registerResource(QString::fromStdString(pack));
    if (!mounted) throw std::runtime_error(fmt::format("cannot read {}", pack.string()));
}

bool AssetExists(std::string_view path) {
    return QFileInfo(ResourcePath(path)).isFile();
}

std::string ReadAsset(std::string_view path) {
    QFile file(ResourcePath(path));
    if (!file.open(QIODevice::ReadOnly)) throw std::runtime_error(fmt::format("no such asset: {}", path));
    return file.readAll().toStdString();
}

std::vector<std::string> ListAssets(std::string_view folder) {
    std::vector<std::string> paths;
    for (QDirIterator files(ResourcePath(folder), QDir::Files, QDirIterator::Subdirectories); files.hasNext();) {
        paths.push_back(files.next().mid(2).toStdString());
    }
    std::ranges::sort(paths);
    return paths;
}

}  // namespace korvel::platform
