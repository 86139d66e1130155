/*
 * Times a single ICMP echo without blocking, driven by Qt's event loop. An Echo resolves the host,
 * sends one packet and waits for a socket notifier, while a timer started at construction limits
 * the whole course. Success, failure and timeout all end in Finish, which reports once. The
 * Pending returned by Ping owns the Echo, and destroying it ends its timers and lookup callbacks,
 * as these have the Echo as their context.
 */
#include "platform/pinger.h"

#include <QElapsedTimer>
#include <QHostInfo>
#include <QRandomGenerator>
#include <QSocketNotifier>
#include <QTimer>
#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <utility>

#include <netinet/in.h>
#include <netinet/ip_icmp.h>
#include <sys/socket.h>
#include <unistd.h>

namespace korvel::platform {
namespace {

using namespace std::chrono_literals;

constexpr auto kGiveUpAfter = 5s;

struct Packet {
    icmphdr header;
    quint64 token;  // tells our answer from others': a raw socket hears them all
};

// The checksum field is zero while the 16-bit words are summed, and carries are folded back in
// until none remains. One fold may not do: 0x1FFFF becomes 0x10000 and then 1, which gives the
// checksum 0xFFFE.
Packet EchoRequest(quint64 token) {
    Packet packet{.header = {.type = ICMP_ECHO}, .token = token};
    std::uint32_t sum = 0;
    for (const auto word : std::bit_cast<std::array<std::uint16_t, sizeof(Packet) / 2>>(packet)) sum += word;
    while (sum > 0xFFFF) sum = (sum & 0xFFFF) + (sum >> 16);
    packet.header.checksum = ~sum;
    return packet;
}

// The first kind needs the system's leave for the user's group, the second needs privileges.
int OpenSocket() {
    const int unprivileged = socket(AF_INET, SOCK_DGRAM | SOCK_NONBLOCK | SOCK_CLOEXEC, IPPROTO_ICMP);
    return unprivileged >= 0 ? unprivileged : socket(AF_INET, SOCK_RAW | SOCK_NONBLOCK | SOCK_CLOEXEC, IPPROTO_ICMP);
}

class Echo : public QObject {
public:
    Echo(const std::string& host, std::function<void(RoundTrip)> done) : _done(std::move(done)) {
        // Started from the event loop, because a name that Qt has cached is answered at once.
        QTimer::singleShot(0, this, [this, name = QString::fromStdString(host)] {
            if (const QHostAddress address(name); !address.isNull()) return Send({address});
            QHostInfo::lookupHost(name, this, [this](const QHostInfo& found) { Send(found.addresses()); });
        });
        QTimer::singleShot(kGiveUpAfter, this, [this] { Finish(std::nullopt); });
    }

    ~Echo() override {
        // The notifier is a member and outlives this body, so it must stop watching before the
        // descriptor is closed.
        _readable.setEnabled(false);
        if (_socket >= 0) close(_socket);
    }

private:
    void Send(const QList<QHostAddress>& addresses) {
        const auto address = std::ranges::find(addresses, QHostAddress::IPv4Protocol, &QHostAddress::protocol);
        if (address == addresses.end()) return Finish(std::nullopt);

        const sockaddr_in target{.sin_family = AF_INET, .sin_addr = {htonl(address->toIPv4Address())}};
        const Packet request = EchoRequest(_token);
        _socket = OpenSocket();
        _elapsed.start();
        // If no socket could be opened, _socket is -1 and sendto fails too, so this check covers
        // both.
        if (sendto(_socket, &request, sizeof request, 0, reinterpret_cast<const sockaddr*>(&target), sizeof target) <
            0) {
            return Finish(std::nullopt);
        }
        _readable.setSocket(_socket);
        _readable.setEnabled(true);
        connect(&_readable, &QSocketNotifier::activated, this, &Echo::Receive);
    }

    void Receive() {
        std::array<char, 128> bytes{};
        const ssize_t size = recv(_socket, bytes.data(), bytes.size(), 0);
        // recv gives -1 on failure. cmp_less compares it as a negative number, where a plain
        // comparison with sizeof would turn it into a huge one. The Echo then goes on waiting.
        if (std::cmp_less(size, sizeof(Packet))) return;
        Packet reply;
        // Reading from the end fits both socket kinds: with a 20-byte IP header 36 bytes arrive
        // and the copy starts at 20, without it 16 arrive and it starts at 0.
        std::memcpy(&reply, bytes.data() + size - sizeof reply, sizeof reply);  // a raw socket puts the IP header first
        if (reply.header.type == ICMP_ECHOREPLY && reply.token == _token) {
            Finish(std::max(1ms, std::chrono::milliseconds(_elapsed.elapsed())));
        }
    }

    void Finish(RoundTrip roundTrip) {
        _readable.setEnabled(false);
        // _done is emptied before the call, so a later timeout or reply reports nothing. The
        // callback runs from a local and may destroy this Echo, hence no member is touched
        // afterwards.
        if (const auto done = std::exchange(_done, nullptr)) done(roundTrip);
    }

    std::function<void(RoundTrip)> _done;
    quint64 _token = QRandomGenerator::global()->generate64();
    int _socket = -1;
    QSocketNotifier _readable{QSocketNotifier::Read};
    QElapsedTimer _elapsed;
};

class IcmpPinger : public Pinger {
public:
    Pending Ping(const std::string& host, std::function<void(RoundTrip)> done) override {
        return Pending(std::make_shared<Echo>(host, std::move(done)));
    }
};

}  // namespace

std::unique_ptr<Pinger> DesktopPinger() {
    return std::make_unique<IcmpPinger>();
}

}  // namespace korvel::platform
