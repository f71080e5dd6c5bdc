// Settings file: creation with fresh secrets, reading back, refusal of bad files, no secret in the log.
#include "platform/settings.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <nlohmann/json.hpp>
#include <set>
#include <thread>

#include "platform_test_support.h"

namespace {

using nlohmann::json;
using platform::Settings;
using platform::SettingsError;
using platform_test::LogCapture;
using platform_test::ReadText;
using platform_test::TempFolder;
using platform_test::WriteText;

// Checks how the settings file is created, read back and refused. A missing file must appear with
// fresh secrets; an existing one must be returned as written and stay byte for byte the same. Two
// parameterised suites feed in broken files: one spoils a single value of a valid object and
// expects an error naming that key, the other writes text that is no usable JSON object and
// expects an error without a key. Secret values must show up neither in error messages nor in the
// log. The list here is the exact key set of a fresh file.
const std::vector<std::string> kKeys = {
    "cipherKey",      "archivePassword", "serverUrl", "fileServerUrl",   "sdkClientId",  "sdkClientToken",
    "sdkServerUrl",   "adAppId",         "adAppKey",  "chatGroupNumber", "chatGroupKey", "chatJoinLinkPrefix"};

// True for an empty string too, so it says nothing about length. The unsigned char parameter
// matters: std::isalnum is undefined for negative values, which the bytes of UTF-8 text can be
// where char is signed.
bool LettersAndDigits(const std::string& text) {
  return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isalnum(c) != 0; });
}

// The order is fixed, so two results can be compared as whole vectors or index by index. Addresses
// and the two plain numbers are left out.
std::vector<std::string> Secrets(const Settings& s) {
  return {s.cipherKey, s.archivePassword, s.sdkClientId, s.sdkClientToken, s.adAppKey, s.chatGroupKey};
}

// A valid file's content; the archive password counts characters, not bytes.
json ValidJson() {
  // The password has 4 Chinese characters and 14 ASCII ones: 18 characters but 26 bytes in UTF-8,
  // so a check that counted bytes would refuse it.
  return {{"cipherKey", "K3yOfSixteenChrs"},
          {"archivePassword", "江湖密码abcdefghij1234"},
          {"serverUrl", "http://127.0.0.1:9530"},
          {"fileServerUrl", "http://127.0.0.1:9532"},
          {"sdkClientId", "clientid123"},
          {"sdkClientToken", "tokentokentokentokentokentokentokentoken"},
          {"sdkServerUrl", "https://sdk.example.test"},
          {"adAppId", "1234567890"},
          {"adAppKey", "adkeyadkeyadkeyadkeyadkeyadkey12"},
          {"chatGroupNumber", "123456789"},
          {"chatGroupKey", "groupkeygroupkeygroupkeygroupkey"},
          {"chatJoinLinkPrefix", "http://127.0.0.1:9530/group/join?key="}};
}

TEST(SettingsTest, FreshFileHasEveryKeyFreshSecretsAndOwnerOnlyMode) {
  TempFolder temp;
  // Under this mask a file created with the usual 0666 would end up as 0644, so the 0600 expected
  // below has to come from the code under test.
  platform_test::ScopedUmask umask(022);
  // Neither "config" nor "jianghu" exists yet; both must be made along with the file.
  const auto file = temp.path() / "config" / "jianghu" / "settings.json";

  const Settings s = platform::LoadOrCreateSettings(file);

  ASSERT_TRUE(std::filesystem::exists(file));
  EXPECT_EQ(platform_test::FileMode(file), 0600);
  const json written = json::parse(ReadText(file));
  std::set<std::string> keys;
  for (const auto& [key, value] : written.items()) {
    keys.insert(key);
    EXPECT_TRUE(value.is_string()) << key;
  }
  // Comparing sets catches a missing key as well as an extra one, whatever their order in the
  // file.
  EXPECT_EQ(keys, std::set<std::string>(kKeys.begin(), kKeys.end()));

  EXPECT_EQ(s.cipherKey.size(), 16u);
  EXPECT_EQ(s.archivePassword.size(), 18u);
  EXPECT_EQ(s.sdkClientToken.size(), 40u);
  EXPECT_EQ(s.chatGroupKey.size(), 32u);
  for (const auto& secret : Secrets(s)) EXPECT_TRUE(LettersAndDigits(secret)) << secret;
  EXPECT_EQ(s.serverUrl, "http://127.0.0.1:9530");
  EXPECT_EQ(s.fileServerUrl, "http://127.0.0.1:9532");
  // Only the start is compared, so the port and what follows it are left open.
  EXPECT_EQ(s.sdkServerUrl.rfind("http://127.0.0.1:", 0), 0u);
  EXPECT_EQ(s.chatJoinLinkPrefix.rfind("http://127.0.0.1:", 0), 0u);
  // The returned values must be the ones on disk, or the next start would run with a different
  // key.
  EXPECT_EQ(written["cipherKey"], s.cipherKey);
  EXPECT_EQ(written["archivePassword"], s.archivePassword);
}

