// A disk with no room left, while it lives. A limit on the size of a file stands for it: every write of the process
// past the limit fails as on a full disk, and the old files stay readable.
#pragma once

#include <csignal>

#include <sys/resource.h>

namespace korvel {

class FullDisk {
public:
    explicit FullDisk(rlim_t room = 100) {
        getrlimit(RLIMIT_FSIZE, &_usual);
        _handler = std::signal(SIGXFSZ, SIG_IGN);
        const rlimit full{room, _usual.rlim_max};
        setrlimit(RLIMIT_FSIZE, &full);
    }
    ~FullDisk() {
        setrlimit(RLIMIT_FSIZE, &_usual);
        std::signal(SIGXFSZ, _handler);
    }
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

private:
    rlimit _usual{};
    void (*_handler)(int) = nullptr;
};

}  // namespace korvel
