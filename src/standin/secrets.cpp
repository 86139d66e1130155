/*
 * Makes random hexadecimal text and salted password hashes, and checks a password against a stored
 * hash. Hash builds the whole stored text, and MatchesHash builds it again with the rounds and
 * salt cut from that text, so hashes made with another number of rounds still match.
 */
#include "standin/secrets.h"

#include <array>
#include <charconv>
#include <stdexcept>

#include <fmt/format.h>
#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

namespace korvel::standin {
namespace {

// The salt goes in as its text, not as decoded bytes, so MatchesHash can reuse the piece it cuts
// out.
std::string Hash(std::string_view password, int rounds, std::string_view salt) {
    std::array<unsigned char, 32> digest{};
    if (PKCS5_PBKDF2_HMAC(password.data(), static_cast<int>(password.size()),
                          reinterpret_cast<const unsigned char*>(salt.data()), static_cast<int>(salt.size()), rounds,
                          EVP_sha256(), digest.size(), digest.data()) != 1) {
        throw std::runtime_error("cannot hash a password");
    }
    return fmt::format("{}${}${:02x}", rounds, salt, fmt::join(digest, ""));
}

}  // namespace

std::string RandomSecret() {
    std::array<unsigned char, 16> bytes{};
    if (RAND_bytes(bytes.data(), bytes.size()) != 1) throw std::runtime_error("no random bytes to be had");
    return fmt::format("{:02x}", fmt::join(bytes, ""));
}

bool SecretsEqual(std::string_view a, std::string_view b) {
    // CRYPTO_memcmp reads the same length from both, so the sizes must agree first.
    return a.size() == b.size() && CRYPTO_memcmp(a.data(), b.data(), a.size()) == 0;
}

std::string HashPassword(std::string_view password, int rounds) {
    return Hash(password, rounds, RandomSecret());
}

bool MatchesHash(std::string_view password, std::string_view hash) {
    int rounds = 0;
    std::from_chars(hash.data(), hash.data() + hash.size(), rounds);
    // In "1$ab$cd" the rounds are 1 and the salt is the 2 characters from index 2. Text without a
    // leading number leaves the rounds at 0 and is refused before any hashing.
    const auto saltStart = hash.find('$') + 1;
    const auto salt = hash.substr(saltStart, hash.rfind('$') - saltStart);
    return rounds > 0 && SecretsEqual(Hash(password, rounds, salt), hash);
}

}  // namespace korvel::standin
