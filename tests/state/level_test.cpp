// Levels and experience of heroes and pets, the level-up window's rows, the attribute-point dots,
// the stamina check and the battle team's level measures.
#include <gtest/gtest.h>

#include <stdlib.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "engine/engine.h"
#include "engine/log.h"
#include "platform/clock.h"
#include "platform/data_folder.h"
#include "state/content.h"
#include "state/data_manager.h"
#include "state/file_utils.h"
#include "state/pub_data.h"
#include "state/records_player.h"
#include "state/red_point_manager.h"

namespace fs = std::filesystem;

namespace state {
namespace {

DataManager& Tables() { return DataManager::GetInstance(); }

// Expected thresholds come from the same table call the service is tested with, so tests that use
// it stay valid when the curve changes. The literals in the first test pin the curve itself: 100,
// 400, 900 and 2500 for levels 1, 2, 3 and 5 fit 100 x level x level, but level 120 needs
// 57600000, forty times what that formula gives.
std::int64_t Curve(int level) { return Tables().AFM001(level); }

// Builds a hero whose fields agree with each other: a level assigned directly brings no threshold
// with it, so mrNextExp is filled from the curve here. The empty mrDiyCount record lets tests read
// sumCount at once; a test that wants a hero without the record resets it.
RolePtr Hero(const char* no, int level, int powerLevel = 0) {
  auto hero = std::make_shared<MeRoleEntity>();
  hero->mrNO = no;
  hero->mrLevel = level;
  hero->mrPowerLevel = powerLevel;
  hero->mrDiyCount = RoleDiyAttr{};
  hero->mrNextExp = Curve(level);
  hero->ps = Content::ROLE_INIT_PS;
  return hero;
}

class LevelTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Engine::Reset();
    PubData::ResetStatics();
    // The sink captures this fixture, so TearDown has to put stderr logging back before the
    // fixture is destroyed.
    engine::Log::SetSinks({[this](engine::LogLevel, std::string_view line) { log_.emplace_back(line); }});
    // The callback sits in the shared DataManager and would otherwise carry over from one test to
    // the next.
    Tables().showUpLevelWin = nullptr;
  }
  void TearDown() override {
    Tables().showUpLevelWin = nullptr;
    engine::Engine::Reset();
    PubData::ResetStatics();
    engine::Log::ResetToStderr();
  }

  // A hero's place in the vector is what the service works with: index 0 is position 1, and the
  // first four make up the battle team.
  static void Roster(const std::vector<RolePtr>& heroes) {
    PubData::playerEntity = NewPlayerEntity("001", "1");
    PubData::playerEntity->roles = heroes;
  }
  // A started dot manager, as the main scene has one.
  static void StartDots() {
    engine::GameObject::Create("RedPoints")->AddComponent<RedPointManager>();
    // The step runs a frame so that the component gets started; AttrDot goes through
    // RedPointManager::pd and its tree, so StartDots comes before any dot is read.
    engine::Engine::Get().Step();
  }
  // Positions count from 1, as in the node path: position 2 reads Main.Roles.Role2.Attrs.
  static int AttrDot(int position) {
    const std::string path = "Main.Roles.Role" + std::to_string(position) + ".Attrs";
    return RedPointManager::pd->dotTree->FindNode(path)->pointNum;
  }
  static std::vector<int> AttrDots() {
    std::vector<int> dots;
    for (int p = 1; p <= 6; ++p) dots.push_back(AttrDot(p));
    return dots;
  }

  std::vector<std::string> log_;
};

