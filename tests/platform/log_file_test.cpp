// The log file: timestamped lines in DATA/jianghu.log beside the other sinks.
#include "platform/log_file.h"

#include <gtest/gtest.h>

#include "engine/log.h"
#include "platform/clock.h"
#include "platform_test_support.h"

namespace {

using platform_test::LogCapture;
using platform_test::ReadText;
using platform_test::TempFolder;
using platform_test::WriteText;

// Checks the log file against a clock that moves only when told to, so whole lines can be compared
// as text. The fixture pins local time to 2025-01-02 03:04:05.006, and each test tries to install
// the log file in its own temporary folder. The capture sink is in place before the test body
// runs, which lets a test see that the file is added beside the existing sinks and that a failed
// install is reported through them.
class LogFileTest : public testing::Test {
 protected:
  void SetUp() override {
    platform::DateTime t;
    t.year = 2025;
    t.month = 1;
    t.day = 2;
    t.hour = 3;
    t.minute = 4;
    t.second = 5;
    t.millisecond = 6;
    platform::Clock::SetLocal(t);
  }
  void TearDown() override { platform::Clock::UseSystem(); }

  platform_test::ScopedTimeZone tz_{"CST-8"};
  TempFolder temp_;
  LogCapture other_;  // stands for stderr: it must keep receiving
};

TEST_F(LogFileTest, WritesTimestampedLinesAndKeepsTheOtherSinks) {
  const auto data = temp_.path() / "new" / "jianghu";
  ASSERT_TRUE(platform::InstallLogFile(data));
  engine::Log::Info("开始");
  platform::Clock::Advance(1000);
  engine::Log::Warning("w");
  engine::Log::Error("e");

  EXPECT_EQ(ReadText(data / "jianghu.log"),
            "2025-01-02 03:04:05.006 [info] 开始\n"
            "2025-01-02 03:04:06.006 [warning] w\n"
            "2025-01-02 03:04:06.006 [error] e\n");
  EXPECT_EQ(other_.lines.size(), 3u);
}

TEST_F(LogFileTest, AppendsToAnEarlierRunsLog) {
  WriteText(temp_.path() / "jianghu.log", "earlier\n");
  ASSERT_TRUE(platform::InstallLogFile(temp_.path()));
  engine::Log::Info("later");
  EXPECT_EQ(ReadText(temp_.path() / "jianghu.log"), "earlier\n2025-01-02 03:04:05.006 [info] later\n");
}

TEST_F(LogFileTest, ALargeLogIsMovedAsideFirst) {
  // 4 MiB is 4194304 bytes, so this content is one byte over it; all 4194305 bytes must turn up in
  // jianghu.log.1.
  const std::string big(4u * 1024 * 1024 + 1, 'x');
  WriteText(temp_.path() / "jianghu.log", big);
  ASSERT_TRUE(platform::InstallLogFile(temp_.path()));
  engine::Log::Info("fresh");
  EXPECT_EQ(ReadText(temp_.path() / "jianghu.log"), "2025-01-02 03:04:05.006 [info] fresh\n");
  EXPECT_EQ(std::filesystem::file_size(temp_.path() / "jianghu.log.1"), big.size());
}

TEST_F(LogFileTest, AFolderThatCannotBeMadeIsReported) {
  // A plain file sits where the folder should be, so the folder cannot be made.
  WriteText(temp_.path() / "file", "");
  EXPECT_FALSE(platform::InstallLogFile(temp_.path() / "file"));
  ASSERT_EQ(other_.lines.size(), 1u);
  EXPECT_EQ(other_.lines[0].rfind("error:", 0), 0u) << other_.lines[0];
}

}  // namespace
