// Uniform secret text from OpenSSL's random source.
#include "platform/secure_random.h"

#include <openssl/err.h>
#include <openssl/rand.h>

#include <array>
#include <stdexcept>

namespace platform {

std::string SecureRandomText(std::size_t length, std::string_view alphabet) {
  if (alphabet.empty() || alphabet.size() > 256)
    throw std::invalid_argument("SecureRandomText: the alphabet must hold 1 to 256 characters");
  // Bytes at or above the largest multiple of the alphabet size are dropped, so that every character
  // is equally likely (a plain modulo would favour the first 256 % size characters).
  const unsigned limit = 256u - 256u % static_cast<unsigned>(alphabet.size());
  std::string out;
  out.reserve(length);
  std::array<unsigned char, 64> buffer{};
  while (out.size() < length) {
    if (RAND_bytes(buffer.data(), static_cast<int>(buffer.size())) != 1)
      throw std::runtime_error("the system random source failed (OpenSSL error " +
                               std::to_string(ERR_get_error()) + ")");
    for (unsigned char b : buffer) {
      if (b >= limit) continue;
      out.push_back(alphabet[b % alphabet.size()]);
      if (out.size() == length) break;
    }
  }
  return out;
}

}  // namespace platform
