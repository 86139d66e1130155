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

// A message may quote what a server or a file holds. Its control characters are written as escapes, and each line
// break in it starts an indented line, so that nothing quoted can pass for a record of its own or steer a terminal.
std::string OneRecord(std::string_view message) {
    std::string record;
    record.reserve(message.size());
    for (size_t i = 0; i < message.size(); ++i) {
        const auto byte = static_cast<unsigned char>(message[i]);
        const bool c1 =
            byte == 0xC2 && i + 1 < message.size() && (static_cast<unsigned char>(message[i + 1]) & 0xE0) == 0x80;
        if (byte == '\n') {
            record += "\n    ";
        } else if (c1) {
            record += fmt::format("\\u{:04x}", static_cast<unsigned char>(message[++i]));
        } else if ((byte < 0x20 && byte != '\t') || byte == 0x7F) {
            record += fmt::format("\\x{:02x}", byte);
        } else {
            record += message[i];
        }
    }
    return record;
}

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
                                             OneRecord(message.substr(0, kLongestMessage)));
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
        fmt::print(stderr, "{}: {}\n", kLabels.at(static_cast<size_t>(level)), OneRecord(message));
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
