#include "platform/log.h"

#include <array>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <mutex>

#include <fmt/chrono.h>

namespace korvel::Log {
namespace {

namespace fs = std::filesystem;

constexpr std::array kLabels{"info", "warning", "error"};

bool switchedOn = false;  // information is for a developer, who asks for it
bool alwaysOn = false;
Sink listener;
std::atomic<int> errors = 0;

// The realtime client's socket and the stand-in may write from their own threads.
class LogFile {
public:
    void Open(const std::string& path, std::uintmax_t maxBytes) {
        const std::lock_guard lock(_mutex);
        _path = path;
        _maxBytes = maxBytes;
        _file.reset();
        if (!_path.empty()) Reopen("a");
    }

    void Append(Level level, std::string_view message) {
        const std::lock_guard lock(_mutex);
        if (!_file) return;
        const auto now = std::chrono::floor<std::chrono::milliseconds>(std::chrono::system_clock::now());
        constexpr size_t kLongestMessage = 4096;  // what a server sent may be quoted, and it may be huge
        const std::string line = fmt::format("{:%FT%T}Z {}: {}\n", now, kLabels.at(static_cast<size_t>(level)),
                                             message.substr(0, kLongestMessage));
        if (_size + line.size() > _maxBytes && _size > 0) Rotate();
        if (!_file) return;
        std::fwrite(line.data(), 1, line.size(), _file.get());
        std::fflush(_file.get());
        _size += line.size();
    }

private:
    struct Closer {
        void operator()(std::FILE* file) const { std::fclose(file); }
    };

    void Rotate() {
        _file.reset();
        std::error_code ignored;
        fs::rename(_path, _path + ".1", ignored);
        Reopen("w");
    }

    void Reopen(const char* mode) {
        std::error_code ignored;
        fs::create_directories(fs::path(_path).parent_path(), ignored);
        _file.reset(std::fopen(_path.c_str(), mode));
        if (!_file) {
            fmt::print(stderr, "warning: cannot write the log file {}\n", _path);
            return;
        }
        const auto size = fs::file_size(_path, ignored);
        _size = ignored ? 0 : size;
    }

    std::mutex _mutex;
    std::string _path;
    std::uintmax_t _maxBytes = 0, _size = 0;
    std::unique_ptr<std::FILE, Closer> _file;
};

LogFile& TheFile() {
    static LogFile file;
    return file;
}

}  // namespace

void Write(Level level, std::string_view message) {
    if (level == Level::Error) ++errors;
    if (level != Level::Info) TheFile().Append(level, message);
    if (listener) {
        listener(level, message);
    } else if (IsEnabled() || level != Level::Info) {
        fmt::print(stderr, "{}: {}\n", kLabels.at(static_cast<size_t>(level)), message);
    }
}

void SetEnabled(bool enabled) {
    switchedOn = enabled;
}

void SetVerbose(bool verbose) {
    alwaysOn = verbose;
}

bool IsEnabled() {
    return switchedOn || alwaysOn;
}

void SetSink(Sink sink) {
    listener = std::move(sink);
}

void KeepFile(const std::string& path, std::uintmax_t maxBytes) {
    TheFile().Open(path, maxBytes);
}

int ErrorCount() {
    return errors;
}

}  // namespace korvel::Log