// Each level-up subtracts the threshold and carries the rest on. Level 1 with 90 experience and a
// gain of 1000 has 1090; minus 100 is 990 at level 2, minus 400 is 590 at level 3, which is below
// 900, so it stops. A level gives 5 points plus one per rebirth, hence 14 for two levels after two
// rebirths. Reaching 120 leaves 0 experience, while a hero already at 120 keeps the 7 he had.
TEST_F(LevelTest, ExperienceCarriesOverLevelUps) {
  struct Case {
    const char* name;
    int level;
    std::int64_t exp;
    int power;
    std::int64_t r;
    int wantLevel;
    std::int64_t wantExp;
    std::int64_t wantNext;
    int wantPoints;
  } cases[] = {
      {"below the need", 1, 90, 0, 5, 1, 95, 100, 0},
      {"exactly the need", 1, 90, 0, 10, 2, 0, 400, 5},
      {"into level 2", 1, 90, 0, 250, 2, 240, 400, 5},
      {"into level 3", 1, 90, 0, 1000, 3, 590, 900, 10},
      {"reborn twice: 7 points a level", 1, 90, 2, 1000, 3, 590, 900, 14},
      {"nothing", 5, 7, 0, 0, 5, 7, 2500, 0},
      {"the rest is dropped at 120", 119, 0, 0, 1000000000000, 120, 0, 57600000, 5},
      {"dropped at 120", 120, 7, 0, 500, 120, 7, 57600000, 0},
  };
  for (const Case& c : cases) {
    auto hero = Hero("Player001", c.level, c.power);
    hero->mrExp = c.exp;
    PubData::AddRoleExp(*hero, c.r);
    EXPECT_EQ(hero->mrLevel, c.wantLevel) << c.name;
    EXPECT_EQ(hero->mrExp, c.wantExp) << c.name;
    EXPECT_EQ(hero->mrNextExp, c.wantNext) << c.name;
    EXPECT_EQ(hero->mrDiyCount->sumCount, c.wantPoints) << c.name;
  }
}

// RoleUpLevel raises the level without asking for experience. The growth row of the new level, not
// the old one, fills the level layer, and the total is recomputed from the layers in the same
// call.
TEST_F(LevelTest, ALevelUpTakesTheGrowthRowAndRecomputesTheTotal) {
  auto hero = Hero("Player001", 9);
  // A fraction in the equipment layer shows that the total is cut to whole numbers: row[0] + 0.5
  // must come out as row[0].
  hero->mrEquipAttr.ak = 0.5f;
  PubData::RoleUpLevel(*hero);
  const RoleRow& row = Tables().ZSData.at(10);
  EXPECT_EQ(hero->mrLevel, 10);
  EXPECT_EQ(hero->mrLevelAttr.ak, row[0]);
  EXPECT_EQ(hero->mrLevelAttr.hp, row[4]);
  EXPECT_EQ(hero->mrLevelAttr.hpnAdd, 35) << "the table rows leave it alone";
  EXPECT_EQ(hero->mrAttr.ak, row[0]) << "0.5 truncated away";
  EXPECT_EQ(hero->mrAttr.hp, row[4]);
  EXPECT_EQ(hero->mrNextExp, Curve(10));

  // Level 120 is the ceiling: a direct call must change neither level nor experience and must
  // grant no points.
  auto top = Hero("Player001", 120);
  top->mrExp = 3;
  PubData::RoleUpLevel(*top);
  EXPECT_EQ(top->mrLevel, 120);
  EXPECT_EQ(top->mrExp, 3);
  EXPECT_EQ(top->mrDiyCount->sumCount, 0);
}

TEST_F(LevelTest, TheLevelUpWindowGetsTheOldAndNewRowOfEachLevel) {
  std::vector<std::tuple<int, std::string, RoleRow, RoleRow>> shown;
  // The callback holds a reference to the local vector; TearDown clears it, so it doesn't stay
  // behind pointing at a vector that is gone.
  Tables().showUpLevelWin = [&](int level, const std::string& no, const RoleRow& before, const RoleRow& after) {
    shown.emplace_back(level, no, before, after);
  };
  auto tank = Hero("Player006", 1);
  // Exactly the needs of levels 1 and 2 in one grant, so a single call must report two level-ups
  // in order, each with its own pair of rows rather than one jump from row 1 to row 3.
  PubData::AddRoleExp(*tank, 100 + 400);
  ASSERT_EQ(shown.size(), 2u);
  const auto& table = Tables().TKData;
  EXPECT_EQ(shown[0], std::make_tuple(2, std::string("Player006"), table.at(1), table.at(2)));
  EXPECT_EQ(shown[1], std::make_tuple(3, std::string("Player006"), table.at(2), table.at(3)));
  EXPECT_EQ(std::get<3>(shown[0])[4], 654) << "the tank's level-2 health";
}

