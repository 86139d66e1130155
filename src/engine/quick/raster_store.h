// The painted looks that last on disk from one run to the next, so that a scene that opens again, at the next start
// or after a match, reads its large pictures back in a fraction of the time that painting them takes.
#pragma once

#include <QImage>
#include <QString>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <thread>

namespace korvel::quick {

// A file holds one picture's pixels as they lie in memory, behind its whole key and a checksum of both. The file's
// name is only a digest of the key: a file that is damaged, cut short, another key's, another build's or another
// machine's is refused, and the look is painted again.
class RasterStore {
public:
    // `stamp` names all else that decides the pixels besides a look's key: the program and its pictures.
    RasterStore(std::string folder, QString stamp);
    ~RasterStore();  // after the pictures that are waiting have been written
    RasterStore(const RasterStore&) = delete;
    RasterStore& operator=(const RasterStore&) = delete;

    // Only of the size and format asked for.
    std::optional<QImage> Read(const QString& key, QSize size, QImage::Format format);
    // Written in the background. Once the files pass `bound` bytes, those read or written longest ago go.
    void Keep(const QString& key, const QImage& image, std::uint64_t bound);
    // Until what was kept so far is on disk.
    void Settle();

private:
    struct Job {
        QByteArray key;
        QImage image;
        std::uint64_t bound = 0;
    };

    std::string PathOf(const QByteArray& key) const;
    QByteArray FullKey(const QString& key) const;
    void Write(const Job& job) const;
    void Trim(std::uint64_t bound) const;
    void Work();

    std::string _folder;
    QString _stamp;
    std::mutex _mutex;
    std::condition_variable _changed;
    std::deque<Job> _jobs;
    bool _busy = false, _ending = false;
    std::thread _writer;
};

// Fast, and no defence against a forger: it catches a damaged file.
std::uint64_t Checksum(std::span<const std::byte> bytes, std::uint64_t seed = 0);

}  // namespace korvel::quick
