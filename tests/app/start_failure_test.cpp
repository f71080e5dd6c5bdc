// A game that cannot start says why in a window and waits for the player: the scene itself, and
// the real program with a save it cannot read, windowed under X and headless.
#include "app/start_failure.h"

#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>
#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/engine.h"
#include "engine/testing/testing.h"
#include "engine/ui/text.h"
#include "platform/settings.h"
#include "support/file_text.h"
#include "support/temp_folder.h"

namespace app {
namespace {

namespace fs = std::filesystem;

TEST(StartFailureSceneTest, ShowsTheMessageAsItIsAndCloseEndsTheGame) {
  engine::Engine::Reset();
  const std::string message = "the save file /d/001/Player/Player.json does not hold a player record the game can use: "
                              "bas[\"ebag\"].bagContent[\"<color=red>x</color>\"]: expected an object, found null";
  BuildStartFailureScene(message);
  engine::testing::RunFrames(2);
  EXPECT_EQ(engine::testing::ReadText("FailureCanvas/BG/MessageTxt"), message);
  auto* text = engine::testing::FindPath("FailureCanvas/BG/MessageTxt")->GetComponent<engine::ui::Text>();
  ASSERT_NE(text, nullptr);
  EXPECT_GT(text->Lines().size(), 2u) << "a long message wraps inside the panel";
  EXPECT_FALSE(engine::Application::quitRequested()) << "the window waits for the player";
  engine::testing::RunFrames(500);
  EXPECT_FALSE(engine::Application::quitRequested());

  ASSERT_TRUE(engine::testing::Click("FailureCanvas/BG/CloseBtn"));
  EXPECT_TRUE(engine::Application::quitRequested());
  engine::Engine::Reset();
}

// The program as a player starts it, with its own settings and data folder and an unreadable save.
class UnreadableSaveTest : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::LoadOrCreateSettings(settings());
    fs::create_directories(folder_.path() / "data" / "001" / "Player");
    test_support::WriteText(save(), kUnreadable);
  }

  fs::path settings() const { return folder_.path() / "settings.json"; }
  fs::path save() const { return folder_.path() / "data" / "001" / "Player" / "Player.json"; }

  // Runs the game with these extra arguments; its exit code, standard error in `err`.
  int Run(const std::string& extra, std::string& err) const {
    const fs::path errFile = folder_.path() / "stderr.txt";
    const std::string cmd = std::string(JIANGHU_EXE) + " --data-dir '" + (folder_.path() / "data").string() +
                            "' --settings '" + settings().string() + "' " + extra + " >/dev/null 2>'" +
                            errFile.string() + "'";
    const int status = std::system(cmd.c_str());
    err = test_support::ReadText(errFile);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

  static constexpr const char* kUnreadable = "this is not a save file!";
  test_support::TempFolder folder_{"jianghu-failure"};
};

TEST_F(UnreadableSaveTest, HeadlessTheGameStopsAtOnceWithTheMessageOnStandardError) {
  std::string err;
  EXPECT_EQ(Run("--headless", err), 1);
  EXPECT_NE(err.find(save().string()), std::string::npos) << err;
  EXPECT_EQ(test_support::ReadText(save()), kUnreadable);
  EXPECT_NE(test_support::ReadText(folder_.path() / "data" / "jianghu.log").find(save().string()), std::string::npos);
}

TEST_F(UnreadableSaveTest, InAWindowTheMessageIsShownAndTheGameEndsWithAnError) {
  if (!std::getenv("DISPLAY")) GTEST_SKIP() << "DISPLAY is not set: the window test needs an X server (Xvfb)";
  const fs::path shot = folder_.path() / "failure.png";
  std::string err;
  // --frames stands in for the player closing the window.
  EXPECT_EQ(Run("--frames 5 --screenshot '" + shot.string() + "'", err), 1);
  EXPECT_NE(err.find(save().string()), std::string::npos) << err;
  EXPECT_EQ(test_support::ReadText(save()), kUnreadable);

  SDL_Surface* loaded = IMG_Load(shot.c_str());
  ASSERT_NE(loaded, nullptr) << IMG_GetError();
  SDL_Surface* s = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(loaded);
  ASSERT_NE(s, nullptr);
  // Pixels of the message box, in canvas units from the panel's top left: the panel colour with
  // dark letters on it.
  const float scale = static_cast<float>(s->w) / 720.0f;
  int panel = 0, letters = 0;
  for (int y = static_cast<int>(330 * scale); y < static_cast<int>(500 * scale); ++y) {
    for (int x = static_cast<int>(80 * scale); x < static_cast<int>(640 * scale); ++x) {
      const auto* p = static_cast<const Uint8*>(s->pixels) + y * s->pitch + x * 4;
      if (std::abs(p[0] - 167) + std::abs(p[1] - 196) + std::abs(p[2] - 191) < 30) ++panel;
      if (p[0] + p[1] + p[2] < 200) ++letters;
    }
  }
  SDL_FreeSurface(s);
  EXPECT_GT(panel, 1000) << "the panel is drawn";
  EXPECT_GT(letters, 200) << "the message is written on it";
}

}  // namespace
}  // namespace app
