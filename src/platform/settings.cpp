// Reading, checking and creating the settings file.
#include "platform/settings.h"

#include <sys/stat.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <string_view>
#include <system_error>

#include "engine/log.h"
#include "platform/files.h"
#include "platform/secure_random.h"

namespace fs = std::filesystem;

namespace platform {
namespace {

using Member = std::string Settings::*;

// Ties a JSON key to the Settings member that holds it. Parse and ToJson both walk the table of
// these, so one row is enough to read and write a setting. Parse demands the key of each row, so a
// new row makes existing files without that key fail to load.
struct Field {
  const char* key;
  Member member;
};

// The file's keys in the order they are written.
constexpr Field kFields[] = {
    {"cipherKey", &Settings::cipherKey},
    {"archivePassword", &Settings::archivePassword},
    {"serverUrl", &Settings::serverUrl},
    {"fileServerUrl", &Settings::fileServerUrl},
    {"sdkClientId", &Settings::sdkClientId},
    {"sdkClientToken", &Settings::sdkClientToken},
    {"sdkServerUrl", &Settings::sdkServerUrl},
    {"adAppId", &Settings::adAppId},
    {"adAppKey", &Settings::adAppKey},
    {"chatGroupNumber", &Settings::chatGroupNumber},
    {"chatGroupKey", &Settings::chatGroupKey},
    {"chatJoinLinkPrefix", &Settings::chatJoinLinkPrefix},
};

// These two lengths serve both the check in Problem and the generator, so that fresh settings pass
// their own check. The messages in Problem spell the numbers out and must be changed along with
// them.
constexpr std::size_t kCipherKeyLength = 16;
constexpr std::size_t kArchivePasswordLength = 18;

// With a key the text reads: settings file "a.json": key "serverUrl": is missing. With an empty
// key the middle part is left out.
std::string Describe(const fs::path& file, const std::string& key, const std::string& problem) {
  std::string text = "settings file \"" + file.string() + "\"";
  if (!key.empty()) text += ": key \"" + key + "\"";
  return text + ": " + problem;
}

// Characters of a UTF-8 text (the parser has already refused ill-formed UTF-8).
std::size_t CountCharacters(std::string_view text) {
  // Continuation bytes have the form 10xxxxxx; counting the others counts one byte per character.
  // The two bytes C3 A9 of "é" give 1.
  return static_cast<std::size_t>(
      std::count_if(text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

bool IsAscii(std::string_view text) {
  return std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

bool IsHttpUrl(std::string_view text) {
  for (std::string_view scheme : {"http://", "https://"})
    if (text.size() > scheme.size() && text.substr(0, scheme.size()) == scheme) return true;
  return false;
}

// Why `value` is no good for `key`, or "" when it is. The reasons speak of lengths, never of content.
std::string Problem(std::string_view key, const std::string& value) {
  if (key == "cipherKey") {
    // Checked before the length: once the text is known to be ASCII, bytes and characters are the
    // same number and size() can be compared directly.
    if (!IsAscii(value))
      return "must be exactly 16 ASCII characters (it holds " + std::to_string(CountCharacters(value)) +
             " characters, not all ASCII)";
    if (value.size() != kCipherKeyLength)
      return "must be exactly 16 ASCII characters (it holds " + std::to_string(value.size()) + ")";
    return "";
  }
  if (key == "archivePassword") {
    // Counted in characters, not bytes: 18 Chinese characters of three bytes each pass, although
    // size() is 54.
    if (CountCharacters(value) != kArchivePasswordLength)
      return "must be exactly 18 characters (it holds " + std::to_string(CountCharacters(value)) + ")";
    return "";
  }
  if (key == "serverUrl" || key == "fileServerUrl" || key == "sdkServerUrl") {
    if (!IsHttpUrl(value)) return "must be an address beginning with http:// or https://";
    return "";
  }
  // The remaining keys have no fixed form; they only have to hold something.
  if (value.empty()) return "must not be empty";
  return "";
}

// 1-based line and column of a byte offset, for parse errors (the parser's own message quotes the
// text it read, which may be a secret).
std::string Position(std::string_view text, std::size_t byte) {
  byte = std::min(byte, text.size());
  std::size_t line = 1, column = 1;
  for (std::size_t i = 0; i < byte; ++i) {
    if (text[i] == '\n') {
      ++line;
      column = 1;
    } else {
      ++column;
    }
  }
  return "line " + std::to_string(line) + ", column " + std::to_string(column);
}

// Stops at the first fault in the order of kFields, so a file with several bad keys reports them
// one run at a time. Keys in the file that the table does not name are ignored.
Settings Parse(const fs::path& file, const std::string& text) {
  nlohmann::json root;
  try {
    root = nlohmann::json::parse(text);
  } catch (const nlohmann::json::parse_error& e) {
    // e.byte is one past the offending byte.
    throw SettingsError(file, "", "is not valid JSON (error near " + Position(text, e.byte ? e.byte - 1 : 0) + ")");
  } catch (const nlohmann::json::exception&) {
    // A number beyond what the parser holds (9e999) is its out_of_range, not a parse_error.
    throw SettingsError(file, "", "is not valid JSON (it holds a number too large to read)");
  }
  if (!root.is_object()) throw SettingsError(file, "", "must hold one JSON object");
  Settings settings;
  for (const Field& field : kFields) {
    const auto it = root.find(field.key);
    if (it == root.end()) throw SettingsError(file, field.key, "is missing");
    if (!it->is_string()) throw SettingsError(file, field.key, "must be a JSON string");
    // Relies on the is_string() check above; on another type get_ref would throw the library's own
    // exception instead of a SettingsError.
    const std::string& value = it->get_ref<const std::string&>();
    if (std::string problem = Problem(field.key, value); !problem.empty())
      throw SettingsError(file, field.key, problem);
    settings.*field.member = value;
  }
  return settings;
}

std::string ToJson(const Settings& settings) {
  // ordered_json keeps the order of insertion, which is the order of kFields; the plain json type
  // would sort the keys by name.
  nlohmann::ordered_json root = nlohmann::ordered_json::object();
  for (const Field& field : kFields) root[field.key] = settings.*field.member;
  return root.dump(2) + "\n";
}

void WarnIfOthersCanRead(const fs::path& file) {
  struct stat st {};
  // Looks at every permission bit of group and others, so 0640 warns and 0600 does not. A failing
  // stat is passed over, since this is only advice and must not stop a load.
  if (::stat(file.c_str(), &st) == 0 && (st.st_mode & (S_IRWXG | S_IRWXO)) != 0)
    engine::Log::Warning("settings file \"" + file.string() +
                         "\" can be read by other users; it holds secrets, chmod 600 is advised");
}

}  // namespace

// The base class is initialised before the members, so Describe reads file and key while they are
// still whole; only then are they moved from.
SettingsError::SettingsError(fs::path file, std::string key, const std::string& problem)
    : std::runtime_error(Describe(file, key, problem)), file_(std::move(file)), key_(std::move(key)) {}

fs::path DefaultSettingsPath() {
  return XdgFolder("XDG_CONFIG_HOME", ".config") / "jianghu" / "settings.json";
}

// The result is written out and read back through Parse, so each value here has to satisfy Problem
// for its key.
Settings GenerateSettings() {
  Settings s;
  s.cipherKey = SecureRandomText(kCipherKeyLength);
  s.archivePassword = SecureRandomText(kArchivePasswordLength);
  s.serverUrl = "http://127.0.0.1:9530";
  s.fileServerUrl = "http://127.0.0.1:9532";
  s.sdkClientId = SecureRandomText(18);
  s.sdkClientToken = SecureRandomText(40);
  s.sdkServerUrl = "http://127.0.0.1:9530";
  // The first digit is drawn from 1 to 9 so that the number never starts with zero; with the nine
  // that follow it has ten digits. The group number below is made the same way with nine digits.
  s.adAppId = SecureRandomText(1, "123456789") + SecureRandomText(9, kDigits);
  s.adAppKey = SecureRandomText(32);
  s.chatGroupNumber = SecureRandomText(1, "123456789") + SecureRandomText(8, kDigits);
  s.chatGroupKey = SecureRandomText(32);
  s.chatJoinLinkPrefix = "http://127.0.0.1:9530/group/join?key=";
  return s;
}

Settings LoadSettings(const fs::path& file) {
  std::string error;
  const auto text = ReadWholeFile(file, error);
  if (!text) throw SettingsError(file, "", "cannot be read: " + error);
  Settings settings = Parse(file, *text);
  // Reached only when the file parsed well; a bad file throws before its permissions are looked
  // at.
  WarnIfOthersCanRead(file);
  return settings;
}

Settings LoadOrCreateSettings(const fs::path& file) {
  std::error_code ec;
  // Does not follow a symbolic link, so a link whose target is gone counts as existing. Nothing is
  // created then, and LoadSettings reports the file as unreadable.
  const auto status = fs::symlink_status(file, ec);
  if (ec && ec != std::errc::no_such_file_or_directory)
    throw SettingsError(file, "", "cannot be checked: " + ec.message());
  if (!fs::exists(status)) {
    CreateResult created;
    try {
      created = CreateFileExclusive(file, ToJson(GenerateSettings()), 0600);
    } catch (const std::runtime_error& e) {
      throw SettingsError(file, "", std::string("cannot be created: ") + e.what());
    }
    // Another process may have created it first; its file is the one everybody reads.
    if (created == CreateResult::Created)
      engine::Log::Info("created settings file \"" + file.string() + "\" with new secrets");
  }
  // Read back even when just created, so a new file and an existing one pass through the same
  // checks.
  return LoadSettings(file);
}

}  // namespace platform
