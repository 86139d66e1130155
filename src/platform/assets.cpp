#include "platform/assets.h"

#include <QResource>
#include <QString>
#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <map>
#include <stdexcept>

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/stat.h>
#include <unistd.h>

namespace korvel::platform {
namespace {

std::filesystem::path BesideTheProgram(const char* name) {
    return std::filesystem::read_symlink("/proc/self/exe").replace_filename(name);
}

// The screens' QML, which Qt reads through "qrc:/" as it compiles a scene. Qt maps the pack; it is small.
class ScreensPack {
public:
    explicit ScreensPack(const std::string& file) : _file(QString::fromStdString(file)) {
        if (!QResource::registerResource(_file)) throw std::runtime_error(fmt::format("cannot read {}", file));
    }
    ~ScreensPack() { QResource::unregisterResource(_file); }
    ScreensPack(const ScreensPack&) = delete;
    ScreensPack& operator=(const ScreensPack&) = delete;

private:
    QString _file;
};

// The pictures, sounds, texts and settings, read with pread() into the copy that the caller keeps, and never mapped.
// A mapping of the pack would count whole pages of the system's cache as ours: where the cache holds the file in
// large pages, as it does once the file was just written, the kernel maps each of them whole (up to 2 MB) at the first
// touch of any byte in it, small drawings included, and they stay resident beside the copy until let go.
//
// The pack is in Qt's binary resource format, of which only the index is read here, at mount: a header, then the
// files' bytes, each behind its length, then the names, then the tree of folders and files.
class AssetPack {
public:
    explicit AssetPack(const std::string& file) : _name(file) {
        _descriptor = open(file.c_str(), O_RDONLY | O_CLOEXEC);
        if (_descriptor < 0) throw std::runtime_error(fmt::format("cannot read {}", file));
        try {
            ReadIndex();
        } catch (...) {
            close(_descriptor);
            throw;
        }
    }
    ~AssetPack() { close(_descriptor); }
    AssetPack(const AssetPack&) = delete;
    AssetPack& operator=(const AssetPack&) = delete;

    bool Has(std::string_view path) const { return _files.contains(path); }

    std::string Read(std::string_view path) const {
        const auto found = _files.find(path);
        if (found == _files.end()) throw std::runtime_error(fmt::format("no such asset: {}", path));
        return ReadAt(found->second + 4, BigEndian(ReadAt(found->second, 4), 0, 4));
    }

    std::vector<std::string> List(std::string_view folder) const {
        const std::string prefix = std::string(folder) + "/";
        std::vector<std::string> paths;
        for (auto file = _files.lower_bound(prefix); file != _files.end() && file->first.starts_with(prefix); ++file) {
            paths.push_back(file->first);
        }
        return paths;
    }

private:
    static constexpr std::uint32_t kCompressed = 0x01, kDirectory = 0x02, kCompressedZstd = 0x04;

    static std::uint32_t BigEndian(std::string_view bytes, std::size_t at, std::size_t width) {
        if (at + width > bytes.size()) throw std::runtime_error("the asset pack's index is cut short");
        std::uint32_t value = 0;
        for (std::size_t index = 0; index < width; ++index) {
            value = value << 8 | static_cast<unsigned char>(bytes[at + index]);
        }
        return value;
    }

    std::string ReadAt(std::uint64_t offset, std::size_t size) const {
        std::string bytes(size, '\0');
        for (std::size_t done = 0; done < size;) {
            const ssize_t read =
                pread(_descriptor, bytes.data() + done, size - done, static_cast<off_t>(offset + done));
            if (read <= 0) throw std::runtime_error(fmt::format("cannot read {}", _name));
            done += static_cast<std::size_t>(read);
        }
        return bytes;
    }

