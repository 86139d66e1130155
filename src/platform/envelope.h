// The chat's envelope: each message sealed with AES-256-CBC, PKCS7 padding and a fresh random IV, and written as the
// IV in hexadecimal, ":", and the cipher text in hexadecimal. The key is shared with the chat server. Inside it, names
// and texts travel a second time scrambled, under a key of their own.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace korvel::platform {

class Envelope {
public:
    static constexpr std::size_t kKeyLength = 32;

    // The key is a setting of 32 printable ASCII characters, whose bytes are the AES key. Any other is refused, logged
    // without its value.
    static std::optional<Envelope> FromKey(std::string_view key);

    // Two uppercase digits a byte. None when no random IV or no cipher is to be had.
    std::optional<std::string> Seal(std::string_view text) const;
    // Either letter case. None without ":", with a pair that is not hexadecimal, an IV of another length than 16 bytes,
    // or padding that does not check, as under another key. Like the peers', a trailing odd digit is ignored.
    std::optional<std::string> Open(std::string_view envelope) const;

private:
    explicit Envelope(std::string_view key);

    std::array<unsigned char, kKeyLength> _key{};
};

// The peers' second form of a name or a text: its UTF-8 bytes XORed with the key's, repeated, in padded Base64.
class Scrambler {
public:
    static constexpr std::size_t kKeyLength = 32;

    // As the envelope's: 32 printable ASCII characters, any other refused, logged without its value.
    static std::optional<Scrambler> FromKey(std::string_view key);

    std::string Scramble(std::string_view text) const;
    // Empty for empty text and for text that is not padded Base64. Bytes that are no UTF-8 come back as they are.
    std::string Unscramble(std::string_view text) const;

private:
    explicit Scrambler(std::string_view key);

    std::array<unsigned char, kKeyLength> _key{};
};

// Whether a key is fit for either, logged as `what` when it is not.
bool IsChatKey(std::string_view key, std::string_view what);

}  // namespace korvel::platform
