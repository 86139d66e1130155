/*
 * Keeps painted pictures in a folder, one file each, named by a checksum of the stamp and key.
 * Read works on the caller's thread and returns nothing unless the file matches the request. Keep
 * only queues a job; a single writer thread, started by the first job, writes the file and then
 * trims the folder. One mutex guards the queue and the busy and ending flags, and one condition
 * variable announces new work, finished work and the end.
 */
#include "engine/quick/raster_store.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <algorithm>
#include <bit>
#include <cstring>
#include <filesystem>
#include <vector>

#include <fmt/core.h>

namespace korvel::quick {
namespace {

namespace fs = std::filesystem;

constexpr char kMagic[8] = {'K', 'O', 'R', 'V', 'P', 'I', 'X', '1'};
constexpr char kExtension[] = ".pixels";
constexpr qsizetype kLongestKey = 16 << 10;

// Then the key's bytes, then the pixels' rows without gaps.
struct Header {
    char magic[8];
    // The struct is written and read as raw memory, 8 + 16 + 8 = 32 bytes, so its field order and
    // sizes are the file format.
    std::uint32_t width, height, format, keyBytes;
    std::uint64_t checksum;
};

// Both formats take four bytes a pixel, which the size reckoned in Read relies on.
bool IsStored(QImage::Format format) {
    return format == QImage::Format_RGB32 || format == QImage::Format_ARGB32_Premultiplied;
}

std::span<const std::byte> BytesOf(const QByteArray& bytes) {
    return std::as_bytes(std::span(bytes.constData(), static_cast<std::size_t>(bytes.size())));
}

std::span<const std::byte> BytesOf(const QImage& image) {
    return std::as_bytes(std::span(image.constBits(), static_cast<std::size_t>(image.sizeInBytes())));
}

bool ReadAll(QFile& file, void* into, qint64 size) {
    return file.read(static_cast<char*>(into), size) == size;
}

bool WriteAll(QFile& file, const void* from, qint64 size) {
    return file.write(static_cast<const char*>(from), size) == size;
}

}  // namespace

// File names and stored checksums both come from this, so changing the arithmetic makes the files
// already kept unusable.
std::uint64_t Checksum(std::span<const std::byte> bytes, std::uint64_t seed) {
    constexpr std::uint64_t kOdd = 0x9E3779B97F4A7C15;
    const auto mix = [](std::uint64_t sum, std::uint64_t word) { return std::rotl((sum ^ word) * kOdd, 29); };
    // Four lanes, so that the multiplications overlap; each step can be undone, so no change of a word is lost.
    std::uint64_t lanes[4] = {seed ^ 0x243F6A8885A308D3, seed ^ 0x13198A2E03707344, seed ^ 0xA4093822299F31D0,
                              seed ^ 0x082EFA98EC4E6C89};
    std::size_t at = 0;
    // Of 70 bytes, two rounds take 64 and the last 6 are mixed in singly below.
    for (; at + sizeof(lanes) <= bytes.size(); at += sizeof(lanes)) {
        for (std::size_t lane = 0; lane < 4; ++lane) {
            std::uint64_t word = 0;
            std::memcpy(&word, bytes.data() + at + 8 * lane, 8);
            lanes[lane] = mix(lanes[lane], word);
        }
    }
    std::uint64_t sum = bytes.size();
    for (const std::uint64_t lane : lanes) sum = mix(sum, lane);
    for (; at < bytes.size(); ++at) sum = mix(sum, std::to_integer<std::uint64_t>(bytes[at]));
    return mix(sum, sum >> 31);
}

RasterStore::RasterStore(std::string folder, QString stamp) : _folder(std::move(folder)), _stamp(std::move(stamp)) {}

RasterStore::~RasterStore() {
    {
        // Set under the lock, so that the writer cannot miss it between testing its condition and
        // going to sleep.
        const std::lock_guard lock(_mutex);
        _ending = true;
    }
    _changed.notify_all();
    // Waits for all queued jobs, since Work returns only when the queue is empty.
    if (_writer.joinable()) _writer.join();
}

QByteArray RasterStore::FullKey(const QString& key) const {
    return (_stamp + '\n' + key).toUtf8();
}

// Two keys with the same checksum would share a path; the later one then replaces the earlier, and
// Read tells them apart by the whole key.
std::string RasterStore::PathOf(const QByteArray& key) const {
    return (fs::path(_folder) / fmt::format("{:016x}{}", Checksum(BytesOf(key)), kExtension)).string();
}

std::optional<QImage> RasterStore::Read(const QString& key, QSize size, QImage::Format format) {
    const QByteArray fullKey = FullKey(key);
    if (!IsStored(format) || size.isEmpty() || fullKey.size() > kLongestKey) return {};
    QFile file(QString::fromStdString(PathOf(fullKey)));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered)) return {};

    // Nothing that the file says is trusted before it has been compared with what was asked for.
    const qint64 pixelBytes = qint64{size.width()} * size.height() * 4;
    Header header{};
    // The length is checked first, so a file cut short is refused before any of it is read: 100 by
    // 50 pixels with a key of 40 bytes need 32 + 40 + 20000 = 20072.
    if (file.size() != qint64{sizeof(header)} + fullKey.size() + pixelBytes ||
        !ReadAll(file, &header, sizeof(header)) || std::memcmp(header.magic, kMagic, sizeof(kMagic)) != 0 ||
        header.width != std::uint32_t(size.width()) || header.height != std::uint32_t(size.height()) ||
        header.format != std::uint32_t(format) || header.keyBytes != std::uint32_t(fullKey.size())) {
        return {};
    }
    QByteArray storedKey(fullKey.size(), Qt::Uninitialized);
    if (!ReadAll(file, storedKey.data(), storedKey.size()) || storedKey != fullKey) return {};

    QImage image(size, format);
    // The checksum of the pixels is seeded with that of the key, so it vouches for both together.
    if (image.isNull() || image.sizeInBytes() != pixelBytes || !ReadAll(file, image.bits(), pixelBytes) ||
        Checksum(BytesOf(image), Checksum(BytesOf(fullKey))) != header.checksum) {
        return {};
    }
    // So that it is among the last to go when the folder is trimmed.
    file.setFileTime(QDateTime::currentDateTimeUtc(), QFileDevice::FileModificationTime);
    return image;
}

