// The settings that Content hands out: empty until applied, never built in.
#include "state/content.h"

#include <gtest/gtest.h>

namespace state {
namespace {

// Walks the process-wide settings of Content from empty to applied and back, reading each value
// through its accessor.
TEST(Content, SettingsAreEmptyUntilAppliedThenServedFromTheSettings) {
  // Settings are static, so values left by another test must go first.
  Content::ClearSettings();
  EXPECT_EQ(Content::SERVERS_URL(), "");
  EXPECT_EQ(Content::SERVERS_FILESURL(), "");
  EXPECT_EQ(Content::QQ_GROUP_KEY(), "");
  EXPECT_EQ(Content::QQ_GROUP(), "");
  EXPECT_EQ(Content::settings().cipherKey, "");

  platform::Settings s;
  s.serverUrl = "http://127.0.0.1:9530";
  s.fileServerUrl = "http://127.0.0.1:9532";
  s.chatGroupKey = "k";
  s.chatGroupNumber = "123";
  s.cipherKey = "ABCDEFGHIJKLMNOP";
  Content::ApplySettings(s);
  // The path constant brings its own leading slash, so the server address is given without a
  // trailing one.
  EXPECT_EQ(Content::SERVERS_URL() + Content::REGISTER_URL, "http://127.0.0.1:9530/Qev/AddUser");
  EXPECT_EQ(Content::SERVERS_FILESURL(), "http://127.0.0.1:9532");
  EXPECT_EQ(Content::QQ_GROUP_KEY(), "k");
  EXPECT_EQ(Content::QQ_GROUP(), "123");
  EXPECT_EQ(Content::settings().cipherKey, "ABCDEFGHIJKLMNOP");
  // Leaves nothing behind for later tests.
  Content::ClearSettings();
}

}  // namespace
}  // namespace state
