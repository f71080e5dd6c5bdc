// The victory drops and the map unlock on a saved new player with a small catalogue: the weight
// tables of the four rolls, what each grant adds to the bag or the skill lists, the full-bag
// refusal, the level of a dropped piece, and which wins unlock a map with how many gems.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/random.h"
#include "engine/testing/testing.h"
#include "save_folder_fixture.h"
#include "state/data_manager.h"
#include "state/file_utils.h"
#include "state/pub_data.h"
#include "state/pub_drop.h"
#include "state/records_player.h"
#include "state/windows/reward_window_templates.h"
#include "state/windows/window_host.h"
#include "window_test_fixture.h"

namespace state {
namespace {

// These ranks are the first argument of the four rolls and select the drop weight, for example 8
// for a boss against 6 for an elite in otherwise equal pet rolls would read as a lower chance for
// the elite.
constexpr int kElite = 8;
constexpr int kBoss = 9;

// All eight slots of a level share one setID, so a level forms one complete set, such as SET20.
// The item is built anew on each call and shares its equipment part with no other.
ItemPtr Piece(const std::string& id, int level, int slot, bool set) {
  auto item = std::make_shared<Item>();
  item->itemID = id;
  item->itemName = id;
  item->itemType = 1;
  item->itemEquipLevel = level;
  item->itemLevel = 1;
  item->equipItem = std::make_shared<EquipItem>();
  EquipItem& e = *item->equipItem;
  e.itemEquipType = slot;
  e.setPowLev = "0";
  if (set) {
    e.setName = "青锋";
    e.setID = "SET" + std::to_string(level);
    e.setType = 8;
    e.isSet = 1;
  }
  e.itemEquipHP = 100;
  return item;
}

// The kind goes into seType and decides the list a drop unlocks: 1 for actiWSkills, 2 for
// actiFSkills.
SkillEntity Skill(const std::string& no, int kind) {
  SkillEntity s;
  s.seNO = no;
  s.seName = no;
  s.seType = kind;
  s.seLevel = 1;
  return s;
}

RolePtr Hero(int level) {
  auto hero = std::make_shared<MeRoleEntity>();
  hero->mrNO = "Player001";
  hero->mrLevel = level;
  hero->mrDiyCount = RoleDiyAttr{};
  return hero;
}

// The drop rolls answer from the scripted outcomes (outcome 1, nothing, once they run out) and
// every weight table asked for is recorded.
class ScriptedDrops {
 public:
  // The outcomes are used up in order across all rolls made while the object lives, whichever
  // function asks. A test must therefore list them in the order the code draws them, for example
  // the win first and the quality second.
  explicit ScriptedDrops(std::vector<std::int32_t> outcomes = {}, std::vector<std::int32_t> ints = {})
      : outcomes_(std::move(outcomes)), ints_(std::move(ints)) {
    // Both hooks capture this object, which is why it cannot be copied and has to outlive the
    // rolls it answers.
    DropDraws::scriptedWeight = [this](const Utils::WeightList& w) {
      tables.push_back(w);
      return next_ < outcomes_.size() ? outcomes_[next_++] : 1;
    };
    // The upper bound is exclusive, as the expected ranges show: (1, 9) stands for slots 1 to 8.
    // Once the script runs out the answer is the lower bound, which is within the range.
    DropDraws::scriptedInt = [this](std::int32_t min, std::int32_t max) {
      ranges.emplace_back(min, max);
      return nextInt_ < ints_.size() ? ints_[nextInt_++] : min;
    };
  }
  // Clears the hooks so that later rolls do not call into a destroyed object. Declaring the object
  // inside a loop body gives every case a new script and empty records.
  ~ScriptedDrops() {
    DropDraws::scriptedWeight = nullptr;
    DropDraws::scriptedInt = nullptr;
  }
  ScriptedDrops(const ScriptedDrops&) = delete;
  ScriptedDrops& operator=(const ScriptedDrops&) = delete;

  std::vector<Utils::WeightList> tables;
  std::vector<std::pair<std::int32_t, std::int32_t>> ranges;

