/*
 * Wraps each link that the client opens, so that incoming frames go through the tap while sent
 * ones pass straight on. Receive first hands out forged frames, then real ones that Pass lets
 * through. Wiretap's Pass decodes a frame for `tamper` and encodes it again.
 */
#include "support/wiretap.h"

#include <utility>

#include "realtime/wire.h"

namespace korvel {

using namespace realtime;
using namespace platform;

// Refers to its tap, which must outlive the link.
class Tap::TappedLink final : public Link {
public:
    TappedLink(Tap& tap, std::unique_ptr<Link> link) : _tap(tap), _link(std::move(link)) {}

    State GetState() const override { return _link->GetState(); }
    Refusal RefusedBy() const override { return _link->RefusedBy(); }
    void Send(std::string frame) override { _link->Send(std::move(frame)); }

    std::optional<std::string> Receive() override {
        // The queue belongs to the tap, so with several links the first greeted one to read takes
        // the frame. Forged frames skip Pass.
        if (_isGreeted && !_tap.forged.empty()) {
            std::string forged = std::move(_tap.forged.front());
            _tap.forged.pop_front();
            return forged;
        }
        while (auto bytes = _link->Receive()) {
            // For the greeting, exchange yields the old false and Pass isn't called. A withheld
            // frame keeps the loop going, so an empty result means that the network has nothing
            // more.
            if (!std::exchange(_isGreeted, true) || _tap.Pass(*bytes)) return bytes;
        }
        return std::nullopt;
    }

private:
    Tap& _tap;
    std::unique_ptr<Link> _link;
    bool _isGreeted = false;
};

std::unique_ptr<Link> Tap::Connect(const std::string& host, int port) {
    return std::make_unique<TappedLink>(*this, _network.Connect(host, port));
}

std::unique_ptr<Listener> Tap::Listen(int port, std::function<void()> step) {
    return _network.Listen(port, std::move(step));
}

bool Wiretap::Pass(std::string& bytes) {
    if (!tamper) return true;
    DataObject frame = Decode(bytes);
    if (!tamper(frame)) return false;
    bytes = Encode(frame);
    return true;
}

void Wiretap::Forge(const DataObject& frame) {
    forged.push_back(Encode(frame));
}

}  // namespace korvel
