// Secrets drawn from the system's cryptographic random source (never from the game's seeded generator).
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace platform {

inline constexpr std::string_view kLettersAndDigits =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
inline constexpr std::string_view kDigits = "0123456789";
inline constexpr std::string_view kHexDigits = "0123456789abcdef";

// `length` characters, each drawn uniformly from `alphabet` (1 to 256 characters).
// Throws std::runtime_error when the random source fails.
std::string SecureRandomText(std::size_t length, std::string_view alphabet = kLettersAndDigits);

}  // namespace platform
