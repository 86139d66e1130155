#include "platform/assets.h"

#include <QDirIterator>
#include <QFile>
#include <QResource>
#include <algorithm>
#include <filesystem>
#include <stdexcept>

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace korvel::platform {
namespace {

// The pack is mapped here rather than by Qt, so that the pages handed back can be kept within it, and so that the
// kernel maps it in small pages: where the system's cache holds the file in 2 MB pages, it would otherwise map each
// of them whole, and a page of the index that Qt reads at every look-up would keep 2 MB resident.
class MountedPack {
public:
    explicit MountedPack(const std::string& file) {
        if (const int descriptor = open(file.c_str(), O_RDONLY | O_CLOEXEC); descriptor >= 0) {
            struct stat status{};
            if (fstat(descriptor, &status) == 0 && status.st_size > 0) {
                _size = static_cast<std::size_t>(status.st_size);
                void* mapped = mmap(nullptr, _size, PROT_READ, MAP_PRIVATE, descriptor, 0);
                if (mapped != MAP_FAILED) {
                    _data = static_cast<const uchar*>(mapped);
                    madvise(mapped, _size, MADV_NOHUGEPAGE);
                }
            }
            close(descriptor);
        }
        if (!_data || !QResource::registerResource(_data)) {
            if (_data) munmap(const_cast<uchar*>(_data), _size);
            throw std::runtime_error(fmt::format("cannot read {}", file));
        }
    }
    ~MountedPack() {
        QResource::unregisterResource(_data);
        munmap(const_cast<uchar*>(_data), _size);
    }
    MountedPack(const MountedPack&) = delete;
    MountedPack& operator=(const MountedPack&) = delete;

    // Each sound and picture that was ever read would stay resident beside the copy that the game keeps of it, and
    // so would the pages that the kernel maps around each page read (64 KiB by default) and the pages of Qt's index
    // of the pack, which each look-up walks. Once a read is copied, the whole of this process's view of the pack is
    // let go: the pages stay in the system's cache, and what is read again is mapped again at the cost of a minor
    // fault. The mapping is read-only, so nothing of ours is lost.
    void HandBack() const { madvise(const_cast<uchar*>(_data), _size, MADV_DONTNEED); }

private:
    const uchar* _data = nullptr;
    std::size_t _size = 0;
};

const MountedPack& Pack() {
    static const MountedPack pack(std::filesystem::read_symlink("/proc/self/exe").replace_filename("korvel.rcc"));
    return pack;
}

QString ResourcePath(std::string_view path) {
    MountAssets();
    return ":/" + QString::fromUtf8(path);
}

}  // namespace

void MountAssets() {
    Pack();
}

bool AssetExists(std::string_view path) {
    return QFileInfo(ResourcePath(path)).isFile();
}

std::string ReadAsset(std::string_view path) {
    if (const QResource resource(ResourcePath(path));
        resource.isValid() && resource.data() && resource.compressionAlgorithm() == QResource::NoCompression) {
        std::string bytes(reinterpret_cast<const char*>(resource.data()), static_cast<std::size_t>(resource.size()));
        Pack().HandBack();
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
