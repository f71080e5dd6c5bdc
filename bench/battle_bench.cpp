// A five-wave map battle from the fixed mid-game save bench/battle_save.json, with a fixed seed and
// a fixed map of the data set, in the battle panel's scene with every presentation object live
// (figures, bars, cards, floating texts, banners, status icons, skill effects, tweens), run
// headless through the real frame loop; then one whole arena match of the save's four heroes
// against the opponent team bench/arena_team.json (sheets as the server sends them), in which both
// sides are still standing when the 180 seconds run out. Its last two lines:
//   battle_x_realtime=X frame_us_p99=Y frame_us_max=Z frames=N waves=W result=win|loss
//   arena_x_realtime=X frame_us_p99=Y frame_us_max=Z frames=N standing=A/B result=win|loss
// (simulated seconds over wall seconds; the 99th percentile and the busiest frame).
//
//   battle_bench                      runs the battle and the match
//   battle_bench --write-save FILE    writes the save the benchmark fights with (how it was made)
//   battle_bench --write-arena FILE   writes the opponent team from that save (how it was made)
#include <stdlib.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "battle/attack_manager.h"
#include "battle/attack_panel.h"
#include "battle/battle_templates.h"
#include "battle/main_attack.h"
#include "battle/pk_attack.h"
#include "battle/pk_panel.h"
#include "server/answer_reader.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/random.h"
#include "engine/resources.h"
#include "engine/ui/canvas.h"
#include "platform/settings.h"
#include "state/data_manager.h"
#include "state/definition_loader.h"
#include "state/json_codec.h"
#include "state/pub_data.h"
#include "state/records_player.h"
#include "state/windows/window_host.h"