 private:
  std::vector<std::int32_t> outcomes_, ints_;
  std::size_t next_ = 0, nextInt_ = 0;
};

// A saved new player with the window layer up; catalogue: the token and the pets, skills SKILL002
// (physical) and SKILL004 (magic), and one basic and one set piece per slot at levels 1 and 20.
class DropTest : public SaveFolderTest {
 protected:
  // The order matters: the base fixture and the window host come first, then the saved player,
  // then the catalogue. If creating the player fails, the fatal assertion keeps the test body from
  // running without one.
  void SetUp() override {
    SaveFolderTest::SetUp();
    BuildWindowHost(CreateMainCanvas());
    PubData::area = "001";
    ASSERT_TRUE(FileUtils::GetInstance().CreatePlayer().done());
    DataManager::GetInstance().showUpLevelWin = nullptr;
    engine::Random::InitState(11);
    PubData::InitItem();
    PubData::skList = std::vector<SkillEntity>{Skill("SKILL002", 1), Skill("SKILL004", 2)};
    PubData::itemList = std::vector<ItemPtr>{};
    // Gives 32 pieces with IDs such as N1_3 (no set, level 1, slot 3) and S20_6 (set, level 20,
    // slot 6). InitSetEquips takes no arguments, so the lists must be filled before it is called.
    for (int level : {1, 20})
      for (int slot = 1; slot <= 8; ++slot)
        for (bool set : {false, true})
          PubData::itemList->push_back(
              Piece((set ? "S" : "N") + std::to_string(level) + "_" + std::to_string(slot), level, slot, set));
    PubData::itemPowList = std::vector<ItemPtr>{};
    PubData::InitSetEquips();
    // Records the skill number each time a skill window is asked for, so the tests can count them.
    // The lambda captures the fixture, so TearDown removes it first.
    PubDrop::createGetSkillHook = [this](const SkillEntity& s) { skillWindows.push_back(s.seNO.value_or("")); };
  }
  void TearDown() override {
    PubDrop::createGetSkillHook = nullptr;
    SaveFolderTest::TearDown();
  }

  static PlayerEntity& Player() { return *PubData::playerEntity; }
  // A running count that creating the player may already have raised, so tests compare it with a
  // value taken beforehand.
  static std::int64_t Saves() { return FileUtils::GetInstance().writeCount(); }
  // Replaces the whole team by a single hero. InitCurrPlayerData has to follow, so that what it
  // works out is based on the new roles.
  static void Team(int level) {
    Player().roles = {Hero(level)};
    PubData::InitCurrPlayerData();
  }
  static int Windows(const std::string& name) {
    const auto w = engine::testing::WindowsUnder("BGMain");
    return static_cast<int>(std::count(w.begin(), w.end(), name));
  }
  // Whether a label of the window reads the text.
  static bool Shows(const std::string& window, const std::string& text) {
    const auto texts = engine::testing::Texts("BGMain/" + window);
    return std::find(texts.begin(), texts.end(), text) != texts.end();
  }
  // One engine step follows the destruction so that the windows are gone before the next case
  // counts them.
  static void CloseWindows() {
    for (engine::GameObject* child : engine::GameObject::Find("BGMain")->children()) engine::GameObject::Destroy(child);
    engine::Engine::Get().Step();
  }

