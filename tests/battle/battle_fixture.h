// The scene of the battle tests: a new engine and state service, the canvas "MainCanvas" with its
// window layer, the content area with the battle panel, a map and a main panel, the battle's
// templates, the data set written by the real resource tool, and heroes made from the class tables.
// Also scripted draws for the combat rules.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "battle/attack_manager.h"
#include "battle/attack_panel.h"
#include "battle/attack_utils.h"
#include "battle/battle_templates.h"
#include "battle/main_attack.h"
#include "battle/player_script.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/random.h"
#include "engine/resources.h"
#include "engine/ui/canvas.h"
#include "platform/clock.h"
#include "platform/data_folder.h"
#include "platform/settings.h"
#include "state/content.h"
#include "state/data_manager.h"
#include "state/definition_loader.h"
#include "state/file_utils.h"
#include "state/pub_data.h"
#include "state/records_player.h"
#include "state/windows/window_host.h"
#include "support/temp_folder.h"

namespace battle::testing {

using engine::GameObject;
using state::PubData;

// Integer draws of the combat rules answer from the queue (the range's lower end once it is
// empty); every asked range is recorded.
class ScriptedRolls {
 public:
  explicit ScriptedRolls(std::vector<std::int32_t> values = {}) : values_(values.begin(), values.end()) {
    CombatDraws::scriptedInt = [this](std::int32_t min, std::int32_t max) {
      ranges.emplace_back(min, max);
      if (values_.empty()) return min;
      const std::int32_t v = values_.front();
      values_.pop_front();
      if (max > min && (v < min || v >= max))
        ADD_FAILURE() << "scripted " << v << " outside [" << min << ", " << max << ")";
      return v;
    };
  }
  ~ScriptedRolls() { CombatDraws::scriptedInt = nullptr; }
  ScriptedRolls(const ScriptedRolls&) = delete;
  ScriptedRolls& operator=(const ScriptedRolls&) = delete;
  std::size_t left() const { return values_.size(); }

  std::vector<std::pair<std::int32_t, std::int32_t>> ranges;