// The dot is matched by hero number, not by object. Only the archer at position 2 levels up, yet
// position 4 lights too because it has the same number. GetRolePoint keeps searching after a match
// and so returns 4.
TEST_F(LevelTest, ALevelUpRaisesTheDotOfEveryPositionWithTheHerosNumber) {
  StartDots();
  auto archer = Hero("Player002", 3);
  Roster({Hero("Player001", 3), archer, Hero("Player003", 3), Hero("Player002", 1)});
  PubData::RoleUpLevel(*archer);
  EXPECT_EQ(AttrDots(), (std::vector<int>{0, 1, 0, 1, 0, 0}));
  EXPECT_EQ(PubData::GetRolePoint(*archer), 4) << "the last position with the number";
}

// One overload takes a hero and a dot count, the other a dot count and a position, so (1, 6) means
// one dot at position 6. The count is set, not added: the warrior's 3 goes to 0 with a single
// call. A hero outside the roster has position -1, and such calls are ignored.
TEST_F(LevelTest, AttributePointDotsFollowRosterPositions) {
  StartDots();
  auto warrior = Hero("Player001", 3);
  auto mage = Hero("Player003", 3);
  auto outsider = Hero("Player006", 3);
  Roster({mage, warrior});
  EXPECT_EQ(PubData::GetRolePoint(*warrior), 2);
  EXPECT_EQ(PubData::GetRolePoint(*outsider), -1);

  PubData::ModifyRedPointAttr(*warrior, 3);
  PubData::ModifyRedPointAttr(*outsider, 1);
  // 0 and 7 lie just outside the six positions and must leave the tree as it is; position 6 is
  // accepted below although the roster holds only two heroes.
  PubData::ModifyRedPointAttr(1, 0);
  PubData::ModifyRedPointAttr(1, 7);
  EXPECT_EQ(AttrDots(), (std::vector<int>{0, 3, 0, 0, 0, 0}));
  PubData::ModifyRedPointAttr(*warrior, 0);
  PubData::ModifyRedPointAttr(1, 6);
  EXPECT_EQ(AttrDots(), (std::vector<int>{0, 0, 0, 0, 0, 1}));
}

// The check raises a dot to 1 whatever the number of points, so 4 points still show 1. A hero
// without a point record is passed over instead of being read.
TEST_F(LevelTest, TheDotCheckRaisesHeroesWithPointsAndClearsNone) {
  StartDots();
  auto withPoints = Hero("Player001", 3);
  withPoints->mrDiyCount->sumCount = 4;
  auto spent = Hero("Player002", 3);
  auto noRecord = Hero("Player003", 3);
  noRecord->mrDiyCount.reset();
  auto last = Hero("Player004", 3);
  last->mrDiyCount->sumCount = 1;
  Roster({withPoints, spent, noRecord, Hero("Player005", 3), Hero("Player006", 3), last});
  // Lights the dot of the hero with no points beforehand; it must still be lit after the check,
  // which only raises dots.
  PubData::ModifyRedPointAttr(1, 2);
  PubData::CheckRolesPoint();
  EXPECT_EQ(AttrDots(), (std::vector<int>{1, 1, 0, 0, 0, 1}));
}

// StartDots is left out on purpose: levelling and the dot check must both work when there is no
// manager to tell.
TEST_F(LevelTest, WithoutTheDotManagerDotsAreDropped) {
  auto hero = Hero("Player001", 3);
  Roster({hero});
  PubData::RoleUpLevel(*hero);
  PubData::CheckRolesPoint();
  EXPECT_EQ(hero->mrLevel, 4);
}

