// The device identifier, hashed from the machine id.
#include "platform/device_id.h"

#include <openssl/evp.h>

#include <memory>
#include <optional>
#include <stdexcept>
#include <string_view>

#include "engine/log.h"
#include "platform/data_folder.h"
#include "platform/files.h"
#include "platform/secure_random.h"

namespace fs = std::filesystem;

namespace platform {
namespace {

// The prefix keeps our identifier from matching what any other program derives from the same
// machine id by a plain hash.
constexpr std::string_view kHashPrefix = "jianghu device id\n";
constexpr const char* kFallbackFile = "device-id";

// Cuts blanks and line ends from both sides: " ab\n" has first 1 and last 2, which gives "ab".
// Text with nothing else gives "".
std::string Trimmed(std::string_view text) {
  const auto first = text.find_first_not_of(" \t\r\n");
  if (first == std::string_view::npos) return "";
  const auto last = text.find_last_not_of(" \t\r\n");
  return std::string(text.substr(first, last - first + 1));
}

// A file that cannot be read and a blank one both give nullopt, so DeviceIdFrom() simply moves on
// to its next source.
std::optional<std::string> ReadId(const fs::path& file) {
  std::string error;
  const auto text = ReadWholeFile(file, error);
  if (!text) return std::nullopt;
  std::string id = Trimmed(*text);
  if (id.empty()) return std::nullopt;
  return id;
}

std::string Sha256Hex(std::string_view data) {
  std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> ctx(EVP_MD_CTX_new(), EVP_MD_CTX_free);
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int length = 0;
  if (!ctx || EVP_DigestInit_ex(ctx.get(), EVP_sha256(), nullptr) != 1 ||
      EVP_DigestUpdate(ctx.get(), data.data(), data.size()) != 1 ||
      EVP_DigestFinal_ex(ctx.get(), digest, &length) != 1)
    throw std::runtime_error("SHA-256 failed in OpenSSL");
  std::string hex;
  hex.reserve(length * 2);
  for (unsigned int i = 0; i < length; ++i) {
    // High half first: the byte 0x3A takes digit 3, then digit 10.
    hex.push_back(kHexDigits[digest[i] >> 4]);
    hex.push_back(kHexDigits[digest[i] & 0xF]);
  }
  return hex;
}

std::string FallbackId(const fs::path& dataFolder) {
  const fs::path file = dataFolder / kFallbackFile;
  if (auto id = ReadId(file)) return *id;
  std::error_code ec;
  // A file that is there but yields no id is an error; making a fresh id instead would give the
  // device a new identity.
  if (fs::exists(file, ec))
    throw std::runtime_error("the device id file \"" + file.string() + "\" exists but cannot be read or is empty");
  // AlreadyExists needs no handling: another process made the file first, and the read below picks
  // up its id, so both processes end with the same one.
  if (CreateFileExclusive(file, SecureRandomText(32, kHexDigits) + "\n", 0600) == CreateResult::Created)
    engine::Log::Info("no machine id found; made a device id in \"" + file.string() + "\"");
  if (auto id = ReadId(file)) return *id;
  throw std::runtime_error("the device id file \"" + file.string() + "\" cannot be read back");
}

}  // namespace

std::string DeviceIdFrom(const std::vector<fs::path>& machineIdFiles, const fs::path& dataFolder) {
  std::optional<std::string> id;
  // Order matters: the first file that yields an id decides, and those after it are not read.
  for (const auto& file : machineIdFiles)
    if ((id = ReadId(file))) break;
  if (!id) id = FallbackId(dataFolder);
  // The fallback id goes through the same prefix and hash, so callers cannot tell the sources
  // apart by the form of the result.
  return Sha256Hex(std::string(kHashPrefix) + *id);
}

std::string DeviceId() {
  return DeviceIdFrom({"/etc/machine-id", "/var/lib/dbus/machine-id"}, DataFolder::Get());
}

}  // namespace platform
