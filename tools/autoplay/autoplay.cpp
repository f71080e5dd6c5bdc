// The play-through's player: the game set up as a new player's first start, then taps on the real
// main scene between battles (windows away, recruiting, the map to fight) and the equipping rules
// for the pieces won, while auto battle runs the battles.
#include "tools/autoplay/autoplay.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <ostream>
#include <stdexcept>
#include <string_view>

#include "battle/main_attack.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/random.h"
#include "engine/resources.h"
#include "engine/testing/find.h"
#include "engine/ui/event_system.h"
#include "engine/ui/grid_layout.h"
#include "engine/ui/scroll_rect.h"
#include "heroes/attr_points.h"
#include "heroes/me_role_attrs.h"
#include "platform/clock.h"
#include "platform/data_folder.h"
#include "platform/secure_random.h"
#include "platform/settings.h"
#include "shell/guide_managers.h"
#include "shell/main_panel.h"
#include "shell/main_scene.h"
#include "state/content.h"
#include "state/data_manager.h"
#include "state/file_utils.h"
#include "state/pub_data.h"
#include "state/start_up.h"
#include "tools/gamedata/data_set.h"
#include "tools/gamedata/resources.h"

namespace autoplay {
namespace {

namespace fs = std::filesystem;
using engine::GameObject;
using state::PubData;

constexpr int kTierMaps = 39;
constexpr const char* kMapPanel = "MainCanvas/Content/MapPanel";
constexpr const char* kRolesPanel = "MainCanvas/Content/RolePanel/RolesPanel";

int AreaOf(int place) { return place <= 8 ? 1 : place <= 16 ? 2 : place <= 24 ? 3 : place <= 32 ? 4 : 5; }

std::string NodePath(int place) {
  return std::string(kMapPanel) + "/p" + std::to_string(AreaOf(place)) + "/Map" + std::to_string(place);
}

// The two stats a hero's class gains most from, by the attribute-point rules: the one that raises
// its attack most (physical or magic, whichever its total attack is) and the one that raises its
// health most.
std::array<heroes::Stat, 2> FavouredStats(const state::MeRoleEntity& hero) {
  const heroes::Gained attack = hero.mrAttr.mak > hero.mrAttr.ak ? heroes::Gained::mak : heroes::Gained::ak;
  const auto most = [&hero](heroes::Gained value) {
    heroes::Stat pick = heroes::Stat::TG;
    float best = 0;
    for (heroes::Stat stat : heroes::kStats)
      for (const heroes::Gain& g : heroes::GainOf(stat, hero.mrType, hero.mrPowerLevel))
        if (g.value == value && g.amount > best) {
          best = g.amount;
          pick = stat;
        }
    return pick;
  };
  return {most(attack), most(heroes::Gained::hp)};
}

bool Within(const GameObject* o, const GameObject* ancestor) {
  for (; o; o = o->parent())
    if (o == ancestor) return true;
  return false;
}

bool Shown(const char* path) {
  const GameObject* o = engine::testing::FindPath(path);
  return o && o->activeInHierarchy();
}

// A fresh folder, in memory where the system offers one: every result saves the game, and a
// durable write to a disk would take most of the run's time.
fs::path MakeWorkFolder() {
  std::error_code ec;
  const fs::path base = fs::is_directory("/dev/shm", ec) ? fs::path("/dev/shm") : fs::temp_directory_path();
  std::string pattern = (base / "jianghu-autoplay-XXXXXX").string();
  if (!::mkdtemp(pattern.data())) throw std::runtime_error("cannot create a temporary folder for the play-through");
  return pattern;
}

class Player {
 public:
  Player(const Options& o, Result& r) : options_(o), result_(r) {}

  std::string Setup(const fs::path& work);
  void Play();

 private:
  // ---- Taps, as the mouse makes them ----
  bool Tap(GameObject* o, std::string_view what);
  bool Reachable(GameObject* o) const;
  static bool ToastShown() {
    const GameObject* toast = engine::testing::FindPath("MainCanvas/BGMain/Message(Clone)");
    return toast && !toast->destroyPending();
  }
  bool Tap(const std::string& path) { return Tap(engine::testing::FindPath(path), path); }
  void Step();

  // ---- What the player does between battles ----
  void CloseWindows();
  bool FollowGuidance();
  void Recruit();
  void SpendPoints();
  void Equip();
  void PutOn(const state::RolePtr& hero, const std::string& key, const state::ItemPtr& item);
  void Sell(const std::vector<state::ItemPtr>& items);
  int Target() const;
  void Launch(int map);
  void OnResult();

