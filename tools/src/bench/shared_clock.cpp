/*
 * Keeps a virtual clock in a mapped file that processes share.
 */
#include "bench/shared_clock.h"

#include <stdexcept>

namespace korvel::bench {

SharedClockTransport::SharedClockTransport(const std::string& folder)
    : _file(QString::fromStdString(folder + "/clock")) {
    // Resizing comes before mapping; a new file gets zero bytes.
    if (_file.open(QIODevice::ReadWrite) && _file.resize(sizeof *_now)) {
        _now = reinterpret_cast<std::atomic<Seconds>*>(_file.map(0, sizeof *_now));
    }
    if (!_now) throw std::runtime_error("cannot share a clock in " + folder);
}

}  // namespace korvel::bench
