// The clipboard's memory default and an installed backend.
#include "platform/clipboard.h"

#include <gtest/gtest.h>

#include "platform_test_support.h"

namespace {

using platform::Clipboard;

// Checks the clipboard with its memory store and with a pair of setter and getter functions put in
// its place. The clipboard is static state shared by the tests, so TearDown returns to memory and
// no test inherits a backend from the one before.
class ClipboardTest : public testing::Test {
 protected:
  void TearDown() override { Clipboard::UseMemory(); }
};

TEST_F(ClipboardTest, MemoryClipboardKeepsTheLastText) {
  Clipboard::UseMemory();
  EXPECT_EQ(Clipboard::Get(), "");
  EXPECT_TRUE(Clipboard::Set("250102030405678"));
  EXPECT_TRUE(Clipboard::Set("账号"));
  EXPECT_EQ(Clipboard::Get(), "账号");
}

TEST_F(ClipboardTest, AnInstalledBackendTakesOverAndMemoryComesBackEmpty) {
  Clipboard::Set("old");
  std::string system = "from the system";
  // Both functions hold a reference to the local variable system, so the backend must not be used
  // after this test returns.
  Clipboard::SetBackend(
      [&](std::string_view text) {
        system = std::string(text);
        return true;
      },
      [&] { return system; });
  EXPECT_EQ(Clipboard::Get(), "from the system");
  EXPECT_TRUE(Clipboard::Set("12345"));
  EXPECT_EQ(system, "12345");

  Clipboard::UseMemory();
  EXPECT_EQ(Clipboard::Get(), "");
}

TEST_F(ClipboardTest, ABackendFailureIsReported) {
  platform_test::LogCapture log;
  Clipboard::SetBackend([](std::string_view) { return false; }, [] { return std::string(); });
  EXPECT_FALSE(Clipboard::Set("12345"));
  ASSERT_EQ(log.lines.size(), 1u);
  // rfind with position 0 tests for a prefix: it gives 0 when the line starts with "warning:".
  EXPECT_EQ(log.lines[0].rfind("warning:", 0), 0u) << log.lines[0];
}

TEST_F(ClipboardTest, AHalfBackendIsRefused) {
  platform_test::LogCapture log;
  // With the setter missing the getter is not installed either: the later Get returns "kept" from
  // memory, not "x".
  Clipboard::SetBackend(nullptr, [] { return std::string("x"); });
  EXPECT_EQ(log.lines.size(), 1u);
  EXPECT_TRUE(Clipboard::Set("kept"));
  EXPECT_EQ(Clipboard::Get(), "kept");
}

}  // namespace