// Unlike a hero, a pet doesn't start again from 0: its experience stays at the threshold it passed
// and the remainder is added on top. From Curve(5) the second grant reaches Curve(6) + 3, which is
// level 7 with 3 over.
TEST_F(LevelTest, APetKeepsTheThresholdItReached) {
  auto hero = Hero("Player001", 30);
  auto pet = std::make_shared<Item>();
  pet->itemID = "PT1";
  pet->itemType = 1;
  pet->itemLevel = 1;
  pet->itemPType = 1;
  pet->itemPLev = 5;
  pet->itemNextExp = Curve(5);
  pet->equipItem = std::make_shared<EquipItem>();
  pet->equipItem->itemEquipType = 9;
  hero->roleEquiping.petItem = pet;

  PubData::ARM002(*hero, Curve(5));
  EXPECT_EQ(pet->itemPLev, 6);
  EXPECT_EQ(pet->itemExp, Curve(5));
  EXPECT_EQ(pet->itemNextExp, Curve(6));

  PubData::ARM002(*hero, Curve(6) - Curve(5) + 3);
  EXPECT_EQ(pet->itemPLev, 7);
  EXPECT_EQ(pet->itemExp, Curve(6) + 3);
  EXPECT_EQ(pet->itemNextExp, Curve(7));
  // The pet's new value must reach the hero's pet layer and total within the same ARM002 call,
  // since nothing else recomputes them here.
  EXPECT_EQ(pet->equipItem->itemEquipBob, 2);
  EXPECT_EQ(hero->mrPetsAttr.bob, 2);
  EXPECT_EQ(hero->mrAttr.bob, 2);

  // Level, experience and threshold are set together because assigning the level alone would leave
  // the threshold of level 7. The huge grant then stops at level 120 with exactly Curve(119), the
  // surplus dropped.
  pet->itemPLev = 119;
  pet->itemExp = 0;
  pet->itemNextExp = Curve(119);
  PubData::ARM002(*hero, 1000000000000);
  EXPECT_EQ(pet->itemPLev, 120);
  EXPECT_EQ(pet->itemExp, Curve(119));
  PubData::ARM002(*hero, 5);
  EXPECT_EQ(pet->itemExp, Curve(119)) << "no experience at pet level 120";
}

TEST_F(LevelTest, AHeroWithoutPetGetsNoPetExperience) {
  auto hero = Hero("Player001", 30);
  PubData::ARM002(*hero, 100);
  EXPECT_EQ(hero->roleEquiping.petItem, nullptr);
  // The skipped grant is reported by exactly one log line, so neither building the hero nor the
  // call may log anything else.
  EXPECT_EQ(log_.size(), 1u);
}

// The team level is the highest among the first four; the band rounds it down to tens but never
// below 1 for a real hero, so 9 gives 1 and 61 gives 60. GetMaxLevel looks at the whole roster and
// finds the 119 in fifth place. The rebirth level adds 120 per rebirth: 30 with two rebirths is
// 270, ahead of 50 with one at 170, while the fifth hero's nine rebirths don't count.
TEST_F(LevelTest, TeamLevelBandHighestLevelAndRebirthLevel) {
  struct Case {
    std::vector<std::pair<int, int>> heroes;  // level, rebirths
    int team, band, highest, rebirth;
  } cases[] = {
      {{}, 0, 0, 0, 0},
      {{{9, 0}}, 9, 1, 9, 9},
      {{{10, 0}}, 10, 10, 10, 10},
      {{{5, 0}, {19, 0}}, 19, 10, 19, 19},
      {{{35, 0}, {12, 0}, {61, 0}, {8, 0}, {119, 0}}, 61, 60, 119, 61},
      {{{120, 0}}, 120, 120, 120, 120},
      {{{50, 1}, {30, 2}, {1, 0}, {1, 0}, {1, 9}}, 50, 50, 50, 270},
  };
  for (const Case& c : cases) {
    std::vector<RolePtr> heroes;
    for (const auto& [level, rebirths] : c.heroes) heroes.push_back(Hero("Player001", level, rebirths));
    Roster(heroes);
    const auto [team, band] = PubData::GetActiRoleMaxLevel();
    EXPECT_EQ(team, c.team) << c.heroes.size() << " heroes";
    EXPECT_EQ(band, c.band) << team;
    EXPECT_EQ(PubData::GetActiRoleMaxLevel1(), c.team);
    EXPECT_EQ(PubData::GetMaxLevel(), c.highest) << team;
    EXPECT_EQ(PubData::GetActiRoleMaxPowLevel(), c.rebirth) << team;
  }
  // With no player at all the measures return zeros, as they do for an empty roster.
  PubData::playerEntity.reset();
  EXPECT_EQ(PubData::GetActiRoleMaxLevel(), std::make_pair(0, 0));
  EXPECT_EQ(PubData::GetMaxLevel(), 0);
}

