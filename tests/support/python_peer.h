// A peer script run by Debian's own interpreter, where tools/setup installs its packages (another python3 may come
// first on PATH and lack them). It prints the loopback port that it listens on; it is stopped by its pid.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace korvel {

class PythonPeer {
public:
    // The script's path is taken from tests/. Fails the test when the peer does not start.
    PythonPeer(const std::vector<std::string>& arguments, const std::map<std::string, std::string>& environment);
    ~PythonPeer();

    int Port() const { return _port; }
    // Lets Qt's sockets, which the real transport uses, do their work.
    static void PumpEvents();

private:
    struct Process;
    std::unique_ptr<Process> _process;
    int _port = 0;
};

}  // namespace korvel
