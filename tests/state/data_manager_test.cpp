// Growth-table rows, the experience curve, the hero level layer and the skill-drop tables.
#include "state/data_manager.h"

#include <gtest/gtest.h>

#include <vector>

#include "state/content.h"
#include "state/records_role.h"

namespace state {
namespace {

// Checks DataManager's tables and the step that applies them to a hero. Growth rows and the
// experience curve are read directly; GetRoleDataByLevel then combines both, filling the hero's
// level attributes, resetting its experience and reporting a level-up through the showUpLevelWin
// hook. The fixture puts a recorder in that hook on the shared instance and removes it afterwards.
// Skill drops are plain lookups by map or enemy number.
struct RowCase {
  const char* heroNo;
  int32_t level;
  std::array<float, 5> first5;  // ak, mak, bk, mbk, hp
};

// Values are compared exactly, since rounding goes through float arithmetic and a change to double
// would shift some rows by one.
TEST(GrowthTables, TellingRows) {
  const RowCase cases[] = {
      {"Player001", 1, {140, 40, 50, 50, 500}},
      {"Player001", 2, {154, 44, 55, 55, 550}},
      {"Player001", 10, {315, 89, 113, 113, 1127}},  // bk 114 in double arithmetic
      {"Player001", 50, {2422, 687, 871, 871, 8693}},
      {"Player001", 120, {5689, 1609, 2044, 2044, 20411}},
      {"Player006", 1, {50, 20, 70, 60, 595}},
      {"Player006", 2, {55, 22, 77, 66, 654}},  // 595 x 1.1 = 654.5 goes to the even 654
      {"Player006", 10, {113, 45, 158, 135, 1337}},
      {"Player006", 50, {871, 353, 1221, 1053, 10316}},
      {"Player006", 120, {2044, 830, 2867, 2472, 24223}},
  };
  const DataManager& dm = DataManager::GetInstance();
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.heroNo) + " level " + std::to_string(c.level));
    const RoleRow& row = dm.TableOf(c.heroNo)->at(c.level);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(row[i], c.first5[i]) << "value " << i;
  }
}

TEST(GrowthTables, EveryClassStartsAtItsBaseValuesAndKeepsTheOtherElevenValues) {
  const DataManager& dm = DataManager::GetInstance();
  const std::pair<const char*, const RoleRow*> classes[] = {
      {"Player001", &Content::ZSXI}, {"Player002", &Content::SSXI},  {"Player003", &Content::FSXI},
      {"Player004", &Content::FZXI}, {"Player005", &Content::SUSXI}, {"Player006", &Content::TKXI},
  };
  for (const auto& [no, base] : classes) {
    SCOPED_TRACE(no);
    const auto* table = dm.TableOf(no);
    ASSERT_NE(table, nullptr);
    ASSERT_EQ(table->size(), 120u);
    EXPECT_EQ(table->at(1), *base);
    // Only the first five values grow with the level; indexes 5 to 15 must still equal the base
    // row at level 120.
    for (int i = 5; i < 16; ++i) EXPECT_EQ(table->at(120)[i], (*base)[i]) << "value " << i;
  }
  EXPECT_EQ(dm.TableOf("Player007"), nullptr);
}

// Each value is level squared times a factor that rises in steps: 100 x 15 x 15 = 22500, but 210 x
// 16 x 16 = 53760. Levels above 120 fall back to level 119, so 121 asks for less than 120.
TEST(ExperienceCurve, ValuesAndLevelsOutsideTheCurve) {
  const DataManager& dm = DataManager::GetInstance();
  const std::pair<int32_t, int64_t> cases[] = {
      {1, 100},        {15, 22500},      {16, 53760},       {100, 25200000}, {119, 56644000},
      {120, 57600000}, {121, 56644000},  {5000, 56644000},  // above 120: level 119's value
      {0, 100},        {-3, 100},        // below 1 (an edited save): level 1's value
  };
  for (const auto& [level, exp] : cases) EXPECT_EQ(dm.AFM001(level), exp) << "level " << level;
}

class HeroLevelLayer : public ::testing::Test {
 protected:
  // Holds copies of the rows, so they can be checked after the callback has returned.
  struct Window {
    int32_t level;
    std::string heroNo;
    RoleRow oldRow, newRow;
  };

  void SetUp() override {
    DataManager::GetInstance().showUpLevelWin = [this](int32_t level, const std::string& no,
                                                        const RoleRow& o, const RoleRow& n) {
      windows.push_back({level, no, o, n});
    };
  }
  // The hook captures this fixture while DataManager outlives it, so leaving it set would call
  // into a destroyed object.
  void TearDown() override { DataManager::GetInstance().showUpLevelWin = nullptr; }

  static MeRoleEntity Hero(const char* no, int32_t level) {
    MeRoleEntity h;
    h.mrNO = no;
    h.mrLevel = level;
    // A non-zero start makes the reset to 0 visible.
    h.mrExp = 77;
    return h;
  }

  std::vector<Window> windows;
};