  double GameMinutes() const { return static_cast<double>(engine::Engine::Get().frameCount()) * 0.02 / 60; }
  bool Unlocked(int map) const {
    const auto& maps = PubData::playerEntity->maps;
    return std::find(maps.begin(), maps.end(), map) != maps.end();
  }
  void Stop(std::string why) {
    if (result_.stopped.empty()) result_.stopped = std::move(why);
  }

  const Options& options_;
  Result& result_;
  bool resultPending_ = false;
  double lastResultAt_ = 0;
  std::map<int, int> battles_;
  std::map<int, double> launchedAt_;
  std::vector<bool> cleared_ = std::vector<bool>(kTierMaps + 1, false);
};

std::string Player::Setup(const fs::path& work) {
  engine::Engine::Reset();
  engine::Resources::Clear();
  PubData::ResetStatics();
  state::FileUtils::ResetForTests();
  engine::Log::SetSinks({[this](engine::LogLevel level, std::string_view line) {
    if (level != engine::LogLevel::Error) return;
    // The play-through runs without the game server: the autosave's summary upload has nowhere
    // to go, which the game rightly logs; it is counted, not reported as a fault.
    if (line.starts_with("AutoSaveData: the summary was not uploaded")) {
      ++result_.uploadsWithoutServer;
      return;
    }
    if (result_.errors.size() < 100) result_.errors.emplace_back(line);
  }});

  platform::DataFolder::Set(work / "data");
  platform::Settings settings;
  // The run's own throwaway key: its save and resources live and die in the work folder.
  settings.cipherKey = platform::SecureRandomText(16);
  settings.archivePassword = platform::SecureRandomText(18);
  state::Content::ApplySettings(settings);
  platform::Clock::SetLocal({2024, 3, 15, 12, 0, 0, 0, 0});
  engine::Random::InitState(options_.seed);

  gamedata::LoadResult data = gamedata::LoadDataSet(options_.dataDir);
  if (!data.problems.empty()) return "the data set in " + options_.dataDir.string() + ": " + data.problems.front();
  const fs::path resources = work / "resources";
  if (auto problems = gamedata::WriteResources(data.data, settings.cipherKey, resources); !problems.empty())
    return "the resources: " + problems.front();
  engine::Resources::SetFolder(resources.string());

  if (std::string error = state::LoadOrCreatePlayer(); !error.empty()) return error;
  battle::MainAttack::attackSuccessHook = [this] { resultPending_ = true; };
  engine::Engine::Get().SetBuildList({{"Main", shell::BuildMainScreen}});
  engine::Engine::Get().LoadScene(0);
  engine::Engine::Get().Step();
  if (!shell::MainPanel::openingError.empty()) return "the main screen: " + shell::MainPanel::openingError;
  return "";
}

bool Player::Reachable(GameObject* o) const {
  if (!o || !o->activeInHierarchy() || o->destroyPending()) return false;
  engine::ui::LayoutAllGrids();
  engine::ui::UpdateAllScrollRects();
  return engine::testing::OnScreen(o) && Within(engine::ui::EventSystem::Raycast(engine::testing::Centre(o)), o);
}

bool Player::Tap(GameObject* o, std::string_view what) {
  if (!o || !o->activeInHierarchy() || o->destroyPending()) {
    Stop("no " + std::string(what) + " to tap");
    return false;
  }
  // A toast passing over the spot goes by first.
  for (int f = 0; f < 150 && !Reachable(o) && ToastShown(); ++f) Step();
  if (!Reachable(o)) {
    Stop(std::string(what) + " is covered or off screen");
    return false;
  }
  const engine::Vec2 at = engine::testing::Centre(o);
  engine::ui::EventSystem::PointerDown(at);
  engine::ui::EventSystem::PointerUp(at);
  Step();
  return true;
}

void Player::Step() {
  engine::Engine::Get().Step();
  if (resultPending_) {
    resultPending_ = false;
    OnResult();
  }
}

void Player::OnResult() {
  const int map = PubData::currMapID;
  ++battles_[map];
  ++result_.battles;
  if (PubData::currPlayerSuccess) ++result_.wins;
  if (options_.trace)
    *options_.trace << "battle map=" << map << " won=" << PubData::currPlayerSuccess
                    << " seconds=" << static_cast<int>((GameMinutes() - lastResultAt_) * 60)
                    << " team_level=" << PubData::GetActiRoleMaxLevel().first << " heroes=" << PubData::playerEntity->roles.size()
                    << std::endl;
  lastResultAt_ = GameMinutes();
  for (int m = 1; m <= kTierMaps; ++m) {
    if (cleared_[m] || !Unlocked(m + 1)) continue;
    cleared_[m] = true;
    MapCleared line{m, battles_[m], GameMinutes() - launchedAt_[m], PubData::GetActiRoleMaxLevel().first};
    result_.maps.push_back(line);
    if (options_.out)
      *options_.out << "map=" << line.map << " battles=" << line.battles << " game_minutes=" << static_cast<int>(line.gameMinutes)
                    << " team_level=" << line.teamLevel << std::endl;
  }
  if (battles_[map] > options_.maxBattlesPerMap)
    Stop("map " + std::to_string(map) + " took more than " + std::to_string(options_.maxBattlesPerMap) + " battles");
  if (GameMinutes() / 60 > options_.maxGameHours)
    Stop("the play-through took more than " + std::to_string(options_.maxGameHours) + " game hours");
}

void Player::CloseWindows() {
  for (int guard = 0; guard < 200 && result_.stopped.empty(); ++guard) {
    GameObject* layer = engine::testing::FindPath("MainCanvas/BGMain");
    // The topmost window first: later windows lie over earlier ones.
    GameObject* open = nullptr;
    for (GameObject* w : layer->children())
      if (w->activeSelf() && !w->destroyPending()) open = w;
    if (!open) {
      if (FollowGuidance()) continue;
      return;
    }
    // A toast flies off by itself within two seconds; it is tapped only while it can be.
    if (open->name == "Message(Clone)" && !Reachable(open)) {
      // Held weakly: the toast is freed once it has flown off.
      const engine::Ref<GameObject> toast(open);
      for (int f = 0; f < 50 && toast && !toast->destroyPending(); ++f) Step();
      continue;
    }
    // A question is answered no (the chat-group invitation); anything else closes on a tap.
    GameObject* cancel = open->FindChild("BG/CancelBtn");
    Tap(cancel ? cancel : open, open->name);
  }
}

// A new player's one-line dialogue is closed and the button the guidance highlights is tapped, as a
// player must: nothing else can be tapped while they are up.
bool Player::FollowGuidance() {
  if (Shown("MainCanvas/dlalog1")) return Tap("MainCanvas/dlalog1/BG/CloseBtn");
  shell::GuideManagers* guide = shell::GuideManagers::pd;
  GameObject* target = guide ? guide->hookedButton() : nullptr;
  if (!target || !guide->mask || !guide->mask->activeSelf()) return false;
  const bool otherTab = target->parent() && target->parent()->name == "TabBar" && target->name != "mapBtn";
  if (!Tap(target, target->name)) return false;
  // A look at the tab the guidance showed, and back to the battles.
  return !otherTab || Tap("mapBtn");
}

void Player::Recruit() {
  bool atHub = false;
  while (PubData::playerEntity->roleVal > 0 && result_.stopped.empty()) {
    const int* pick = std::find_if(std::begin(kRecruitOrder), std::end(kRecruitOrder), [](int button) {
      const std::string no = "Player00" + std::to_string(button);
      const auto& roles = PubData::playerEntity->roles;
      return std::none_of(roles.begin(), roles.end(), [&](const state::RolePtr& h) { return h->mrNO == no; });
    });
    if (pick == std::end(kRecruitOrder)) break;
    if (!atHub && !Tap("coreBtn")) return;
    atHub = true;
    if (!Tap("MainCanvas/Content/CorePanel/AddRolePanel/GetRole" + std::to_string(*pick))) return;
    CloseWindows();
  }
  // Back to the battle, or to the map when none runs yet.
  if (atHub) Tap("mapBtn");
}

void Player::SpendPoints() {
  const auto& roles = PubData::playerEntity->roles;
  const std::size_t team = std::min<std::size_t>(roles.size(), 4);
  const auto unspent = [](const state::RolePtr& hero) { return hero->mrDiyCount ? hero->mrDiyCount->sumCount : 0; };
  if (std::none_of(roles.begin(), roles.begin() + static_cast<std::ptrdiff_t>(team),
                   [&](const state::RolePtr& h) { return unspent(h) > 0; }))
    return;
  // On the attribute-point screen, hero by hero from the first: each point goes to the favoured stat
  // that holds fewer points so far, then the points are confirmed.
  const std::string panel = std::string(kRolesPanel) + "/RoleAttrsPanel/";
  if (!Tap("roleBtn") || !Tap(std::string(kRolesPanel) + "/toolPanel/roleAttrBtn")) return;
  for (std::size_t i = 0; i < team && result_.stopped.empty(); ++i) {
    if (i > 0 && !Tap(panel + "RightBtn")) return;
    heroes::MeRoleAttrs* screen = heroes::MeRoleAttrs::pd;
    if (!screen || screen->currSelMR != roles[i]) {
      Stop("the attribute-point screen does not show hero " + std::to_string(i + 1));
      return;
    }
    const auto stats = FavouredStats(*roles[i]);
    for (int left = unspent(roles[i]); left > 0 && result_.stopped.empty(); --left) {
      const heroes::Stat stat = screen->PendingCount(stats[0]) <= screen->PendingCount(stats[1]) ? stats[0] : stats[1];
      const std::string code = heroes::StatCode(stat);
      Tap(panel + code + "Row/" + code + "Add");
    }
    const int spent = unspent(roles[i]) - screen->tmpCout;
    if (spent > 0 && Tap(panel + "confirmBtn")) result_.pointsSpent += spent;
  }
  Tap(panel + "CloseBtn");
  // Back to the battle.
  Tap("mapBtn");
}

void Player::Sell(const std::vector<state::ItemPtr>& items) {
  // As the hero screen's sell mode: mark, total, take out, pay; nothing while the gold would pass
  // its cap.
  for (const state::ItemPtr& item : items) item->itemSeled = 1;
  const std::int64_t sale = PubData::CalcCurrSelEquipedSale();
  if (sale > PubData::maxGlod - PubData::playerEntity->glod) {
    for (const state::ItemPtr& item : items) item->itemSeled = 0;
    return;
  }
  PubData::ClearCurrSelEquipedSale();
  PubData::GlodAdd(sale);
}

void Player::PutOn(const state::RolePtr& hero, const std::string& key, const state::ItemPtr& item) {
  // As the hero screen's equip button: out of the bag, into the slot; the replaced piece goes back
  // to the bag, where this player sells it.
  PubData::currSelMREntity = hero;
  auto& bag = PubData::EBag->bagContent;
  bag.erase(key);
  const state::ItemPtr worn = PubData::GetRoleEquipingItemByType(item->equipItem->itemEquipType, hero->roleEquiping);
  if (worn) {
    PubData::EquipUnActi(worn);
    bag.insert_or_assign(PubData::GetItemKey(*worn), worn);
  }
  PubData::EquipActi(item);
  PubData::RoleEquipChangeCalc(*hero);
  if (worn) Sell({worn});
  PubData::SavePlayerData();
}

void Player::Equip() {
  const auto& roles = PubData::playerEntity->roles;
  const std::size_t team = std::min<std::size_t>(roles.size(), 4);
  // Pets are sold, never worn: a pet takes a fifth of its hero's experience, and experience is
  // what moves this player from map to map.
  std::vector<state::ItemPtr> pets;
  for (const auto& [key, item] : PubData::EBag->bagContent)
    if (item && item->equipItem && item->equipItem->itemEquipType == 9) pets.push_back(item);
  if (!pets.empty()) Sell(pets);
  for (bool changed = true; changed;) {
    changed = false;
    const auto bag = PubData::EBag->bagContent;
    for (const auto& [key, item] : bag) {
      if (!item || item->itemType != 1 || !item->equipItem) continue;
      const int slot = item->equipItem->itemEquipType;
      if (slot < 1 || slot > 8) continue;
      state::RolePtr best;
      float bestGain = 0;
      for (std::size_t i = 0; i < team; ++i) {
        const state::RolePtr& hero = roles[i];
        if (hero->mrLevel < item->itemEquipLevel) continue;
        if (item->equipItem->setPowLev == "1" && hero->mrPowerLevel < 2) continue;
        const state::ItemPtr worn = PubData::GetRoleEquipingItemByType(slot, hero->roleEquiping);
        // Anything beats an empty slot.
        const float gain = worn ? item->equipItem->itemEquipPCount - worn->equipItem->itemEquipPCount
                                : item->equipItem->itemEquipPCount + 1;
        if (gain > bestGain) {
          bestGain = gain;
          best = hero;
        }
      }
      if (!best) continue;
      PutOn(best, key, item);
      changed = true;
      break;
    }
  }
  // What every hero of the team may wear and none would gain by goes too: the bag stays free for
  // the drops to come.
  std::vector<state::ItemPtr> useless;
  for (const auto& [key, item] : PubData::EBag->bagContent) {
    if (!item || item->itemType != 1 || !item->equipItem) continue;
    const int slot = item->equipItem->itemEquipType;
    if (slot < 1 || slot > 8) continue;
    bool keep = false;
    for (std::size_t i = 0; i < team && !keep; ++i) {
      const state::ItemPtr worn = PubData::GetRoleEquipingItemByType(slot, roles[i]->roleEquiping);
      keep = roles[i]->mrLevel < item->itemEquipLevel || !worn ||
             item->equipItem->itemEquipPCount > worn->equipItem->itemEquipPCount;
    }
    if (!keep) useless.push_back(item);
  }
  if (!useless.empty()) Sell(useless);
}

int Player::Target() const {
  const std::size_t heroes = PubData::playerEntity->roles.size();
  for (int m = kTierMaps; m >= 1; --m) {
    if (!Unlocked(m)) continue;
    // Maps 4 and 7 ask for a third and a fourth hero.
    if ((m == 4 && heroes < 3) || (m == 7 && heroes < 4)) continue;
    return m;
  }
  return 1;
}

void Player::Launch(int map) {
  if (Shown("MainCanvas/Content/SuccessPanel")) Tap("MainCanvas/Content/SuccessPanel/ContinueBtn");
  if (Shown("MainCanvas/Content/AttackPanel")) Tap("MainCanvas/Content/AttackPanel/TopBar/ExitBtn");
  if (!Shown(kMapPanel)) Tap("mapBtn");
  if (PubData::enemysLevel != 1) Tap(std::string(kMapPanel) + "/TierBar/elevImg1");
  const std::string area = std::string(kMapPanel) + "/p" + std::to_string(AreaOf(map));
  if (!Shown(area.c_str())) Tap(std::string(kMapPanel) + "/AreaBar/img" + std::to_string(AreaOf(map)));
  if (!result_.stopped.empty()) return;
  if (!launchedAt_.contains(map)) launchedAt_[map] = GameMinutes();
  Tap(NodePath(map));
}

void Player::Play() {
  const auto started = std::chrono::steady_clock::now();
  CloseWindows();
  Recruit();
  Launch(Target());
  const int goal = std::clamp(options_.maps, 1, kTierMaps);
  while (result_.stopped.empty() && static_cast<int>(result_.maps.size()) < goal) {
    const int battlesBefore = result_.battles;
    Step();
    if (result_.battles == battlesBefore) continue;
    if (static_cast<int>(result_.maps.size()) >= goal || !result_.stopped.empty()) break;
    CloseWindows();
    Recruit();
    SpendPoints();
    Equip();
    if (const int target = Target(); target != PubData::currMapID) Launch(target);
  }
  result_.gameHours = GameMinutes() / 60;
  result_.wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
}

}  // namespace

Result Run(const Options& options) {
  Result result;
  const bool ownFolder = options.workDir.empty();
  fs::path work = options.workDir;
  try {
    if (ownFolder) work = MakeWorkFolder();
  } catch (const std::exception& e) {
    result.stopped = e.what();
    return result;
  }
  {
    Player player(options, result);
    if (std::string error = player.Setup(work); !error.empty()) result.stopped = error;
    else player.Play();
  }
  battle::MainAttack::attackSuccessHook = nullptr;
  engine::Engine::Reset();
  PubData::ResetStatics();
  state::FileUtils::ResetForTests();
  state::Content::ClearSettings();
  platform::DataFolder::Reset();
  platform::Clock::UseSystem();
  engine::Resources::Clear();
  engine::Log::ResetToStderr();
  if (ownFolder) {
    std::error_code ec;
    fs::remove_all(work, ec);
  }
  if (options.out) {
    int cleared = static_cast<int>(result.maps.size());
    char hours[32];
    std::snprintf(hours, sizeof hours, "%.1f", result.gameHours);
    *options.out << "tier1_cleared=" << cleared << " battles=" << result.battles << " game_hours=" << hours << std::endl;
  }
  return result;
}

}  // namespace autoplay
