// The data folder: XDG default and the override.
#include "platform/data_folder.h"

#include <gtest/gtest.h>

#include "platform_test_support.h"

namespace {

using platform::DataFolder;
using platform_test::ScopedEnv;

// Checks how the data folder is picked from XDG_DATA_HOME, from HOME when that is of no use, or
// from an explicit override. The override is static state that outlives a test, so it is reset
// before the defaults are compared and after an override was tried.
struct DefaultCase {
  const char* name;
  std::optional<std::string> xdgDataHome;
  const char* expected;
};
void PrintTo(const DefaultCase& c, std::ostream* os) { *os << c.name; }

class DataFolderDefaultTest : public testing::TestWithParam<DefaultCase> {};

TEST_P(DataFolderDefaultTest, FollowsXdgDataHome) {
  const DefaultCase& c = GetParam();
  ScopedEnv home("HOME", "/home/player");
  ScopedEnv xdg("XDG_DATA_HOME", c.xdgDataHome);
  DataFolder::Reset();
  EXPECT_EQ(DataFolder::DefaultPath(), c.expected);
  EXPECT_EQ(DataFolder::Get(), c.expected);
}

// An empty or relative XDG_DATA_HOME counts as unset, so the path falls back to the one under
// HOME. The names become part of the test names and must be unique and alphanumeric.
INSTANTIATE_TEST_SUITE_P(
    Cases, DataFolderDefaultTest,
    testing::Values(DefaultCase{"Set", "/srv/data", "/srv/data/jianghu"},
                    DefaultCase{"Unset", std::nullopt, "/home/player/.local/share/jianghu"},
                    DefaultCase{"Empty", "", "/home/player/.local/share/jianghu"},
                    DefaultCase{"Relative", "data", "/home/player/.local/share/jianghu"}),
    [](const testing::TestParamInfo<DefaultCase>& info) { return std::string(info.param.name); });

TEST(DataFolderTest, AnOverrideWinsAndIsMadeAbsolute) {
  ScopedEnv xdg("XDG_DATA_HOME", "/srv/data");
  DataFolder::Set("/games/save");
  EXPECT_EQ(DataFolder::Get(), "/games/save");
  // A relative override is joined to the current directory and its "." step is dropped.
  DataFolder::Set("relative/./save");
  EXPECT_EQ(DataFolder::Get(), std::filesystem::current_path() / "relative/save");
  DataFolder::Reset();
  EXPECT_EQ(DataFolder::Get(), "/srv/data/jianghu");
}

}  // namespace