 private:
  std::deque<std::int32_t> values_;
};

// The four resources and the default enemy as the build writes them from data/, made once.
struct DataSet {
  std::filesystem::path folder;
  std::string key;
};

inline const DataSet& WrittenDataSet() {
  static test_support::TempFolder dir("jianghu-battle-data");
  static const DataSet set = [] {
    const std::filesystem::path settingsFile = dir.path() / "settings.json";
    const std::filesystem::path out = dir.path() / "resources";
    const platform::Settings settings = platform::LoadOrCreateSettings(settingsFile);
    const std::string command = std::string("\"") + JIANGHU_GAMEDATA_EXE + "\" --data \"" + JIANGHU_DATA_DIR +
                                "\" --settings \"" + settingsFile.string() + "\" --out \"" + out.string() + "\" > \"" +
                                (dir.path() / "gamedata.log").string() + "\" 2>&1";
    if (std::system(command.c_str()) != 0) ADD_FAILURE() << "the resource tool failed: " << command;
    return DataSet{out, settings.cipherKey};
  }();
  return set;
}

// Loads the written data set into the state service's catalogues.
inline void LoadDataSet() {
  const DataSet& set = WrittenDataSet();
  PubData::bkfy = set.key;
  engine::Resources::SetFolder(set.folder.string());
  const std::string error = state::LoadDefinitionResources();
  ASSERT_EQ(error, "");
}

inline const char* ClassName(const std::string& no) {
  static const char* const kNames[] = {"战士", "射手", "法师", "辅助", "术士", "坦克"};
  const int index = no.size() == 9 ? no.back() - '1' : -1;
  return index >= 0 && index < 6 ? kNames[index] : "?";
}

// A recruited hero at `level` from its class table, with the skill strings given and its learnt
// skills taken from the catalogue.
inline state::RolePtr MakeHero(const std::string& no, std::int32_t level, std::vector<std::string> skills = {}) {
  auto hero = std::make_shared<state::MeRoleEntity>();
  hero->mrNO = no;
  hero->mrName = ClassName(no);
  hero->mrType = no.back() - '0';
  hero->mrLevel = level;
  hero->ps = state::Content::ROLE_INIT_PS;
  hero->mrDiyCount = state::RoleDiyAttr{};
  state::DataManager& dm = state::DataManager::GetInstance();
  auto window = std::move(dm.showUpLevelWin);
  dm.showUpLevelWin = nullptr;
  dm.GetRoleDataByLevel(*hero);
  dm.showUpLevelWin = std::move(window);
  hero->skillstr = std::move(skills);
  PubData::InstRoleSkills(*hero);
  PubData::CalcRoleAttrs(*hero);
  return hero;
}

// A map battle's set-up as a map node writes it.
struct MapSetUp {
  std::vector<std::string> enemies{"Enemy001", "Enemy002", "Enemy003"};
  std::vector<std::int32_t> levels{1, 2, 3};
  std::int32_t waves = 3;
  std::int32_t perWave = 2;
  std::int32_t rank = 0;
  std::int32_t mapId = 1;
};

inline void WriteSetUp(const MapSetUp& s) {
  PubData::attackType = 1;
  PubData::currAttackEnemys = s.enemies;
  PubData::currAttackEnemyLevel = s.levels;
  PubData::boCount = s.waves;
  PubData::boEnemys = s.perWave;
  PubData::boEnemyType = s.rank;
  PubData::attackBG = "map_bg_01";
  PubData::currMapID = s.mapId;
  PubData::currMaxEnemyLevel = s.levels.back();
}

// The scene: "MainCanvas" (window layer, "Content" with the main and map panels and the battle
// panel), the state service, and a data folder of its own.
class BattleScene : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Engine::Reset();
    PubData::ResetStatics();
    state::FileUtils::ResetForTests();
    MainAttack::attackSuccessHook = nullptr;
    PubData::createAttackAddedHook = nullptr;
    PubData::createSkillUpHook = nullptr;
    Fighter::createMRPowerHook = nullptr;
    platform::DataFolder::Set(data_.path());
    platform::Settings settings;
    settings.cipherKey = WrittenDataSet().key;
    state::Content::ApplySettings(settings);
    platform::Clock::SetLocal({2024, 3, 15, 12, 30, 45, 123, 0});
    engine::Log::SetSinks({[this](engine::LogLevel, std::string_view line) { log.emplace_back(line); }});
    engine::Random::InitState(20240315);
    PubData::area = "001";
    RegisterBattleTemplates();
  }
  void TearDown() override {
    engine::Engine::Reset();
    PubData::ResetStatics();
    state::FileUtils::ResetForTests();
    MainAttack::attackSuccessHook = nullptr;
    PubData::createAttackAddedHook = nullptr;
    PubData::createSkillUpHook = nullptr;
    Fighter::createMRPowerHook = nullptr;
    state::Content::ClearSettings();
    platform::DataFolder::Reset();
    platform::Clock::UseSystem();
    engine::Resources::Clear();
    engine::Log::ResetToStderr();
  }

  // The player record with these heroes, then the scene around it.
  void BuildScene(std::vector<state::RolePtr> heroes, bool withData = true) {
    if (withData) LoadDataSet();
    PubData::playerEntity = state::NewPlayerEntity("001", "1");
    PubData::playerEntity->roles = std::move(heroes);
    canvas = GameObject::Create("MainCanvas");
    canvas->AddComponent<engine::ui::Canvas>();
    content = GameObject::Create("Content", canvas);
    content->sizeDelta = {720, 1060};
    content->localPosition = {0, 10, 0};
    mainPanel = GameObject::Create("MaiPanel", content);
    mainPanel->sizeDelta = {720, 1060};
    mapPanel = GameObject::Create("MapPanel", content);
    mapPanel->sizeDelta = {720, 1060};
    mapPanel->SetActive(false);
    GameObject::Create("PubData")->AddComponent<PubData>();
    panel = BuildAttackPanel(content);
    host = state::BuildWindowHost(canvas);
    AttackManager::pd->mapPanel = mapPanel;
    AttackManager::pd->mainPanel = mainPanel;
    PubData::currOpenPanel = mainPanel;
    // Starts (the manager hands its panels to the state service).
    engine::Engine::Get().Step();
  }

  // Launches the battle the way a map node does: leave any battle, close a pending result, write
  // the set-up, open the panel.
  void Launch(const MapSetUp& s) {
    if (AttackManager::pd) AttackManager::pd->ExitAttack();
    if (PubData::pd && PubData::pd->successPanel) PubData::pd->successPanel->SetActive(false);
    PubData::isAttackSuccess = false;
    WriteSetUp(s);
    PubData::OpenAttackPanel();
  }

  // Frames until the battle's result panel opens (or the limit passes); the frames run.
  std::int64_t RunToEnd(std::int64_t limit = 50 * 600) {
    for (std::int64_t f = 1; f <= limit; ++f) {
      engine::Engine::Get().Step();
      if (MainAttack::pd && MainAttack::pd->isAttackEnd) return f;
    }
    return -1;
  }

  MainAttack& attack() { return *panel->GetComponent<MainAttack>(); }

  test_support::TempFolder data_{"jianghu-battle"};
  std::vector<std::string> log;
  GameObject* canvas = nullptr;
  GameObject* content = nullptr;
  GameObject* mainPanel = nullptr;
  GameObject* mapPanel = nullptr;
  GameObject* panel = nullptr;
  state::WindowHost* host = nullptr;
};

}  // namespace battle::testing
