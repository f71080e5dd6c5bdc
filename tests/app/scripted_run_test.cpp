// The real program driven by a script from its title scene on: headless runs that tap a tab and list the screen's texts,
// stop at a name that is not on screen or at a malformed line (exit code 3), and report a
// definition resource it cannot read; one window run that writes screenshots.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "support/file_text.h"
#include "support/temp_folder.h"

namespace app {
namespace {

namespace fs = std::filesystem;

// Settings of the test's own and the resources the build tool writes with their key, once.
struct Installation {
  test_support::TempFolder folder{"jianghu-scripted"};
  fs::path settings = folder.path() / "settings.json";
  fs::path resources = folder.path() / "resources";
  Installation() {
    const std::string command = std::string("\"") + JIANGHU_GAMEDATA_EXE + "\" --data \"" + JIANGHU_DATA_DIR +
                                "\" --settings \"" + settings.string() + "\" --out \"" + resources.string() +
                                "\" > \"" + (folder.path() / "gamedata.log").string() + "\" 2>&1";
    EXPECT_EQ(std::system(command.c_str()), 0) << command;
  }
};

const Installation& Installed() {
  static const Installation* installation = new Installation();
  return *installation;
}

// A new player's story, tapped through: a tap every ten frames either completes the line being typed
// (every line takes longer than that to type) or starts the next one; the last tap loads the main
// scene, which is up six frames later.
constexpr int kStoryFrom = 20;
constexpr int kStoryTaps = 24;
constexpr int kMainUp = kStoryFrom + 10 * (kStoryTaps - 1) + 10;

std::string ReadTheStory() {
  std::string lines = "5 click startBtn\n";
  for (int i = 0; i < kStoryTaps; ++i) lines += std::to_string(kStoryFrom + 10 * i) + " click dlalogPanel\n";
  return lines;
}

std::string At(int frame) { return std::to_string(kMainUp + frame) + " "; }

struct Outcome {
  int code = -1;
  std::string errors;
};

class ScriptedRunTest : public ::testing::Test {
 protected:
  // Runs the game on a data folder of its own with `script`; extra options after the script.
  Outcome Play(const std::string& script, const std::string& options, const fs::path& resources = {}) {
    const fs::path file = folder_.path() / "script.txt";
    test_support::WriteText(file, script);
    const fs::path errors = folder_.path() / "stderr.txt";
    const std::string command = std::string("SDL_AUDIODRIVER=dummy \"") + JIANGHU_EXE + "\" --settings \"" +
                                Installed().settings.string() + "\" --resources \"" +
                                (resources.empty() ? Installed().resources : resources).string() + "\" --data-dir \"" +
                                (folder_.path() / "data").string() + "\" --input \"" + file.string() + "\" " + options +
                                " > /dev/null 2> \"" + errors.string() + "\"";
    const int status = std::system(command.c_str());
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, test_support::ReadText(errors)};
  }
  fs::path In(const char* name) const { return folder_.path() / name; }

  test_support::TempFolder folder_{"jianghu-scripted-run"};
};

TEST_F(ScriptedRunTest, AHeadlessRunTapsATabListsTheTextsAndEndsWithItsScript) {
  const Outcome run =
      Play("# through the title scene and the story, then the hero tab and what the screen shows\n" + ReadTheStory() +
               At(0) + "click roleBtn\n" + At(1) + "texts " + In("texts.txt").string() + "\n",
           "--headless");
  EXPECT_EQ(run.code, 0) << run.errors;
  const std::string texts = test_support::ReadText(In("texts.txt"));
  EXPECT_NE(texts.find("MainCanvas/TitlePanel/glodTxt\t0\n"), std::string::npos) << texts;
  EXPECT_NE(texts.find("MainCanvas/TabBar/roleBtn/Text\t英雄\n"), std::string::npos) << texts;
}

TEST_F(ScriptedRunTest, ANameNotOnScreenOrAMalformedLineEndsTheRunWithCode3) {
  struct Case {
    const char* script;
    const char* says;
  } cases[] = {
      {"5 click startBtn\n\n24 click startBtn\n", "input line 3: no object \"startBtn\" on screen at frame 24"},
      {"5 click startBtn\n6 press roleBtn\n", "input line 2: unknown action \"press\""},
      {"1 shot s.png\n", "input line 1: shot needs the window"},
  };
  for (const Case& c : cases) {
    const Outcome run = Play(c.script, "--headless");
    EXPECT_EQ(run.code, 3) << c.script;
    EXPECT_NE(run.errors.find(c.says), std::string::npos) << run.errors;
  }
}

TEST_F(ScriptedRunTest, AResourceThatCannotBeReadIsReportedAndTheGameCloses) {
  test_support::TempFolder broken("jianghu-scripted-broken");
  fs::copy(Installed().resources, broken.path(), fs::copy_options::recursive);
  fs::remove(broken.path() / "Equips.txt");
  const Outcome run = Play(ReadTheStory() + At(20) + "texts " + In("texts.txt").string() + "\n",
                           "--headless --frames " + std::to_string(kMainUp + 400), broken.path());
  EXPECT_EQ(run.code, 1);
  EXPECT_NE(run.errors.find("the game cannot start: the definition resource \"Equips\" is missing"), std::string::npos)
      << run.errors;
  // The player was shown why, in the close-game notice.
  EXPECT_NE(test_support::ReadText(In("texts.txt")).find("BGMain/NoticeCloseApp(Clone)"), std::string::npos);
}

TEST_F(ScriptedRunTest, AWindowRunWritesItsScreenshots) {
  if (!std::getenv("DISPLAY")) GTEST_SKIP() << "DISPLAY is not set: the window run needs an X server (Xvfb)";
  const Outcome run = Play(ReadTheStory() + At(5) + "click shopBtn\n" + At(6) + "shot " + In("shop.png").string() + "\n" +
                               At(8) + "drag 0 0 0 200\n",
                           "--frames " + std::to_string(kMainUp + 20) + " --screenshot " + In("last.png").string());
  EXPECT_EQ(run.code, 0) << run.errors;
  for (const char* png : {"shop.png", "last.png"}) {
    const std::string bytes = test_support::ReadText(In(png));
    EXPECT_EQ(bytes.substr(0, 8), "\x89PNG\r\n\x1a\n") << png;
    EXPECT_GT(bytes.size(), 2000u) << png;
  }
}

}  // namespace
}  // namespace app