TEST(SettingsTest, TwoCreationsGiveDifferentSecrets) {
  TempFolder temp;
  const Settings a = platform::LoadOrCreateSettings(temp.path() / "a" / "settings.json");
  const Settings b = platform::LoadOrCreateSettings(temp.path() / "b" / "settings.json");
  const auto secretsA = Secrets(a), secretsB = Secrets(b);
  for (std::size_t i = 0; i < secretsA.size(); ++i) EXPECT_NE(secretsA[i], secretsB[i]) << i;
  EXPECT_NE(a.adAppId, b.adAppId);
}

TEST(SettingsTest, ExistingFileIsReadAsWrittenAndLeftUnchanged) {
  TempFolder temp;
  const auto file = temp.path() / "settings.json";
  // Four-space indent and a final newline; the byte comparison at the end would notice even a mere
  // reformatting of the file.
  const std::string text = ValidJson().dump(4) + "\n";
  WriteText(file, text);

  const Settings s = platform::LoadOrCreateSettings(file);

  const json expected = ValidJson();
  EXPECT_EQ(s.cipherKey, expected["cipherKey"]);
  EXPECT_EQ(s.archivePassword, expected["archivePassword"]);
  EXPECT_EQ(s.serverUrl, expected["serverUrl"]);
  EXPECT_EQ(s.fileServerUrl, expected["fileServerUrl"]);
  EXPECT_EQ(s.sdkClientId, expected["sdkClientId"]);
  EXPECT_EQ(s.sdkClientToken, expected["sdkClientToken"]);
  EXPECT_EQ(s.sdkServerUrl, expected["sdkServerUrl"]);
  EXPECT_EQ(s.adAppId, expected["adAppId"]);
  EXPECT_EQ(s.adAppKey, expected["adAppKey"]);
  EXPECT_EQ(s.chatGroupNumber, expected["chatGroupNumber"]);
  EXPECT_EQ(s.chatGroupKey, expected["chatGroupKey"]);
  EXPECT_EQ(s.chatJoinLinkPrefix, expected["chatJoinLinkPrefix"]);
  EXPECT_EQ(ReadText(file), text);
}

TEST(SettingsTest, AFileCreatedOnceIsReadBackTheSame) {
  TempFolder temp;
  const auto file = temp.path() / "settings.json";
  const Settings first = platform::LoadOrCreateSettings(file);
  const std::string text = ReadText(file);
  const Settings second = platform::LoadOrCreateSettings(file);
  EXPECT_EQ(Secrets(second), Secrets(first));
  EXPECT_EQ(ReadText(file), text);
}

TEST(SettingsTest, ProcessesCreatingAtOnceAllGetTheOneFile) {
  TempFolder temp;
  const auto file = temp.path() / "jianghu" / "settings.json";
  constexpr int kThreads = 8;
  // Sized before the threads start: each one writes only its own element and the vector never
  // reallocates, so no lock is needed. The results are read after the joins.
  std::vector<std::vector<std::string>> seen(kThreads);
  std::vector<std::thread> threads;
  for (int i = 0; i < kThreads; ++i)
    threads.emplace_back([&, i] { seen[i] = Secrets(platform::LoadOrCreateSettings(file)); });
  for (auto& t : threads) t.join();
  // LoadSettings gives the reference. A thread that generated secrets but lost the race must
  // return what the winner wrote, not its own values.
  const auto onDisk = Secrets(platform::LoadSettings(file));
  for (int i = 0; i < kThreads; ++i) EXPECT_EQ(seen[i], onDisk) << i;
  // No temporary file is left beside it.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(file.parent_path()), {}), 1);
}

// One spoiled value: `change` is applied to a valid object, so `key` is the only thing wrong with
// the file and must be the one reported.
struct BadValueCase {
  const char* name;
  const char* key;
  std::function<void(json&)> change;
  const char* problem;  // part of the message
};
// GoogleTest finds this by argument-dependent lookup and prints the case by its name instead of as
// raw bytes.
void PrintTo(const BadValueCase& c, std::ostream* os) { *os << c.name; }