namespace {

namespace fs = std::filesystem;
using engine::GameObject;
using state::PubData;

constexpr std::uint32_t kSeed = 20240601;
// The map node the battle is fought on (place 14: levels 44 to 46, elite) as a simple map node of
// five waves, which fights at any difficulty tier.
constexpr int kPlace = 14;
constexpr int kWaves = 5;
// The save's heroes: four of the first classes at this level, in basic equipment of their band.
constexpr int kHeroLevel = 52;

struct Resources {
  fs::path folder;
  std::string key;
};

bool WriteResources(Resources& out) {
  std::string tmpl = (fs::temp_directory_path() / "jianghu-battle-bench-XXXXXX").string();
  if (!mkdtemp(tmpl.data())) return false;
  const fs::path dir = tmpl;
  const fs::path settingsFile = dir / "settings.json";
  out.key = platform::LoadOrCreateSettings(settingsFile).cipherKey;
  out.folder = dir / "resources";
  const std::string command = std::string("\"") + JIANGHU_GAMEDATA_EXE + "\" --data \"" + JIANGHU_DATA_DIR +
                              "\" --settings \"" + settingsFile.string() + "\" --out \"" + out.folder.string() +
                              "\" > /dev/null 2>&1";
  return std::system(command.c_str()) == 0;
}

std::string ReadFile(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// Heroes as a player of this level has them: class table, skills, and a basic piece of the level
// band in each of the eight slots.
int WriteSave(const fs::path& file) {
  const char* numbers[] = {"Player001", "Player002", "Player003", "Player004"};
  const char* names[] = {"战士", "射手", "法师", "辅助"};
  const std::vector<std::vector<std::string>> skills = {
      {"SKILL002_3", "SKILL022_2", "SKILL014_2"},
      {"SKILL003_3", "SKILL004_2", "SKILL018_2"},
      {"SKILL006_3", "SKILL007_2", "SKILL009_2"},
      {"SKILL042_3", "SKILL010_2", "SKILL011_2"},
  };
  auto player = state::NewPlayerEntity("001", "240601120000001");
  PubData::playerEntity = player;
  state::DataManager& dm = state::DataManager::GetInstance();
  for (int i = 0; i < 4; ++i) {
    auto hero = std::make_shared<state::MeRoleEntity>();
    hero->mrNO = numbers[i];
    hero->mrName = names[i];
    hero->mrType = i + 1;
    hero->mrLevel = kHeroLevel;
    hero->ps = 500;
    hero->point = i + 1;
    hero->mrDiyCount = state::RoleDiyAttr{};
    dm.GetRoleDataByLevel(*hero);
    hero->skillstr = skills[static_cast<std::size_t>(i)];
    PubData::InstRoleSkills(*hero);
    PubData::currSelMREntity = hero;
    for (int slot = 1; slot <= 8; ++slot)
      if (auto item = PubData::CreateEquipItem(kHeroLevel / 10 * 10, 3, slot, 0, "", 0)) PubData::EquipActi(item);
    PubData::RoleEquipChangeCalc(*hero);
    player->roles.push_back(hero);
  }
  std::ofstream out(file, std::ios::binary);
  out << state::ToJson(player);
  if (!out) {
    std::cerr << "battle_bench: cannot write " << file << "\n";
    return 1;
  }
  std::cout << "battle_bench: wrote " << file << "\n";
  return 0;
}

// The save's heroes as the server hands an opponent's team out: each upload sheet with its keys in
// the download form, made to outlast the match: far more health than the save's heroes can take off
// in 180 seconds, and attacks below their defences.
int WriteArenaTeam(const fs::path& file, const std::shared_ptr<state::PlayerEntity>& player) {
  PubData::playerEntity = player;
  PubData::area = "001";
  nlohmann::ordered_json team = nlohmann::ordered_json::array();
  for (std::size_t i = 0; i < 4 && i < player->roles.size(); ++i) {
    const state::Form sheet = PubData::Role2Dic(*player->roles[i]);
    nlohmann::ordered_json out = nlohmann::ordered_json::object();
    for (const auto& [key, value] : sheet) {
      std::string k = key;
      const bool capitals = std::all_of(k.begin(), k.end(), [](char c) { return c >= 'A' && c <= 'Z'; });
      if (capitals) std::transform(k.begin(), k.end(), k.begin(), [](char c) { return static_cast<char>(c - 'A' + 'a'); });
      else if (k == "RoleNo" || k == "RoleLevel" || k == "PowerLevel") k[0] = static_cast<char>(k[0] - 'A' + 'a');
      out[k] = value.value_or("");
    }
    const state::RoleAttr& a = player->roles[i]->mrAttr;
    out["hp"] = state::FloatText(a.hp * 60);
    out["ak"] = state::FloatText(a.bk / 3);
    out["mak"] = state::FloatText(a.mbk / 3);
    team.push_back(out);
  }
  std::ofstream o(file, std::ios::binary);
  o << team.dump(2) << "\n";
  if (!o) {
    std::cerr << "battle_bench: cannot write " << file << "\n";
    return 1;
  }
  std::cout << "battle_bench: wrote " << file << "\n";
  return 0;
}

std::pair<double, double> P99AndMax(std::vector<double> us) {
  std::sort(us.begin(), us.end());
  return {us[static_cast<std::size_t>(static_cast<double>(us.size() - 1) * 0.99)], us.back()};
}

int CountStanding(const battle::FighterList& side) {
  return static_cast<int>(std::count_if(side.begin(), side.end(), [](const auto& f) { return f && !f->isDead; }));
}

struct MapNode {
  std::vector<std::string> enemies;
  std::vector<std::int32_t> levels;
  std::int32_t perWave = 4, rank = 0;
  std::string background;
};

MapNode ReadMap(int place) {
  const auto maps = nlohmann::json::parse(ReadFile(fs::path(JIANGHU_DATA_DIR) / "maps.json"));
  for (const auto& p : maps.at("places"))
    if (p.at("mapID").get<int>() == place)
      return {p.at("EnemyIDS").get<std::vector<std::string>>(), p.at("enemyLevs").get<std::vector<std::int32_t>>(),
              p.at("boEnemys").get<std::int32_t>(), p.at("eneType").get<std::int32_t>(),
              p.at("attackBG").get<std::string>()};
  throw std::runtime_error("no map place " + std::to_string(place));
}

}  // namespace

int main(int argc, char** argv) {
  engine::Log::SetSinks({});
  Resources resources;
  if (!WriteResources(resources)) {
    std::cerr << "battle_bench: the resource tool failed\n";
    return 1;
  }
  PubData::bkfy = resources.key;
  engine::Resources::SetFolder(resources.folder.string());
  engine::Random::InitState(kSeed);
  engine::Guid::Seed(kSeed);
  if (const std::string error = state::LoadDefinitionResources(); !error.empty()) {
    std::cerr << "battle_bench: " << error << "\n";
    return 1;
  }
  if (argc == 3 && std::string(argv[1]) == "--write-save") return WriteSave(argv[2]);

  auto player = std::make_shared<state::PlayerEntity>();
  try {
    state::FromJson(ReadFile(JIANGHU_BATTLE_SAVE), *player);
  } catch (const std::exception& e) {
    std::cerr << "battle_bench: the save " << JIANGHU_BATTLE_SAVE << " cannot be read: " << e.what() << "\n";
    return 1;
  }
  if (argc == 3 && std::string(argv[1]) == "--write-arena") return WriteArenaTeam(argv[2], player);
  PubData::playerEntity = player;
  PubData::area = "001";
  battle::RegisterBattleTemplates();

  // The scene: the canvas with the window layer, the content area with the main and map panels and
  // the battle panel, and the state service.
  GameObject* canvas = GameObject::Create("MainCanvas");
  canvas->AddComponent<engine::ui::Canvas>();
  GameObject* content = GameObject::Create("Content", canvas);
  content->sizeDelta = {720, 1060};
  content->localPosition = {0, 10, 0};
  GameObject* mainPanel = GameObject::Create("MaiPanel", content);
  GameObject* mapPanel = GameObject::Create("MapPanel", content);
  mapPanel->SetActive(false);
  GameObject::Create("PubData")->AddComponent<PubData>();
  GameObject* attackPanel = battle::BuildAttackPanel(content);
  GameObject* pkPanel = GameObject::Create("PkPanel", content);
  pkPanel->sizeDelta = {720, 1060};
  battle::BuildPKPanel(pkPanel, attackPanel, content->FindChild("SuccessPanel"));
  state::BuildWindowHost(canvas);
  battle::AttackManager::pd->mapPanel = mapPanel;
  battle::AttackManager::pd->mainPanel = mainPanel;
  PubData::currOpenPanel = mainPanel;
  engine::Engine& engine = engine::Engine::Get();
  engine.Step();

  // Launched as a simple map node launches a battle.
  const MapNode node = ReadMap(kPlace);
  battle::AttackManager::pd->ExitAttack();
  PubData::isAttackSuccess = false;
  PubData::attackBG = node.background;
  PubData::currAttackEnemys = node.enemies;
  PubData::currAttackEnemyLevel = node.levels;
  PubData::attackType = 1;
  PubData::boCount = kWaves;
  PubData::boEnemys = node.perWave;
  PubData::boEnemyType = node.rank;
  PubData::OpenAttackPanel();

  battle::MainAttack* attack = battle::MainAttack::pd;
  std::vector<double> frameUs;
  frameUs.reserve(50 * 900);
  using Clock = std::chrono::steady_clock;
  const auto start = Clock::now();
  while (!attack->isAttackEnd && frameUs.size() < 50 * 900) {
    const auto t0 = Clock::now();
    engine.Step();
    frameUs.push_back(std::chrono::duration<double, std::micro>(Clock::now() - t0).count());
  }
  const double wall = std::chrono::duration<double>(Clock::now() - start).count();
  if (!attack->isAttackEnd) {
    std::cerr << "battle_bench: the battle did not end\n";
    return 1;
  }
  const auto [p99, longest] = P99AndMax(frameUs);
  const double simulated = static_cast<double>(frameUs.size()) * engine::Time::deltaTime;
  std::printf("releases=%lld\n", static_cast<long long>(attack->scheduler().releases()));
  std::printf("battle_x_realtime=%.0f frame_us_p99=%.1f frame_us_max=%.1f frames=%zu waves=%d result=%s\n",
              simulated / wall, p99, longest, frameUs.size(), attack->currIndexBo,
              PubData::currPlayerSuccess ? "win" : "loss");

  // The arena match, shown as the arena shows it once the opponent's team has arrived.
  try {
    const std::string team = ReadFile(JIANGHU_ARENA_TEAM);
    PubData::CreateComboEntitys(server::AnswerArray(server::ParseKeepingNumberText(team, "userRoles"), "userRoles"));
  } catch (const std::exception& e) {
    std::cerr << "battle_bench: the opponent team " << JIANGHU_ARENA_TEAM << " cannot be read: " << e.what() << "\n";
    return 1;
  }
  // Left as the player leaves a result: its auto continue would start the next map battle.
  content->FindChild("SuccessPanel")->SetActive(false);
  battle::AttackManager::pd->ExitAttack();
  PubData::currPKUserName = "bench";
  pkPanel->SetActive(true);
  pkPanel->FindChild("PKAttackPanel")->SetActive(true);
  battle::PKAttack* match = battle::PKAttack::pd;
  std::vector<double> matchUs;
  matchUs.reserve(50 * 190);
  const auto matchStart = Clock::now();
  while (!match->isEndAttack && matchUs.size() < 50 * 200) {
    const auto t0 = Clock::now();
    engine.Step();
    matchUs.push_back(std::chrono::duration<double, std::micro>(Clock::now() - t0).count());
  }
  const double matchWall = std::chrono::duration<double>(Clock::now() - matchStart).count();
  const int own = CountStanding(match->playScs1), opponents = CountStanding(match->playScs2);
  if (!match->isEndAttack || own != 4 || opponents != 4) {
    std::cerr << "battle_bench: the match did not last its 180 seconds with both teams standing (" << own << "/"
              << opponents << ")\n";
    return 1;
  }
  const auto [mp99, mlongest] = P99AndMax(matchUs);
  const double matchSimulated = static_cast<double>(matchUs.size()) * engine::Time::deltaTime;
  std::printf("arena_x_realtime=%.0f frame_us_p99=%.1f frame_us_max=%.1f frames=%zu standing=%d/%d result=%s\n",
              matchSimulated / matchWall, mp99, mlongest, matchUs.size(), own, opponents,
              match->isPlayerEnd ? "loss" : "win");
  return 0;
}
