#include "support/wiretap.h"

#include <utility>

#include "realtime/wire.h"

namespace korvel {

using namespace realtime;
using namespace platform;

class Wiretap::TappedLink final : public Link {
public:
    TappedLink(Wiretap& tap, std::unique_ptr<Link> link) : _tap(tap), _link(std::move(link)) {}

    State GetState() const override { return _link->GetState(); }
    void Send(std::string frame) override { _link->Send(std::move(frame)); }

    std::optional<std::string> Receive() override {
        if (_isGreeted && !_tap._forged.empty()) {
            std::string forged = std::move(_tap._forged.front());
            _tap._forged.pop_front();
            return forged;
        }
        while (auto bytes = _link->Receive()) {
            if (!std::exchange(_isGreeted, true) || !_tap.tamper) return bytes;
            if (DataObject frame = Decode(*bytes); _tap.tamper(frame)) return Encode(frame);
        }
        return std::nullopt;
    }

private:
    Wiretap& _tap;
    std::unique_ptr<Link> _link;
    bool _isGreeted = false;
};

void Wiretap::Forge(const DataObject& frame) {
    _forged.push_back(Encode(frame));
}

std::unique_ptr<Link> Wiretap::Connect(const std::string& host, int port) {
    return std::make_unique<TappedLink>(*this, _network.Connect(host, port));
}

std::unique_ptr<Listener> Wiretap::Listen(int port, std::function<void()> step) {
    return _network.Listen(port, std::move(step));
}

class TextWiretap::TappedLink final : public Link {
public:
    TappedLink(TextWiretap& tap, std::unique_ptr<Link> link) : _tap(tap), _link(std::move(link)) {}

    State GetState() const override { return _link->GetState(); }
    void Send(std::string frame) override { _link->Send(std::move(frame)); }

    std::optional<std::string> Receive() override {
        if (GetState() == State::Open && !_tap._forged.empty()) {
            std::string forged = std::move(_tap._forged.front());
            _tap._forged.pop_front();
            return forged;
        }
        while (auto text = _link->Receive()) {
            if (!_tap.tamper || _tap.tamper(*text)) return text;
        }
        return std::nullopt;
    }

private:
    TextWiretap& _tap;
    std::unique_ptr<Link> _link;
};

std::unique_ptr<Link> TextWiretap::Connect(const std::string& host, int port) {
    return std::make_unique<TappedLink>(*this, _network.Connect(host, port));
}

std::unique_ptr<Listener> TextWiretap::Listen(int port, std::function<void()> step) {
    return _network.Listen(port, std::move(step));
}

}  // namespace korvel
