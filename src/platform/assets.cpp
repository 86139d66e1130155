#include "platform/assets.h"

#include <QDirIterator>
#include <QFile>
#include <QResource>
#include <algorithm>
#include <filesystem>
#include <stdexcept>

#include <fmt/core.h>

namespace korvel::platform {
namespace {

class MountedPack {
public:
    explicit MountedPack(const std::string& file) : _file(QString::fromStdString(file)) {
        if (!QResource::registerResource(_file)) throw std::runtime_error(fmt::format("cannot read {}", file));
    }
    ~MountedPack() { QResource::unregisterResource(_file); }

private:
    QString _file;
};

QString ResourcePath(std::string_view path) {
    MountAssets();
    return ":/" + QString::fromUtf8(path);
}

}  // namespace

void MountAssets() {
    static const MountedPack pack(std::filesystem::read_symlink("/proc/self/exe").replace_filename("korvel.rcc"));
}

bool AssetExists(std::string_view path) {
    return QFileInfo(ResourcePath(path)).isFile();
}

std::string ReadAsset(std::string_view path) {
    QFile file(ResourcePath(path));
    if (!file.open(QIODevice::ReadOnly)) throw std::runtime_error(fmt::format("no such asset: {}", path));
    std::string bytes(file.size(), '\0');
    file.read(bytes.data(), file.size());
    return bytes;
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
