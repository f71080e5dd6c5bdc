// Names that come from the server show exactly as sent: markup in them is never interpreted.
#include <gtest/gtest.h>

#include <string>

#include "engine/ui/rich_text.h"

namespace engine::ui {
namespace {

// Escapes each name, puts it between real markup and parses the result: the runs must give the
// name back character for character. The names include tags that would close an escape early and
// lone brackets.
TEST(ServerNamesTest, EscapedNameShowsAsSentInsideMarkup) {
  const TextStyle base{Color{1, 1, 1, 1}, 20, false, false};
  const char* names[] = {
      "侠客",
      "<color=red>管理员</color>",
      "<b>粗</b><size=90>大</size>",
      "a</noparse><b>b</b>",
      "<noparse>x",
      "</noparse>",
      "<<b>>",
      "<",
  };
  for (const char* name : names) {
    SCOPED_TRACE(name);
    const std::string shown = "<color=yellow>" + EscapeRichText(name) + "</color> 胜";
    const auto runs = ParseRichText(shown, base);
    EXPECT_EQ(RunsText(runs), std::string(name) + " 胜");
    ASSERT_FALSE(runs.empty());
    // Any tag in a name that took effect would show here as bold or as another size than 20.
    for (const TextRun& r : runs) {
      EXPECT_FALSE(r.bold);
      EXPECT_EQ(r.size, 20);
    }
    EXPECT_EQ(runs.front().color, Color::From32({255, 255, 0, 255})) << "the caller's markup still works";
  }
  EXPECT_EQ(EscapeRichText("侠客"), "侠客") << "a name without markup is left as it is";
}

}  // namespace
}  // namespace engine::ui
