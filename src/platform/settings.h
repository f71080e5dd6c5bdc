// The game's settings file: secrets and server addresses shared by the game, the resource build and
// the local server. Created with fresh random secrets when missing; no value of it is ever logged.
#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>

namespace platform {

struct Settings {
  std::string cipherKey;        // exactly 16 ASCII characters: its bytes are the AES-128 key
  std::string archivePassword;  // exactly 18 characters: the backup archive's password
  std::string serverUrl;        // game server base address
  std::string fileServerUrl;    // file server base address
  std::string sdkClientId;
  std::string sdkClientToken;
  std::string sdkServerUrl;
  std::string adAppId;
  std::string adAppKey;
  std::string chatGroupNumber;
  std::string chatGroupKey;
  std::string chatJoinLinkPrefix;  // the group's join key is appended to it
};

// A settings file that cannot be used. The message names the file and, where one is at fault, the
// key; it never holds a value from the file.
class SettingsError : public std::runtime_error {
 public:
  SettingsError(std::filesystem::path file, std::string key, const std::string& problem);
  const std::filesystem::path& file() const { return file_; }
  // The key at fault, empty when the file as a whole is (unreadable, malformed).
  const std::string& key() const { return key_; }

 private:
  std::filesystem::path file_;
  std::string key_;
};

// $XDG_CONFIG_HOME/jianghu/settings.json, with $HOME/.config when XDG_CONFIG_HOME is unset (or not
// absolute). Throws std::runtime_error when there is no home folder either.
std::filesystem::path DefaultSettingsPath();

// Fresh settings: random secrets and loopback server addresses.
Settings GenerateSettings();

// Reads the settings file; when none exists, creates it (folders too, file mode 0600) from
// GenerateSettings() and reads that. A file that exists but is unreadable, malformed or holds a bad
// value is left as it is and throws SettingsError.
Settings LoadOrCreateSettings(const std::filesystem::path& file);

// Reads an existing settings file; throws SettingsError when it is missing or bad.
Settings LoadSettings(const std::filesystem::path& file);

}  // namespace platform