class SettingsBadValueTest : public testing::TestWithParam<BadValueCase> {};

TEST_P(SettingsBadValueTest, StopsWithAMessageNamingFileAndKeyAndLeavesTheFile) {
  const BadValueCase& c = GetParam();
  TempFolder temp;
  const auto file = temp.path() / "settings.json";
  json content = ValidJson();
  c.change(content);
  const std::string text = content.dump(2);
  WriteText(file, text);
  LogCapture log;

  try {
    platform::LoadOrCreateSettings(file);
    // FAIL returns from the test, so the checks after the catch block run only when the expected
    // error was thrown.
    FAIL() << "no error for " << c.name;
  } catch (const SettingsError& e) {
    const std::string message = e.what();
    EXPECT_EQ(e.key(), c.key);
    EXPECT_EQ(e.file(), file);
    EXPECT_NE(message.find(file.string()), std::string::npos) << message;
    EXPECT_NE(message.find(std::string("\"") + c.key + "\""), std::string::npos) << message;
    EXPECT_NE(message.find(c.problem), std::string::npos) << message;
    // The contains test has to come first, because operator[] on a non-const json object inserts a
    // null for a key that is absent.
    if (content.contains(c.key) && content[c.key].is_string()) {
      const std::string value = content[c.key];
      // Searching for an empty string succeeds at position 0, which would look like a leaked value
      // in the TokenEmpty case.
      if (!value.empty()) {
        EXPECT_EQ(message.find(value), std::string::npos) << "value shown: " << message;
      }
    }
  }
  EXPECT_EQ(ReadText(file), text);
  // Covers the valid values as well as the spoiled one: a refusal must not log any text the file
  // holds.
  for (const auto& [key, value] : content.items()) {
    if (value.is_string() && !value.get<std::string>().empty()) {
      EXPECT_EQ(log.All().find(value.get<std::string>()), std::string::npos) << key;
    }
  }
}

// Lengths 15 and 17 bracket the 16 a cipher key needs, 17 and 19 the 18 of the password.
// KeySixteenChinese has the right number of characters, 3 x 5 + 1 = 16, but takes 48 bytes, so it
// must fail for not being ASCII. The case name becomes part of the test name, where GoogleTest
// wants letters and digits only.
INSTANTIATE_TEST_SUITE_P(
    Cases, SettingsBadValueTest,
    testing::Values(
        BadValueCase{"Key15", "cipherKey", [](json& j) { j["cipherKey"] = "abcdefghijklmno"; }, "(it holds 15)"},
        BadValueCase{"Key17", "cipherKey", [](json& j) { j["cipherKey"] = "abcdefghijklmnopq"; }, "(it holds 17)"},
        BadValueCase{"KeySixteenChinese", "cipherKey",
                     [](json& j) { j["cipherKey"] = "江湖风云录江湖风云录江湖风云录侠"; }, "not all ASCII"},
        BadValueCase{"KeyMissing", "cipherKey", [](json& j) { j.erase("cipherKey"); }, "is missing"},
        BadValueCase{"KeyNotText", "cipherKey", [](json& j) { j["cipherKey"] = 1234567890123456; }, "JSON string"},
        BadValueCase{"Password17", "archivePassword", [](json& j) { j["archivePassword"] = "abcdefghijklmnopq"; },
                     "exactly 18 characters"},
        BadValueCase{"Password19", "archivePassword", [](json& j) { j["archivePassword"] = "abcdefghijklmnopqrs"; },
                     "exactly 18 characters"},
        BadValueCase{"PasswordMissing", "archivePassword", [](json& j) { j.erase("archivePassword"); }, "is missing"},
        BadValueCase{"ServerWithoutScheme", "serverUrl", [](json& j) { j["serverUrl"] = "127.0.0.1:9530"; },
                     "http://"},
        BadValueCase{"FileServerMissing", "fileServerUrl", [](json& j) { j.erase("fileServerUrl"); }, "is missing"},
        BadValueCase{"TokenEmpty", "sdkClientToken", [](json& j) { j["sdkClientToken"] = ""; }, "must not be empty"},
        BadValueCase{"GroupKeyNull", "chatGroupKey", [](json& j) { j["chatGroupKey"] = nullptr; }, "JSON string"}),
    [](const testing::TestParamInfo<BadValueCase>& info) { return std::string(info.param.name); });