void RasterStore::Keep(const QString& key, const QImage& image, std::uint64_t bound) {
    QByteArray fullKey = FullKey(key);
    // A single picture may take at most half the bound: with 96 MiB, one above 48 MiB is not kept.
    if (!IsStored(image.format()) || image.isNull() || fullKey.size() > kLongestKey ||
        std::uint64_t(image.sizeInBytes()) > bound / 2) {
        return;
    }
    {
        const std::lock_guard lock(_mutex);
        // The job's QImage shares its pixels with the caller's, so queueing copies none of them.
        _jobs.push_back({std::move(fullKey), image, bound});
        if (!_writer.joinable()) _writer = std::thread(&RasterStore::Work, this);
    }
    _changed.notify_all();
}

void RasterStore::Settle() {
    std::unique_lock lock(_mutex);
    // An empty queue is not enough, because the last job leaves it before it is written.
    _changed.wait(lock, [this] { return _jobs.empty() && !_busy; });
}

void RasterStore::Work() {
    std::unique_lock lock(_mutex);
    for (;;) {
        _changed.wait(lock, [this] { return _ending || !_jobs.empty(); });
        // Woken with nothing queued, the writer can only have been told to end.
        if (_jobs.empty()) return;
        const Job job = std::move(_jobs.front());
        _jobs.pop_front();
        _busy = true;
        // The disk work runs unlocked, so Keep does not wait for it.
        lock.unlock();
        // A picture that cannot be kept is painted again next time; nothing else depends on it.
        try {
            Write(job);
            Trim(job.bound);
        } catch (...) {
        }
        lock.lock();
        _busy = false;
        _changed.notify_all();
    }
}

// Into a file of its own first, so that a reader never finds half of it, and a crash leaves only a part.
void RasterStore::Write(const Job& job) const {
    std::error_code error;
    fs::create_directories(_folder, error);
    const std::string path = PathOf(job.key);
    // The process id keeps two running games from writing into the same part.
    const std::string part = fmt::format("{}.{}.part", path, QCoreApplication::applicationPid());

    Header header{.width = std::uint32_t(job.image.width()),
                  .height = std::uint32_t(job.image.height()),
                  .format = std::uint32_t(job.image.format()),
                  .keyBytes = std::uint32_t(job.key.size()),
                  .checksum = Checksum(BytesOf(job.image), Checksum(BytesOf(job.key)))};
    std::memcpy(header.magic, kMagic, sizeof(kMagic));
    QFile file(QString::fromStdString(part));
    const bool written = file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Unbuffered) &&
                         WriteAll(file, &header, sizeof(header)) &&
                         WriteAll(file, job.key.constData(), job.key.size()) &&
                         WriteAll(file, job.image.constBits(), job.image.sizeInBytes());
    file.close();
    // The rename replaces an older file of the same name in one step.
    if (written) fs::rename(part, path, error);
    if (!written || error) fs::remove(part, error);
}

// What was read or written longest ago goes first; parts that a crash left behind go with their age.
void RasterStore::Trim(std::uint64_t bound) const {
    struct File {
        fs::path path;
        fs::file_time_type time;
        std::uint64_t size;
    };
    std::vector<File> files;
    std::uint64_t total = 0;
    std::error_code error;
    // Every regular file here counts and may be deleted, whatever its extension, so the folder
    // must hold nothing else of value.
    for (fs::directory_iterator entry(_folder, error), end; !error && entry != end; entry.increment(error)) {
        std::error_code unreadable;
        const auto size = entry->file_size(unreadable);
        const auto time = entry->last_write_time(unreadable);
        if (unreadable || !entry->is_regular_file(unreadable)) continue;
        files.push_back({entry->path(), time, size});
        total += size;
    }
    if (total <= bound) return;
    std::ranges::sort(files, {}, &File::time);
    for (const File& file : files) {
        if (total <= bound) break;
        // Files of 40, 30 and 50 MiB, oldest first, exceed a bound of 96; removing the first
        // leaves 80 and ends the loop. A file that cannot be removed still counts, and the next
        // oldest is tried.
        if (fs::remove(file.path, error)) total -= file.size;
    }
}

}  // namespace korvel::quick
