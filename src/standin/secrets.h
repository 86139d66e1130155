// Passwords and session tokens. They never come from the seeded random numbers, which anyone can repeat.
#pragma once

#include <string>
#include <string_view>

namespace korvel::standin {

// 128 random bits, in hexadecimal.
std::string RandomSecret();
// Takes the same time wherever the two differ.
bool SecretsEqual(std::string_view a, std::string_view b);

// "rounds$salt$digest", by PBKDF2 with SHA-256.
std::string HashPassword(std::string_view password, int rounds);
bool MatchesHash(std::string_view password, std::string_view hash);

}  // namespace korvel::standin
