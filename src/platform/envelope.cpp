#include "platform/envelope.h"

#include <algorithm>
#include <charconv>
#include <memory>
#include <vector>

#include <fmt/format.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include "platform/log.h"

namespace korvel::platform {
namespace {

constexpr std::size_t kBlock = 16;

using Bytes = std::vector<unsigned char>;
using Context = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

std::string Hex(const unsigned char* bytes, std::size_t size) {
    return fmt::format("{:02X}", fmt::join(bytes, bytes + size, ""));
}

std::optional<Bytes> FromHex(std::string_view text) {
    Bytes bytes(text.size() / 2);
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const char* pair = text.data() + 2 * i;
        const auto [end, error] = std::from_chars(pair, pair + 2, bytes[i], 16);
        if (error != std::errc() || end != pair + 2) return std::nullopt;
    }
    return bytes;
}

// Runs the cipher over the whole input in one go; none when OpenSSL refuses, as on bad padding.
std::optional<Bytes> Run(bool isSealing, const unsigned char* key, const unsigned char* iv, const Bytes& input) {
    const Context context(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
    if (!context || EVP_CipherInit_ex(context.get(), EVP_aes_256_cbc(), nullptr, key, iv, isSealing ? 1 : 0) != 1) {
        return std::nullopt;
    }
    Bytes output(input.size() + kBlock);
    int written = 0;
    int last = 0;
    if (EVP_CipherUpdate(context.get(), output.data(), &written, input.data(), static_cast<int>(input.size())) != 1 ||
        EVP_CipherFinal_ex(context.get(), output.data() + written, &last) != 1) {
        return std::nullopt;
    }
    output.resize(static_cast<std::size_t>(written + last));
    return output;
}

}  // namespace

std::optional<Envelope> Envelope::FromKey(std::string_view key) {
    const bool isPrintable = std::ranges::all_of(key, [](char c) { return c >= ' ' && c <= '~'; });
    if (key.size() != kKeyLength || !isPrintable) {
        Log::Error("[Chat] the envelope key must be {} printable ASCII characters; this one has {} bytes{}", kKeyLength,
                   key.size(), isPrintable ? "" : ", not all printable");
        return std::nullopt;
    }
    return Envelope(key);
}

Envelope::Envelope(std::string_view key) {
    std::ranges::copy(key, _key.begin());
}

std::optional<std::string> Envelope::Seal(std::string_view text) const {
    std::array<unsigned char, kBlock> iv{};
    if (RAND_bytes(iv.data(), iv.size()) != 1) return std::nullopt;
    const auto sealed = Run(true, _key.data(), iv.data(), Bytes(text.begin(), text.end()));
    if (!sealed) return std::nullopt;
    return Hex(iv.data(), iv.size()) + ":" + Hex(sealed->data(), sealed->size());
}

std::optional<std::string> Envelope::Open(std::string_view envelope) const {
    const auto colon = envelope.find(':');
    if (colon == std::string_view::npos) return std::nullopt;
    const auto iv = FromHex(envelope.substr(0, colon));
    const auto sealed = FromHex(envelope.substr(colon + 1));
    if (!iv || iv->size() != kBlock || !sealed) return std::nullopt;
    const auto text = Run(false, _key.data(), iv->data(), *sealed);
    if (!text) return std::nullopt;
    return std::string(text->begin(), text->end());
}

}  // namespace korvel::platform