// Text that fails as a whole, before single keys are looked at; that is why there is no key field
// here.
struct MalformedCase {
  const char* name;
  const char* text;
  const char* problem;
};
void PrintTo(const MalformedCase& c, std::ostream* os) { *os << c.name; }

class SettingsMalformedTest : public testing::TestWithParam<MalformedCase> {};

TEST_P(SettingsMalformedTest, StopsWithAMessageNamingTheFileAndNoContent) {
  const MalformedCase& c = GetParam();
  TempFolder temp;
  const auto file = temp.path() / "settings.json";
  WriteText(file, c.text);

  try {
    platform::LoadOrCreateSettings(file);
    FAIL() << "no error";
  } catch (const SettingsError& e) {
    const std::string message = e.what();
    // With no single key to blame, the error's key stays empty.
    EXPECT_TRUE(e.key().empty()) << e.key();
    EXPECT_NE(message.find(file.string()), std::string::npos) << message;
    EXPECT_NE(message.find(c.problem), std::string::npos) << message;
    // The parser's own message quotes what it read; a secret must not reach the screen that way.
    EXPECT_EQ(message.find("SecretSecret1234"), std::string::npos) << message;
  }
  EXPECT_EQ(ReadText(file), c.text);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SettingsMalformedTest,
    testing::Values(MalformedCase{"Empty", "", "not valid JSON"},
                    MalformedCase{"Truncated", "{\"cipherKey\": \"SecretSecret1234\"", "not valid JSON"},
                    MalformedCase{"DoubleComma", "{\n  \"cipherKey\": \"SecretSecret1234\",,\n}", "line 2"},
                    MalformedCase{"BadUtf8", "{\"cipherKey\": \"SecretSecret1234\xff\"}", "not valid JSON"},
                    MalformedCase{"Array", "[\"SecretSecret1234\"]", "one JSON object"},
                    MalformedCase{"NumberBeyondRange", "{\"cipherKey\": \"SecretSecret1234\", \"x\": 9e999}",
                                  "not valid JSON"}),
    [](const testing::TestParamInfo<MalformedCase>& info) { return std::string(info.param.name); });

TEST(SettingsTest, AFolderInPlaceOfTheFileIsAnErrorNamingIt) {
  TempFolder temp;
  const auto file = temp.path() / "settings.json";
  // The path exists, so it does not count as missing, but it cannot be read as a file either.
  std::filesystem::create_directory(file);
  try {
    platform::LoadOrCreateSettings(file);
    FAIL() << "no error";
  } catch (const SettingsError& e) {
    EXPECT_NE(std::string(e.what()).find(file.string()), std::string::npos) << e.what();
  }
}

TEST(SettingsTest, NoSecretReachesTheLog) {
  TempFolder temp;
  const auto file = temp.path() / "settings.json";
  // In place before the first call, so that the creation itself is captured.
  LogCapture log;
  const Settings created = platform::LoadOrCreateSettings(file);
  platform::LoadOrCreateSettings(file);
  // Adds the two read bits to the mode the file has, turning 0600 into 0644, so the next load
  // finds it readable by others.
  std::filesystem::permissions(file, std::filesystem::perms::group_read | std::filesystem::perms::others_read,
                               std::filesystem::perm_options::add);
  platform::LoadOrCreateSettings(file);

  ASSERT_FALSE(log.lines.empty());  // the creation and the readable-by-others warning are logged
  for (const auto& secret : Secrets(created)) EXPECT_EQ(log.All().find(secret), std::string::npos) << secret;
}

TEST(SettingsTest, DefaultPathFollowsXdgConfigHome) {
  // Held for the whole test, while each block below sets its own XDG_CONFIG_HOME and restores the
  // old value at its end.
  platform_test::ScopedEnv home("HOME", "/home/player");
  {
    platform_test::ScopedEnv xdg("XDG_CONFIG_HOME", "/tmp/cfg");
    EXPECT_EQ(platform::DefaultSettingsPath(), "/tmp/cfg/jianghu/settings.json");
  }
  {
    // nullopt removes the variable, which is not the same as setting it to an empty string.
    platform_test::ScopedEnv xdg("XDG_CONFIG_HOME", std::nullopt);
    EXPECT_EQ(platform::DefaultSettingsPath(), "/home/player/.config/jianghu/settings.json");
  }
  {
    // The XDG rules say a relative value is to be ignored.
    platform_test::ScopedEnv xdg("XDG_CONFIG_HOME", "relative/cfg");
    EXPECT_EQ(platform::DefaultSettingsPath(), "/home/player/.config/jianghu/settings.json");
  }
}

}  // namespace
