// The fixture of the main-scene tests: a data folder and settings of their own, the real definition
// resources written from data/ with the test's key (once per test program), a fixed clock and seed,
// and the main scene opened on a new player or on a save the test shapes first.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/engine.h"
#include "engine/log.h"
#include "engine/random.h"
#include "engine/resources.h"
#include "platform/clock.h"
#include "platform/data_folder.h"
#include "platform/settings.h"
#include "shell/main_panel.h"
#include "shell/main_scene.h"
#include "state/content.h"
#include "state/data_manager.h"
#include "state/file_utils.h"
#include "state/json_codec.h"
#include "state/pub_data.h"
#include "state/security_helper.h"
#include "state/start_up.h"
#include "support/file_text.h"
#include "support/temp_folder.h"
#include "tools/gamedata/data_set.h"
#include "tools/gamedata/resources.h"

namespace shell {

inline const std::string kTestKey = "M41NSCR33NK3Y016";

// The four resources as the build writes them, in a folder that lives as long as the test program.
inline const std::filesystem::path& TestResources() {
  static test_support::TempFolder* folder = [] {
    auto* f = new test_support::TempFolder("jianghu-shell-resources");
    gamedata::LoadResult data = gamedata::LoadDataSet(JIANGHU_DATA_DIR);
    for (const std::string& p : data.problems) ADD_FAILURE() << p;
    for (const std::string& p : gamedata::WriteResources(data.data, kTestKey, f->path())) ADD_FAILURE() << p;
    return f;
  }();
  return folder->path();
}

// A hero as recruiting makes one, at `level`.
inline state::RolePtr TestHero(const char* no, int level) {
  auto hero = std::make_shared<state::MeRoleEntity>();
  hero->mrNO = no;
  hero->mrName = no;
  hero->mrLevel = level;
  hero->mrDiyCount = state::RoleDiyAttr{};
  hero->mrNextExp = state::DataManager::GetInstance().AFM001(level);
  hero->ps = state::Content::ROLE_INIT_PS;
  return hero;
}

class MainSceneTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Engine::Reset();
    engine::Resources::Clear();
    state::PubData::ResetStatics();
    state::FileUtils::ResetForTests();
    ClearSeams();
    platform::DataFolder::Set(data_);
    platform::Settings settings;
    settings.cipherKey = kTestKey;
    state::Content::ApplySettings(settings);
    platform::Clock::SetLocal({2024, 3, 15, 12, 30, 45, 123, 0});
    engine::Random::InitState(7);
    engine::Resources::SetFolder(TestResources().string());
    state::DataManager::GetInstance().showUpLevelWin = nullptr;
    engine::Log::SetSinks({[this](engine::LogLevel level, std::string_view line) {
      log_.push_back(std::string(engine::LogLevelName(level)) + ": " + std::string(line));
    }});
  }
  void TearDown() override {
    engine::Engine::Reset();
    ClearSeams();
    engine::Log::ResetToStderr();
    platform::Clock::UseSystem();
    state::Content::ClearSettings();
    platform::DataFolder::Reset();
    state::FileUtils::ResetForTests();
    state::PubData::ResetStatics();
    engine::Resources::Clear();
  }

  static void ClearSeams() {
    MainPanel::showSaveTimeHook = nullptr;
    MainPanel::autoSaveDataHook = nullptr;
    MainPanel::clearGGAttrHook = nullptr;
    MainPanel::clearGGAttr1Hook = nullptr;
    MainPanel::openingError.clear();
  }

  // Reads or creates the save, lets `shape` change the record as an earlier run would have left it
  // (written to the file), then opens the main scene and runs its first frame, in which it opens.
  void Open(const std::function<void(state::PlayerEntity&)>& shape = {}) {
    ASSERT_EQ(state::LoadOrCreatePlayer(), "");
    if (shape) {
      shape(*state::PubData::playerEntity);
      state::FileUtils::GetInstance().SavePlayerJson();
      // And read back, as the next start of the game does.
      state::PubData::ResetStatics();
      ASSERT_EQ(state::LoadOrCreatePlayer(), "");
    }
    engine::Engine::Get().SetBuildList({{"Main", BuildMainScreen}});
    engine::Engine::Get().LoadScene(0);
    engine::Engine::Get().Step();
  }

  static MainPanel& Main() { return *MainPanel::pd; }
  static state::PlayerEntity& Player() { return *state::PubData::playerEntity; }
  static std::int64_t Saves() { return state::FileUtils::GetInstance().writeCount(); }
  // The record as the save file holds it now.
  state::PlayerEntity SavedRecord() const {
    const state::CipherResult plain =
        state::SecurityHelper::AESDecrypt(test_support::ReadText(data_ / "001" / "Player" / "Player.json"), kTestKey);
    state::PlayerEntity saved;
    if (!plain.ok()) {
      ADD_FAILURE() << "the save does not decipher: " << plain.error;
      return saved;
    }
    state::FromJson(*plain.text, saved);
    return saved;
  }
  bool Logged(const std::string& part) const {
    for (const auto& line : log_)
      if (line.find(part) != std::string::npos) return true;
    return false;
  }

  test_support::TempFolder folder_{"jianghu-shell"};
  const std::filesystem::path data_ = folder_.path();
  std::vector<std::string> log_;
};

}  // namespace shell
