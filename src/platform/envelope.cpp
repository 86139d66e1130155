/*
 * Seals and opens chat messages with AES through OpenSSL, and separately masks short texts with a
 * repeating key in Base64. Both classes are made through FromKey, where IsChatKey checks the key
 * before the private constructor copies it. Seal and Open share Run, which holds the cipher work
 * for both directions, and the hexadecimal helpers. Failures come back as an empty optional or an
 * empty string.
 */
#include "platform/envelope.h"

#include <algorithm>
#include <cctype>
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
    // The fixed width keeps leading zeros, so byte 10 becomes "0A" and FromHex can cut the text
    // into pairs.
    return fmt::format("{:02X}", fmt::join(bytes, bytes + size, ""));
}

std::optional<Bytes> FromHex(std::string_view text) {
    Bytes bytes(text.size() / 2);
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const char* pair = text.data() + 2 * i;
        const auto [end, error] = std::from_chars(pair, pair + 2, bytes[i], 16);
        // from_chars stops quietly at the first character that is no digit: "1G" yields 1 without
        // an error, and only the end pointer shows that the pair was not used up.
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
    // Padding adds 1 to 16 bytes when sealing, so 5 bytes become 16 and 16 become 32; one spare
    // block covers the worst case.
    Bytes output(input.size() + kBlock);
    int written = 0;
    int last = 0;
    // Update may hold back the last block. Final writes the rest directly behind the bytes already
    // out, adding the padding when sealing and checking it when opening.
    if (EVP_CipherUpdate(context.get(), output.data(), &written, input.data(), static_cast<int>(input.size())) != 1 ||
        EVP_CipherFinal_ex(context.get(), output.data() + written, &last) != 1) {
        return std::nullopt;
    }
    output.resize(static_cast<std::size_t>(written + last));
    return output;
}

}  // namespace

bool IsChatKey(std::string_view key, std::string_view what) {
    const bool isPrintable = std::ranges::all_of(key, [](char c) { return c >= ' ' && c <= '~'; });
    if (key.size() == Envelope::kKeyLength && isPrintable) return true;
    Log::Error("[Chat] the {} key must be {} printable ASCII characters; this one has {} bytes{}", what,
               Envelope::kKeyLength, key.size(), isPrintable ? "" : ", not all printable");
    return false;
}

std::optional<Envelope> Envelope::FromKey(std::string_view key) {
    if (!IsChatKey(key, "envelope")) return std::nullopt;
    return Envelope(key);
}

Envelope::Envelope(std::string_view key) {
    // Copies without a bounds check, so the key must already have passed IsChatKey: a longer one
    // would run past the array.
    std::ranges::copy(key, _key.begin());
}

std::optional<std::string> Envelope::Seal(std::string_view text) const {
    std::array<unsigned char, kBlock> iv{};
    if (RAND_bytes(iv.data(), iv.size()) != 1) return std::nullopt;
    const auto sealed = Run(true, _key.data(), iv.data(), Bytes(text.begin(), text.end()));
    if (!sealed) return std::nullopt;
    // The IV takes 32 digits, so a 5-byte text gives 32 + 1 + 32 = 65 characters.
    return Hex(iv.data(), iv.size()) + ":" + Hex(sealed->data(), sealed->size());
}

std::optional<std::string> Envelope::Open(std::string_view envelope) const {
    const auto colon = envelope.find(':');
    if (colon == std::string_view::npos) return std::nullopt;
    const auto iv = FromHex(envelope.substr(0, colon));
    const auto sealed = FromHex(envelope.substr(colon + 1));
    // OpenSSL reads 16 bytes from the IV pointer whatever the vector holds, so the length must be
    // settled before Run.
    if (!iv || iv->size() != kBlock || !sealed) return std::nullopt;
    const auto text = Run(false, _key.data(), iv->data(), *sealed);
    if (!text) return std::nullopt;
    return std::string(text->begin(), text->end());
}

std::optional<Scrambler> Scrambler::FromKey(std::string_view key) {
    if (!IsChatKey(key, "scramble")) return std::nullopt;
    return Scrambler(key);
}

Scrambler::Scrambler(std::string_view key) {
    std::ranges::copy(key, _key.begin());
}

std::string Scrambler::Scramble(std::string_view text) const {
    Bytes bytes(text.begin(), text.end());
    for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] ^= _key[i % kKeyLength];
    // Four characters for each three bytes begun: 5 bytes give 8. EVP_EncodeBlock also writes a
    // closing NUL, which falls on the string's own terminator.
    std::string base64(4 * ((bytes.size() + 2) / 3), '\0');
    EVP_EncodeBlock(reinterpret_cast<unsigned char*>(base64.data()), bytes.data(), static_cast<int>(bytes.size()));
    return base64;
}

std::string Scrambler::Unscramble(std::string_view text) const {
    // OpenSSL's decoder passes white space and reads a lone trailing group, so the shape is checked here first.
    const auto isBase64 = [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '+' || c == '/'; };
    const std::size_t padding = text.ends_with("==") ? 2 : text.ends_with('=') ? 1 : 0;
    // The size test comes before the scan, so stepping back over the padding stays within the
    // text. An "=" anywhere but in that padding is refused.
    if (text.empty() || text.size() % 4 != 0 || !std::all_of(text.begin(), text.end() - padding, isBase64)) return {};
    Bytes bytes(text.size() / 4 * 3);
    const int written = EVP_DecodeBlock(bytes.data(), reinterpret_cast<const unsigned char*>(text.data()),
                                        static_cast<int>(text.size()));
    if (written < 0) return {};
    // The decoder counts padding as zero bytes: "QUI=" reports 3, and taking off 1 leaves the 2
    // real ones.
    bytes.resize(static_cast<std::size_t>(written) - padding);
    std::string plain(bytes.size(), '\0');
    // XOR with the same key byte at the same position undoes Scramble; byte 32 starts again at key
    // byte 0.
    for (std::size_t i = 0; i < bytes.size(); ++i) plain[i] = static_cast<char>(bytes[i] ^ _key[i % kKeyLength]);
    return plain;
}

}  // namespace korvel::platform
