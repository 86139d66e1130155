#include "platform/assets.h"

#include <QDirIterator>
#include <QFile>
#include <QResource>
#include <algorithm>
#include <filesystem>
#include <stdexcept>

#include <fmt/core.h>
#include <sys/mman.h>
#include <unistd.h>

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

// The pack is mapped, so each sound and picture that was ever read would stay resident beside the copy that the game
// keeps of it. The pages are handed back once copied: the kernel keeps their contents, and reads them again if asked.
void HandBack(const uchar* data, qint64 size) {
    static const auto kPage = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
    const auto start = (reinterpret_cast<std::uintptr_t>(data) + kPage - 1) & ~(kPage - 1);
    const auto end = (reinterpret_cast<std::uintptr_t>(data) + static_cast<std::uintptr_t>(size)) & ~(kPage - 1);
    if (end > start) madvise(reinterpret_cast<void*>(start), end - start, MADV_PAGEOUT);
}

}  // namespace

void MountAssets() {
    static const MountedPack pack(std::filesystem::read_symlink("/proc/self/exe").replace_filename("korvel.rcc"));
}

bool AssetExists(std::string_view path) {
    return QFileInfo(ResourcePath(path)).isFile();
}

std::string ReadAsset(std::string_view path) {
    if (const QResource resource(ResourcePath(path));
        resource.isValid() && resource.data() && resource.compressionAlgorithm() == QResource::NoCompression) {
        std::string bytes(reinterpret_cast<const char*>(resource.data()), static_cast<std::size_t>(resource.size()));
        HandBack(resource.data(), resource.size());
        return bytes;
    }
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