    void ReadIndex() {
        const std::string header = ReadAt(0, 20);
        if (header.substr(0, 4) != "qres") throw std::runtime_error(fmt::format("{} is no asset pack", _name));
        const std::uint32_t version = BigEndian(header, 4, 4);
        const std::uint32_t tree = BigEndian(header, 8, 4);
        _data = BigEndian(header, 12, 4);
        const std::uint32_t names = BigEndian(header, 16, 4);
        // The names and the tree follow the files' bytes; together they are a few tens of kilobytes.
        const std::uint32_t start = std::min(tree, names);
        const off_t end = lseek(_descriptor, 0, SEEK_END);
        if (version < 1 || version > 3 || start < _data || end <= static_cast<off_t>(start)) {
            throw std::runtime_error(fmt::format("{} is no asset pack", _name));
        }
        const std::string index = ReadAt(start, static_cast<std::size_t>(end - start));
        Walk({index, tree - start, names - start, version >= 2 ? 22u : 14u}, 0, "");
    }

    struct Index {
        std::string_view bytes;
        std::uint32_t tree, names, entrySize;
    };

    std::string NameAt(const Index& index, std::uint32_t offset) const {
        const std::uint32_t at = index.names + offset;
        const std::uint32_t length = BigEndian(index.bytes, at, 2);
        QString name(static_cast<qsizetype>(length), Qt::Uninitialized);
        for (std::uint32_t unit = 0; unit < length; ++unit) {
            name[unit] = QChar(static_cast<char16_t>(BigEndian(index.bytes, at + 6 + 2 * unit, 2)));
        }
        return name.toStdString();
    }

    void Walk(const Index& index, std::uint32_t node, const std::string& folder, int depth = 0) {
        if (depth > 64) throw std::runtime_error("the asset pack's folders nest too deep");
        const std::uint32_t at = index.tree + node * index.entrySize;
        const std::uint32_t flags = BigEndian(index.bytes, at + 4, 2);
        const std::string path = node == 0 ? "" : folder + NameAt(index, BigEndian(index.bytes, at, 4));
        if (flags & kDirectory) {
            const std::uint32_t count = BigEndian(index.bytes, at + 6, 4), first = BigEndian(index.bytes, at + 10, 4);
            for (std::uint32_t child = 0; child < count; ++child) {
                Walk(index, first + child, path.empty() ? path : path + "/", depth + 1);
            }
        } else if (flags & (kCompressed | kCompressedZstd)) {
            throw std::runtime_error(fmt::format("{} in {} is compressed", path, _name));
        } else {
            _files.emplace(path, std::uint64_t{_data} + BigEndian(index.bytes, at + 10, 4));
        }
    }

    std::string _name;
    int _descriptor = -1;
    std::uint32_t _data = 0;
    // Where each file's length stands, by its path.
    std::map<std::string, std::uint64_t, std::less<>> _files;
};

const AssetPack& Pack() {
    static const ScreensPack screens(BesideTheProgram("korvel-screens.rcc"));
    static const AssetPack pack(BesideTheProgram("korvel.rcc"));
    return pack;
}

}  // namespace

void MountAssets() {
    Pack();
}

bool AssetExists(std::string_view path) {
    return Pack().Has(path);
}

std::string ReadAsset(std::string_view path) {
    return Pack().Read(path);
}

std::vector<std::string> ListAssets(std::string_view folder) {
    return Pack().List(folder);
}

// A build writes its files anew, so their size, place and time of writing tell builds apart without reading them.
std::string AssetsIdentity() {
    std::string identity;
    for (const std::filesystem::path& file :
         {std::filesystem::path("/proc/self/exe"), BesideTheProgram("korvel.rcc")}) {
        struct stat status{};
        if (stat(file.c_str(), &status) != 0) throw std::runtime_error(fmt::format("cannot read {}", file.string()));
        identity += fmt::format("{}:{}:{}:{}.{:09} ", status.st_dev, status.st_ino, status.st_size,
                                status.st_mtim.tv_sec, status.st_mtim.tv_nsec);
    }
    return identity;
}

}  // namespace korvel::platform