// Level 1 has no row before it to compare with, so nothing is announced.
TEST_F(HeroLevelLayer, LevelOneFillsTheLayerWithoutAWindow) {
  MeRoleEntity h = Hero("Player006", 1);
  DataManager::GetInstance().GetRoleDataByLevel(h);
  EXPECT_TRUE(windows.empty());
  EXPECT_EQ(h.mrExp, 0);
  EXPECT_EQ(h.mrNextExp, 100);
  EXPECT_EQ(h.mrLevelAttr.hp, 595);
  EXPECT_EQ(h.mrLevelAttr.speed, 600);
  EXPECT_EQ(h.mrLevelAttr.restHp, 30);
  EXPECT_EQ(h.mrLevelAttr.miss, 40);
  EXPECT_EQ(h.mrLevelAttr.hit, 45);
  // Members outside the sixteen keep their constructor values.
  EXPECT_EQ(h.mrLevelAttr.hpnAdd, 35);
  EXPECT_EQ(h.mrLevelAttr.hpnByDamage, 10);
}

// The hero already carries its new level when the call is made, so the old row is the one for
// level 9. The next limit is 100 x 10 x 10 = 10000.
TEST_F(HeroLevelLayer, LevelUpShowsTheOldAndNewRow) {
  MeRoleEntity h = Hero("Player001", 10);
  DataManager::GetInstance().GetRoleDataByLevel(h);
  ASSERT_EQ(windows.size(), 1u);
  EXPECT_EQ(windows[0].level, 10);
  EXPECT_EQ(windows[0].heroNo, "Player001");
  EXPECT_EQ(windows[0].oldRow, DataManager::GetInstance().ZSData.at(9));
  EXPECT_EQ(windows[0].newRow, DataManager::GetInstance().ZSData.at(10));
  EXPECT_EQ(h.mrLevelAttr.bk, 113);
  EXPECT_EQ(h.mrLevelAttr.bob, 30);
  EXPECT_EQ(h.mrNextExp, 10000);
}

// Without a growth table the attributes stay as they were, but the experience part still runs: 100
// x 5 x 5 = 2500. A hero with no number set takes the same path.
TEST_F(HeroLevelLayer, UnknownHeroOnlyHasItsExperienceReset) {
  MeRoleEntity h = Hero("Player042", 5);
  h.mrLevelAttr.ak = 9;
  DataManager::GetInstance().GetRoleDataByLevel(h);
  EXPECT_TRUE(windows.empty());
  EXPECT_EQ(h.mrLevelAttr.ak, 9);
  EXPECT_EQ(h.mrExp, 0);
  EXPECT_EQ(h.mrNextExp, 2500);

  MeRoleEntity none;
  none.mrLevel = 1;
  DataManager::GetInstance().GetRoleDataByLevel(none);
  EXPECT_EQ(none.mrNextExp, 100);
}

// The row lookup is clamped while mrLevel itself is left alone. For 999 both the new row and the
// old one, 998, end at 120, so the window shows the same row twice. The limit is that of level
// 120, not the 56644000 the curve returns for 999 directly.
TEST_F(HeroLevelLayer, LevelsOutsideOneTo120TakeTheNearestRow) {
  const DataManager& dm = DataManager::GetInstance();
  MeRoleEntity low = Hero("Player002", 0);
  DataManager::GetInstance().GetRoleDataByLevel(low);
  EXPECT_TRUE(windows.empty());
  EXPECT_EQ(low.mrLevel, 0);
  EXPECT_EQ(low.mrLevelAttr.ak, 155);
  EXPECT_EQ(low.mrNextExp, 100);

  MeRoleEntity high = Hero("Player002", 999);
  DataManager::GetInstance().GetRoleDataByLevel(high);
  EXPECT_EQ(high.mrLevel, 999);
  EXPECT_EQ(high.mrLevelAttr.ak, dm.SSData.at(120)[0]);
  EXPECT_EQ(high.mrNextExp, 57600000);
  ASSERT_EQ(windows.size(), 1u);
  EXPECT_EQ(windows[0].oldRow, dm.SSData.at(120));
}

// A map or enemy without a drop gives an empty string, so callers need no separate existence
// check.
TEST(SkillDropTables, EntriesAndMisses) {
  const DataManager& dm = DataManager::GetInstance();
  EXPECT_EQ(dm.map2Dic.size(), 20u);
  EXPECT_EQ(dm.eneWDic.size(), 84u);
  EXPECT_EQ(dm.GetSkillStrByMapID(2), "SKILL002");
  EXPECT_EQ(dm.GetSkillStrByMapID(30), "SKILL027");
  EXPECT_EQ(dm.GetSkillStrByMapID(4), "");
  const std::pair<const char*, const char*> enemies[] = {
      {"Enemy004", "SKILL002"}, {"Enemy006", "SKILL002"}, {"Enemy007", "SKILL004"},
      {"Enemy100", "SKILL027"}, {"Enemy115", "SKILL030"}, {"Enemy120", "SKILL033"},
      {"Enemy003", ""},         {"Enemy011", ""},         {"Enemy121", ""},
  };
  for (const auto& [no, skill] : enemies) EXPECT_EQ(dm.GetSkillStrByEneNo(no), skill) << no;
  ASSERT_EQ(DataManager::enemys.size(), 39u);
  EXPECT_EQ(DataManager::enemys.front(), "Enemy001");
  EXPECT_EQ(DataManager::enemys.back(), "Enemy039");
}

}  // namespace
}  // namespace state
