// Command-line parsing of the game.
#include <gtest/gtest.h>

#include "app/options.h"

namespace app {
namespace {

// The values differ from one another, so an option stored in another option's field would show up
// here.
TEST(OptionsTest, ReadsEveryOption) {
  auto r = ParseOptions({"--headless", "--frames", "200", "--seed", "7", "--data-dir", "D", "--settings",
                         "D/s.json", "--resources", "R", "--screenshot", "out.png", "--input", "play.txt"});
  ASSERT_EQ(r.error, "");
  EXPECT_TRUE(r.options.headless);
  EXPECT_EQ(r.options.frames, 200);
  EXPECT_EQ(r.options.seed, 7u);
  EXPECT_EQ(r.options.dataDir, "D");
  EXPECT_EQ(r.options.settings, "D/s.json");
  EXPECT_EQ(r.options.resources, "R");
  EXPECT_EQ(r.options.screenshot, "out.png");
  EXPECT_EQ(r.options.input, "play.txt");
}

TEST(OptionsTest, RefusesWhatItDoesNotUnderstand) {
  struct Case {
    std::vector<std::string> args;
    std::string errorStart;
  };
  // The value 4294967296 is 2^32, one more than a 32-bit unsigned seed can hold, and must be
  // refused instead of wrapping to 0. A value missing at the end of the line and a path given as
  // empty have separate messages.
  const Case cases[] = {
      {{"--fast"}, "unknown option: --fast"},
      {{"--frames"}, "option --frames needs a value"},
      {{"--frames", "ten"}, "--frames needs a whole number"},
      {{"--frames", "-1"}, "--frames needs a whole number"},
      {{"--seed", "4294967296"}, "--seed needs a whole number"},
      {{"--data-dir", ""}, "option --data-dir needs a non-empty path"},
      {{"--input"}, "option --input needs a value"},
  };
  for (const auto& c : cases) {
    auto r = ParseOptions(c.args);
    // Compares only the beginning of the message, so the wording after it may change freely.
    EXPECT_EQ(r.error.rfind(c.errorStart, 0), 0u) << "args[0]=" << c.args[0] << " error=" << r.error;
  }
}

}  // namespace
}  // namespace app