  std::vector<std::string> skillWindows;
};

TEST_F(DropTest, EachRollWeighsTheDropAgainstNothingByRankStrengthAndLevel) {
  // The second argument v is the enemy's level for the skill roll and its strength for the other
  // three. In the skill tables the drop weighs 170 minus the level for an elite and 220 minus the
  // level for a boss: 150 at level 20, 186 at level 34, and -30 for an elite at level 200. The
  // weight of nothing steps from 300 to 950 at level 35 and to 1200 at level 70.
  struct Case {
    const char* name;
    void (*roll)(int t, int v);
    int t, v;
    Utils::WeightList table;
  } cases[] = {
      {"skill, elite of level 20", [](int t, int v) { PubData::GetEnemyDrop("Enemy001", t, v); }, kElite, 20, {{1, 300}, {2, 150}}},
      {"skill, boss of level 34", [](int t, int v) { PubData::GetEnemyDrop("Enemy001", t, v); }, kBoss, 34, {{1, 300}, {2, 186}}},
      {"skill, elite of level 35", [](int t, int v) { PubData::GetEnemyDrop("Enemy001", t, v); }, kElite, 35, {{1, 950}, {2, 135}}},
      {"skill, boss of level 69", [](int t, int v) { PubData::GetEnemyDrop("Enemy001", t, v); }, kBoss, 69, {{1, 950}, {2, 151}}},
      {"skill, elite of level 70", [](int t, int v) { PubData::GetEnemyDrop("Enemy001", t, v); }, kElite, 70, {{1, 1200}, {2, 100}}},
      {"skill, elite of level 200", [](int t, int v) { PubData::GetEnemyDrop("Enemy001", t, v); }, kElite, 200, {{1, 1200}, {2, -30}}},
      {"token, boss, strength 2", [](int t, int v) { PubData::AFM004(t, v); }, kBoss, 2, {{1, 1000}, {2, 8}}},
      {"token, elite, strength 1", [](int t, int v) { PubData::AFM004(t, v); }, kElite, 1, {{1, 1000}, {2, 2}}},
      {"equipment, boss, strength 2", [](int t, int v) { PubData::AFM005(t, v); }, kBoss, 2, {{1, 500}, {2, 10}}},
      {"equipment, elite, strength 1", [](int t, int v) { PubData::AFM005(t, v); }, kElite, 1, {{1, 500}, {2, 3}}},
      {"pet, boss, strength 2", [](int t, int v) { PubData::AFM006(t, v); }, kBoss, 2, {{1, 600}, {2, 10}}},
      {"pet, elite, strength 2", [](int t, int v) { PubData::AFM006(t, v); }, kElite, 2, {{1, 600}, {2, 6}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // With no outcomes given each roll answers 1, nothing is granted, and exactly one table is
    // asked for.
    ScriptedDrops draws;
    c.roll(c.t, c.v);
    ASSERT_EQ(draws.tables.size(), 1u);
    EXPECT_EQ(draws.tables[0], c.table);
  }
}

TEST_F(DropTest, AnEliteFarAboveTheSkillLevelsNeverDropsOne) {
  // Unscripted: the real weighted choice with a drop weight of 0 or below.
  for (int level : {170, 171, 240}) {
    // By the rule of 170 minus the level, the three levels give drop weights of 0, -1 and -70, so
    // the real choice has to treat zero and negative weights as impossible.
    for (int i = 0; i < 400; ++i) PubData::GetEnemyDrop("Enemy020", kElite, level);
  }
  EXPECT_TRUE(Player().actiWSkills.empty());
  EXPECT_TRUE(skillWindows.empty());
}

TEST_F(DropTest, ADroppedSkillIsUnlockedOnceInTheListOfItsKind) {
  struct Case {
    const char* enemy;
    std::vector<std::string> physical, magic, windows;
  } cases[] = {
      // Enemies 17 to 20 drop SKILL009, which the catalogue lacks; 1 to 3 drop nothing.
      {"Enemy005", {"SKILL002"}, {}, {"SKILL002"}},
      {"Enemy008", {}, {"SKILL004"}, {"SKILL004"}},
      {"Enemy018", {}, {}, {}},
      {"Enemy001", {}, {}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.enemy);
    Player().actiWSkills.clear();
    Player().actiFSkills.clear();
    skillWindows.clear();
    // Both rolls are won, so the second one meets a skill that is already unlocked. It must
    // neither add it again nor open another window.
    ScriptedDrops draws({2, 2});
    PubData::GetEnemyDrop(c.enemy, kBoss, 10);
    PubData::GetEnemyDrop(c.enemy, kBoss, 10);
    // For Enemy018 the roll is won but the skill is not in the catalogue, so both lists have to
    // stay empty.
    EXPECT_EQ(Player().actiWSkills, c.physical);
    EXPECT_EQ(Player().actiFSkills, c.magic);
    EXPECT_EQ(skillWindows, c.windows) << "an already unlocked skill drops nothing";
  }
}

TEST_F(DropTest, ASecondTokenRaisesTheCountOfTheFirst) {
  const std::int64_t saves = Saves();
  // Read before the grants, to show that raising the count in the bag leaves the catalogue's token
  // alone.
  const std::int64_t catalogueCount = PubData::itemsList.front()->itemCount;
  ScriptedDrops draws({2, 2});
  PubData::AFM004(kBoss, 1);
  PubData::AFM004(kElite, 2);
  auto& bag = PubData::EBag->bagContent;
  ASSERT_EQ(bag.size(), 1u);
  ASSERT_TRUE(bag.contains("L001"));
  EXPECT_EQ(bag.at("L001")->itemCount, 2);
  EXPECT_EQ(bag.at("L001")->itemName, "江湖令");
  EXPECT_EQ(PubData::itemsList.front()->itemCount, catalogueCount) << "the catalogue's token is not the bag's";
  engine::Engine::Get().Step();
  // The two tokens share one bag entry, yet each grant opens its own window and saves once.
  EXPECT_EQ(Windows("GetItem(Clone)"), 2);
  EXPECT_EQ(Saves(), saves + 2);
}

TEST_F(DropTest, ADroppedPieceIsTopQualityOfTheTeamsLevelBandAndNeverOfLevelZero) {
  // The level of the piece is the team's level rounded down to a ten, so 29 gives 20. Levels 1 and
  // 9 would round down to 0, where the catalogue has no pieces, and give level 1 instead.
  struct Case {
    int teamLevel, slot, setOutcome, level;
    bool set;
  } cases[] = {
      {1, 3, 0, 1, false},   // below level 10 the catalogue's first band
      {9, 8, 1, 1, true},    //
      {20, 1, 0, 20, false}, //
      {29, 6, 1, 20, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("team level " + std::to_string(c.teamLevel));
    // Emptied for each case, so that the single entry read with begin() below is the piece just
    // dropped.
    PubData::EBag->bagContent.clear();
    Team(c.teamLevel);
    // The first outcome wins the drop and the second decides whether the piece belongs to a set;
    // the scripted integer is the slot.
    ScriptedDrops draws({2, c.setOutcome}, {c.slot});
    PubData::AFM005(kElite, 1);
    ASSERT_EQ(draws.ranges.size(), 1u);
    EXPECT_EQ(draws.ranges[0], std::make_pair(1, 9)) << "slots 1 to 8, never the pet";
    ASSERT_EQ(draws.tables.size(), 2u);
    // A set piece weighs 20 against 100, a chance of one in six.
    EXPECT_EQ(draws.tables[1], (Utils::WeightList{{0, 100}, {1, 20}}));
    ASSERT_EQ(PubData::EBag->bagContent.size(), 1u);
    const auto& [key, item] = *PubData::EBag->bagContent.begin();
    EXPECT_EQ(key, PubData::GetItemKey(*item));
    EXPECT_EQ(item->itemLevel, 4);
    EXPECT_EQ(item->itemEquipLevel, c.level);
    EXPECT_EQ(item->equipItem->itemEquipType, c.slot);
    EXPECT_EQ(item->equipItem->isSet > 0, c.set);
  }
  // rfind with position 0 tests for a prefix, so this counts the log lines that begin with
  // "error".
  EXPECT_EQ(std::count_if(log_.begin(), log_.end(), [](const std::string& l) { return l.rfind("error", 0) == 0; }), 0);
}

TEST_F(DropTest, ADroppedPetIsOneOfTheFirstElevenWithItsOwnPartAndCode) {
  // Read in pairs, the outcomes are a win of quality 3 and then a win of quality 1. The integers
  // are indices into petsList counted from zero, so 10 gives PT11 and 0 gives PT1.
  ScriptedDrops draws({2, 3, 2, 1}, {10, 0});
  PubData::AFM006(kBoss, 1);
  PubData::AFM006(kBoss, 1);
  ASSERT_EQ(draws.ranges.size(), 2u);
  EXPECT_EQ(draws.ranges[0], std::make_pair(0, 11));
  EXPECT_EQ(draws.tables[1], (Utils::WeightList{{1, 800}, {2, 100}, {3, 30}}));
  ASSERT_EQ(PubData::EBag->bagContent.size(), 2u);
  std::vector<ItemPtr> pets;
  for (const auto& [key, pet] : PubData::EBag->bagContent) {
    // The code is part of the key, so two pets with the same ID still take separate places in the
    // bag.
    EXPECT_EQ(key, pet->itemID.value_or("") + "_" + std::to_string(pet->itemCode));
    pets.push_back(pet);
  }
  EXPECT_EQ(pets[0]->itemID, "PT11");
  EXPECT_EQ(pets[0]->itemLevel, 3);
  EXPECT_EQ(pets[1]->itemID, "PT1");
  EXPECT_EQ(pets[1]->itemLevel, 1);
  EXPECT_NE(pets[0]->itemCode, pets[1]->itemCode);
  for (const ItemPtr& pet : pets) {
    EXPECT_EQ(pet->itemCount, 1);
    // The owned pet must have its own equipment part; if it shared the catalogue's, changing one
    // pet would change the catalogue entry as well.
    EXPECT_NE(pet->equipItem, PubData::petsList[0]->equipItem);
    EXPECT_NE(pet->equipItem, PubData::petsList[10]->equipItem);
  }
}

TEST_F(DropTest, AFullBagRefusesEveryItemGrantWithItsToast) {
  // Eighteen entries fill the bag. They differ only in their keys, which is enough because the
  // limit is on entries.
  for (int i = 0; i < 18; ++i) PubData::EBag->bagContent.insert_or_assign("X" + std::to_string(i), Piece("X", 1, 1, false));
  Team(20);
  const std::int64_t saves = Saves();
  // No draws are scripted here, so these overloads must reach the bag check every time, without a
  // roll that could end in nothing. Lambdas without captures convert to the plain function
  // pointers of the array.
  void (*grants[])() = {[] { PubData::AFM004(); }, [] { PubData::AFM006(); }, [] { PubData::AFM006(20, 4, 1, 0, 0); }};
  for (auto grant : grants) {
    // Removes the previous toast, so the one found below belongs to this grant.
    CloseWindows();
    grant();
    engine::Engine::Get().Step();
    EXPECT_TRUE(Shows("Message(Clone)", "背包已满!"));
    EXPECT_EQ(Windows("GetItem(Clone)"), 0);
    EXPECT_EQ(PubData::EBag->bagContent.size(), 18u);
  }
  EXPECT_EQ(Saves(), saves);
}

TEST_F(DropTest, AWonMapUnlocksTheNextOnceWithItsGems) {
  // A team level equal to the map's is enough (12 against 12), while 11 is refused. Mode 1 and
  // ranks 0 to 2 unlock; mode 2 or rank 3 does not.
  struct Case {
    const char* name;
    int mapId, teamLevel, mapLevel, mode, rank;
    bool unlocks;
    std::int64_t gems;
  } cases[] = {
      {"map 12 at its level", 12, 12, 12, 1, 0, true, 21658},
      {"map 39, the last of tier 1", 39, 120, 120, 1, 2, true, 66640},
      {"map 45 of tier 2", 45, 15, 15, 1, 1, true, 66640},
      {"map 195, the last one", 195, 120, 120, 1, 2, true, 66640},
      {"team below the map's level", 12, 11, 12, 1, 0, false, 0},
      {"a limit challenge", 12, 12, 12, 2, 0, false, 0},
      {"an enemy rank outside the maps'", 12, 12, 12, 1, 3, false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CloseWindows();
    Team(c.teamLevel);
    // Maps and gems start afresh for each case, so the expected values are totals and not
    // differences.
    Player().maps = {1};
    Player().gem = 0;
    PubData::currMapID = c.mapId;
    PubData::currMaxEnemyLevel = c.mapLevel;
    PubData::attackType = c.mode;
    PubData::boEnemyType = c.rank;
    // The map is won twice in a row. The second call finds the next map already in the list and
    // must add neither gems nor windows.
    PubData::AFM003(0, 0, 0);
    PubData::AFM003(0, 0, 0);
    engine::Engine::Get().Step();
    // The unlocked map is the won one plus 1, so map 12 gives {1, 13}. This holds for map 195 too,
    // which adds 196.
    const std::vector<std::int32_t> maps = c.unlocks ? std::vector<std::int32_t>{1, c.mapId + 1} : std::vector<std::int32_t>{1};
    EXPECT_EQ(Player().maps, maps);
    EXPECT_EQ(Player().gem, c.gems) << "a second win grants nothing";
    EXPECT_EQ(Windows("Notice(Clone)"), c.unlocks ? 1 : 0);
    EXPECT_EQ(Windows("GetCountItem(Clone)"), c.unlocks ? 1 : 0);
    if (c.unlocks) {
      EXPECT_TRUE(Shows("Notice(Clone)", "恭喜您解锁新的地图!"));
      EXPECT_TRUE(Shows("GetCountItem(Clone)", "X " + std::to_string(c.gems)));
    }
  }
}

}  // namespace
}  // namespace state