// The stamina check saves, so it runs against a save file of its own.
class StaminaTest : public LevelTest {
 protected:
  // The base runs first because its ResetStatics would wipe the area set here. Folder, settings,
  // clock and area must all be in place before CreatePlayer, which also leaves the playerEntity
  // that the test fills with heroes.
  void SetUp() override {
    LevelTest::SetUp();
    FileUtils::ResetForTests();
    // mkdtemp writes the chosen name over the X characters, so this has to be a writable array and
    // not a pointer to a literal.
    char folder[] = "/tmp/level-test.XXXXXX";
    ASSERT_NE(::mkdtemp(folder), nullptr);
    data_ = folder;
    platform::DataFolder::Set(data_);
    platform::Settings settings;
    settings.cipherKey = "K3Y9ABCDEF012345";
    Content::ApplySettings(settings);
    platform::Clock::SetLocal({2024, 3, 15, 12, 30, 45, 123, 0});
    PubData::area = "001";
    ASSERT_TRUE(FileUtils::GetInstance().CreatePlayer().done());
  }
  // Undone before the base teardown, and the folder is deleted only after the file service has let
  // go of its state.
  void TearDown() override {
    platform::Clock::UseSystem();
    Content::ClearSettings();
    platform::DataFolder::Reset();
    FileUtils::ResetForTests();
    fs::remove_all(data_);
    LevelTest::TearDown();
  }
  fs::path data_;
};

// Stamina equal to the need is enough: 10 of 10 passes, 9 fails. An empty roster passes and saves
// as well. A refusal must not write, and a pass writes once without lowering anyone's stamina.
TEST_F(StaminaTest, TheFirstFourHeroesNeedTheBattleStaminaAndAPassSaves) {
  struct Case {
    const char* name;
    std::vector<int> stamina;
    int attackPS;
    bool pass;
  } cases[] = {
      {"no hero", {}, 10, true},
      {"all enough", {500, 10, 500, 500}, 10, true},
      {"one short", {500, 500, 9, 500}, 10, false},
      {"the fifth is not in the team", {500, 500, 500, 500, 0}, 10, true},
      {"no stamina needed", {0, 0}, 0, true},
  };
  for (const Case& c : cases) {
    PubData::playerEntity->roles.clear();
    for (int ps : c.stamina) {
      auto hero = Hero("Player001", 1);
      hero->ps = ps;
      PubData::playerEntity->roles.push_back(hero);
    }
    PubData::attackPS = c.attackPS;
    // The write count runs on through all cases, so each case compares with its own starting
    // value.
    const auto before = FileUtils::GetInstance().writeCount();
    EXPECT_EQ(PubData::CheckRolePS(), c.pass) << c.name;
    EXPECT_EQ(FileUtils::GetInstance().writeCount() - before, c.pass ? 1 : 0) << c.name;
    for (std::size_t i = 0; i < c.stamina.size(); ++i)
      EXPECT_EQ(PubData::playerEntity->roles[i]->ps, c.stamina[i]) << c.name << ": no stamina is taken";
  }
}

}  // namespace
}  // namespace state
