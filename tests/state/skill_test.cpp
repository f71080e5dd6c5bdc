// Hero skills: learning and forgetting, rebuilding from the skill strings, awakening, the two
// order swaps (and their saves) and the skill description texts.
#include <gtest/gtest.h>

#include <stdlib.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "engine/engine.h"
#include "engine/log.h"
#include "platform/data_folder.h"
#include "state/content.h"
#include "state/file_utils.h"
#include "state/pub_data.h"
#include "state/records_player.h"

#include "service_test_fixture.h"

namespace fs = std::filesystem;

namespace state {
namespace {

// Checks the skill rules of PubData on a small catalogue built here. A hero holds skills twice, as
// strings such as "SKILL001_3" and as a list of records rebuilt from them, and the tests compare
// both after each change. Much of the state is static in PubData, so SkillTest fills it in SetUp
// after the base fixture's reset and clears its hooks before the base TearDown. SkillSwapTest adds
// a data folder and a created player, because swaps write the save.
SkillEntity CatalogueSkill(const std::string& number, int level, int type = 1) {
  SkillEntity skill;
  skill.seNO = number;
  skill.seName = "技能" + number.substr(5);
  skill.seType = type;
  skill.seLevel = level;
  skill.seRang = 1;
  skill.seExp = 100 * level;
  skill.seWHit = 1.5f;
  return skill;
}

// Skill numbers with the levels the catalogue holds; SKILL038 (the archer's awakened skill) is
// missing on purpose.
std::vector<SkillEntity> Catalogue() {
  std::vector<SkillEntity> list;
  const std::vector<std::pair<std::string, int>> skills = {
      {"SKILL001", 5}, {"SKILL002", 5}, {"SKILL029", 5}, {"SKILL037", 1}, {"SKILL003", 5}, {"SKILL004", 5},
      {"SKILL030", 5}, {"SKILL042", 5}, {"SKILL011", 1}, {"SKILL012", 1}, {"SKILL010", 1}};
  for (const auto& [number, levels] : skills) {
    // Type 3 marks the support skills. The type also decides which unlock list a skill joins, so
    // the rebuilding test depends on this choice.
    const int type = number == "SKILL042" || number == "SKILL011" || number == "SKILL012" || number == "SKILL010" ? 3 : 1;
    for (int level = 1; level <= levels; ++level) list.push_back(CatalogueSkill(number, level, type));
  }
  // The only skill of type 2 here.
  list.push_back(CatalogueSkill("SKILL006", 1, 2));
  return list;
}

class SkillTest : public ServiceTest {
 protected:
  void SetUp() override {
    // The base resets PubData's statics, so it has to run before they are filled below.
    ServiceTest::SetUp();
    PubData::playerEntity = NewPlayerEntity("001", "1");
    PubData::skList = Catalogue();
    PubData::InitSkillPower();
    PubData::createSkillPowerHook = [this](const SkillEntity& oldSkill, const SkillEntity& newSkill) {
      // The pair stores copies, so the tests see both skills as they were when the hook ran.
      windows_.emplace_back(oldSkill, newSkill);
    };
  }
  void TearDown() override {
    PubData::createSkillPowerHook = nullptr;
    PubData::stateNameByAttrHook = nullptr;
    // The roster test's hook refers to a local variable of the test body, which is gone by now.
    // All three hooks are dropped before the base TearDown runs.
    PubData::selPoint1Hook = nullptr;
    ServiceTest::TearDown();
  }

  // A roster hero holding the given skill strings, its skill list rebuilt from them.
  static RolePtr AddHero(const std::string& mrNO, std::vector<std::string> skillstr = {}) {
    auto hero = std::make_shared<MeRoleEntity>();
    hero->mrNO = mrNO;
    hero->mrName = "英雄" + mrNO.substr(6);
    hero->mrLevel = 1;
    hero->skillstr = std::move(skillstr);
    // This rebuild puts no eduPlayer mark in the catalogue, so a mark found later was set by the
    // call under test. The returned pointer is the one stored in the roster, and changes show
    // through both.
    PubData::InstRoleSkills(*hero);
    PubData::playerEntity->roles.push_back(hero);
    return hero;
  }

  // Gives the catalogue's own record, so a mark written through it stays there. The pointer is not
  // checked: ask only for a number and level that Catalogue() holds.
  static SkillEntity& Entry(const std::string& number, int level) { return *PubData::GetSkill(number, level); }

  std::vector<std::pair<SkillEntity, SkillEntity>> windows_;
};

// Writes each record in the form of a skill string, such as "SKILL001_3", so that the list can be
// compared directly with skillstr.
std::vector<std::string> Numbers(const MeRoleEntity& hero) {
  std::vector<std::string> numbers;
  for (const auto& skill : hero.skills) numbers.push_back(*skill.seNO + "_" + std::to_string(skill.seLevel));
  return numbers;
}

TEST_F(SkillTest, AwakeningNeedsTheThreeSkillsOfTheEntryWithTheKeySkillAtLevelFive) {
  struct Case {
    const char* name;
    const char* hero;
    std::vector<std::string> skills;
    std::vector<std::string> after;  // the skill strings afterwards
    const char* oldSkill;            // "" when nothing awakens
    const char* newSkill;
  };
  // The awakened skill goes to the end at level 1 and the key skill leaves its place: SKILL002_5,
  // SKILL001_1, SKILL029_1 becomes SKILL001_1, SKILL029_1, SKILL037_1. Each refusal breaks one
  // condition: the key skill's level, the number of skills, the third skill, the hero, the
  // catalogue record or the table entry.
  const std::vector<Case> cases = {
      {"warrior, key skill at 5", "Player001", {"SKILL001_3", "SKILL029_2", "SKILL002_5"},
       {"SKILL001_3", "SKILL029_2", "SKILL037_1"}, "SKILL002", "SKILL037"},
      {"key skill first in the order", "Player001", {"SKILL002_5", "SKILL001_1", "SKILL029_1"},
       {"SKILL001_1", "SKILL029_1", "SKILL037_1"}, "SKILL002", "SKILL037"},
      {"key skill at 4", "Player001", {"SKILL001_3", "SKILL029_2", "SKILL002_4"},
       {"SKILL001_3", "SKILL029_2", "SKILL002_4"}, "", ""},
      {"only two of the three", "Player001", {"SKILL001_5", "SKILL002_5"}, {"SKILL001_5", "SKILL002_5"}, "", ""},
      {"third skill from outside the entry", "Player001", {"SKILL001_5", "SKILL002_5", "SKILL003_5"},
       {"SKILL001_5", "SKILL002_5", "SKILL003_5"}, "", ""},
      {"another class's entry at level 5", "Player002", {"SKILL001_3", "SKILL029_2", "SKILL002_5"},
       {"SKILL001_3", "SKILL029_2", "SKILL002_5"}, "", ""},
      {"support awakens its bound skill", "Player004", {"SKILL042_5", "SKILL011_1", "SKILL012_1"},
       {"SKILL011_1", "SKILL012_1", "SKILL010_1"}, "SKILL042", "SKILL010"},
      {"awakened skill missing from the catalogue", "Player002", {"SKILL003_1", "SKILL030_1", "SKILL004_5"},
       {"SKILL003_1", "SKILL030_1", "SKILL004_5"}, "", ""},
      {"hero without an awakening", "Player009", {"SKILL001_3", "SKILL029_2", "SKILL002_5"},
       {"SKILL001_3", "SKILL029_2", "SKILL002_5"}, "", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The cases share one fixture, so heroes and recorded windows of the case before are dropped
    // first.
    PubData::playerEntity->roles.clear();
    windows_.clear();
    RolePtr hero = AddHero(c.hero, c.skills);
    PubData::IsSkillPower(*hero);
    EXPECT_EQ(*hero->skillstr, c.after);
    EXPECT_EQ(Numbers(*hero), c.after) << "the skill list follows the strings";
    if (std::string(c.oldSkill).empty()) {
      EXPECT_TRUE(windows_.empty());
      continue;
    }
    ASSERT_EQ(windows_.size(), 1u);
    EXPECT_EQ(windows_[0].first.seNO, c.oldSkill);
    // The hook receives the old skill at the level it had reached, and the new one at level 1.
    EXPECT_EQ(windows_[0].first.seLevel, 5);
    EXPECT_EQ(windows_[0].second.seNO, c.newSkill);
    EXPECT_EQ(windows_[0].second.seLevel, 1);
    EXPECT_EQ(Entry(c.newSkill, 1).eduPlayer, c.hero) << "the awakened skill is learnt like any other";
  }
}

TEST_F(SkillTest, AwakeningWaitsForTheTableAndTheTableIsFilledOnce) {
  // SetUp has already filled the table, so it is emptied to reach the state before that.
  PubData::skillPowerDic = {};
  RolePtr hero = AddHero("Player001", {"SKILL001_1", "SKILL029_1", "SKILL002_5"});
  PubData::IsSkillPower(*hero);
  EXPECT_EQ(hero->skillstr->back(), "SKILL002_5") << "no awakening before the table is built";

  // One entry is enough to make the table count as filled; the missing heroes are then not added.
  PubData::skillPowerDic.insert_or_assign("Player001", "SKILL001_SKILL002_SKILL029");
  PubData::InitSkillPower();
  EXPECT_EQ(PubData::skillPowerDic.size(), 1u) << "a filled table is left alone";
  PubData::skillPowerDic = {};
  PubData::InitSkillPower();
  ASSERT_EQ(PubData::skillPowerDic.size(), 6u);
  EXPECT_EQ(PubData::skillPowerDic.at("Player004"), "SKILL042_SKILL011_SKILL012");
}

TEST_F(SkillTest, LearningAppendsAtLevelOneAndMarksTheCatalogue) {
  RolePtr hero = AddHero("Player001", {"SKILL001_4"});
  // A copy with the same number: the roster hero is the one that learns.
  MeRoleEntity shown = *hero;
  // The level 3 record is passed on purpose: only its number counts, so the hero learns SKILL002_1
  // and the mark goes on the level 1 record.
  PubData::AddRoleSkill(shown, Entry("SKILL002", 3));
  EXPECT_EQ(*hero->skillstr, (std::vector<std::string>{"SKILL001_4", "SKILL002_1"}));
  EXPECT_EQ(Numbers(*hero), (std::vector<std::string>{"SKILL001_4", "SKILL002_1"}));
  EXPECT_EQ(Entry("SKILL002", 1).eduPlayer, "Player001");
  EXPECT_FALSE(Entry("SKILL002", 3).eduPlayer.has_value());
  EXPECT_EQ(shown.skillstr->size(), 1u) << "the copy passed in is not the one changed";

  // No level-1 entry: the string only; a rebuild then skips it.
  SkillEntity unknown = CatalogueSkill("SKILL099", 1);
  // The strings can therefore hold more skills than the list: three strings here, but two records.
  PubData::AddRoleSkill(*hero, unknown);
  EXPECT_EQ(hero->skillstr->back(), "SKILL099_1");
  EXPECT_EQ(hero->skills.size(), 2u);
}

TEST_F(SkillTest, ForgettingRemovesTheLastSkillOfTheNumberAndClearsTheMark) {
  RolePtr hero = AddHero("Player001", {"SKILL001_2", "SKILL002_1", "SKILL001_4"});
  SkillEntity& entry = Entry("SKILL001", 1);
  entry.eduPlayer = "Player001";
  // The match goes by number and not by level: the level 1 record is passed, yet of SKILL001_2 and
  // SKILL001_4 the later one, level 4, is removed.
  PubData::RemoveRoleSkill(*hero, entry);
  EXPECT_EQ(*hero->skillstr, (std::vector<std::string>{"SKILL001_2", "SKILL002_1"}));
  EXPECT_EQ(Numbers(*hero), (std::vector<std::string>{"SKILL001_2", "SKILL002_1"}));
  // Forgetting leaves an empty string and not a missing value, unlike a record that was never
  // marked.
  EXPECT_EQ(entry.eduPlayer, "");

  // Not held: only the passed skill's mark changes.
  SkillEntity& other = Entry("SKILL029", 1);
  other.eduPlayer = "Player003";
  // The mark names another hero, and it is cleared all the same.
  PubData::RemoveRoleSkill(*hero, other);
  EXPECT_EQ(hero->skillstr->size(), 2u);
  EXPECT_EQ(other.eduPlayer, "");
}

TEST_F(SkillTest, BoundSkillsCannotBeForgotten) {
  struct Case {
    const char* hero;
    const char* skill;
    bool mayForget;
  };
  // The binding belongs to the pair of hero and skill: SKILL042 is bound for Player004 but free
  // for Player001, and SKILL037 is bound for Player001 but free for Player009.
  for (const Case c : {Case{"Player004", "SKILL042", false}, Case{"Player004", "SKILL010", false},
                       Case{"Player004", "SKILL011", true}, Case{"Player001", "SKILL002", true},
                       Case{"Player001", "SKILL037", false}, Case{"Player001", "SKILL042", true},
                       Case{"Player006", "SKILL041", false}, Case{"Player009", "SKILL037", true}}) {
    SCOPED_TRACE(std::string(c.hero) + " " + c.skill);
    MeRoleEntity hero;
    hero.mrNO = c.hero;
    // True means the skill may be forgotten. The hero here holds no skills, so the answer rests on
    // the two numbers alone.
    EXPECT_EQ(PubData::DelSkillByRole(hero, CatalogueSkill(c.skill, 1)), c.mayForget);
  }
}

TEST_F(SkillTest, LookupsOverHeroesAndStrings) {
  AddHero("Player001", {"SKILL001_1"});
  AddHero("Player002", {"SKILL003_2"});
  RolePtr third = AddHero("Player003", {"SKILL006_1"});
  // The answer is the holder's name, not the number. AddHero left no mark in the catalogue, so the
  // holder is found through the roster.
  EXPECT_EQ(PubData::CheckSkillEdu(Entry("SKILL006", 1)), third->mrName);
  EXPECT_EQ(PubData::CheckSkillEdu(Entry("SKILL029", 1)), "");

  EXPECT_TRUE(PubData::IsExtSkill(*third, "SKILL006"));
  // A mere beginning of SKILL006 must not match; the whole number is compared.
  EXPECT_FALSE(PubData::IsExtSkill(*third, "SKILL00"));

  // Pool: the catalogue's own level-1 entries, in list order, unknown numbers skipped.
  const auto pool = PubData::GetSkillsByStrs({"SKILL029", "SKILL099", "SKILL001"});
  ASSERT_EQ(pool.size(), 2u);
  EXPECT_EQ(pool[0], &Entry("SKILL029", 1));
  EXPECT_EQ(pool[1], &Entry("SKILL001", 1));
  // SKILL037 has only level 1 here, and a level that does not exist gives null.
  EXPECT_EQ(PubData::GetSkill("SKILL037", 2), nullptr);

  // The battle's level-up rewrites the first string of the number only.
  MeRoleEntity hero;
  hero.skillstr = std::vector<std::string>{"SKILL002_1", "SKILL001_1", "SKILL001_3"};
  // The new level comes from the passed skill: SKILL001_1 becomes SKILL001_2, while the later
  // SKILL001_3 stays.
  PubData::UpdateRoleSkillStrLevel(hero, CatalogueSkill("SKILL001", 2));
  EXPECT_EQ(*hero.skillstr, (std::vector<std::string>{"SKILL002_1", "SKILL001_2", "SKILL001_3"}));

  std::vector<SkillPro> bonuses(3);
  bonuses[0].skillNo = "SKILL001";
  bonuses[1].skillNo = "SKILL002";
  bonuses[2].skillNo = "SKILL001";
  // Tells the third bonus from the first, which has the same number, so the check below can see
  // which of them was removed.
  bonuses[2].type = 1;
  PubData::RemoveSkillPro(bonuses, CatalogueSkill("SKILL001", 1));
  ASSERT_EQ(bonuses.size(), 2u);
  EXPECT_EQ(bonuses[0].skillNo, "SKILL001");
  EXPECT_EQ(bonuses[0].type, 0) << "the last bonus of the number goes";
}

TEST_F(SkillTest, RebuildingFromStringsSkipsBadStringsAndUnlocksOnce) {
  PubData::playerEntity->actiWSkills = {"SKILL001"};
  MeRoleEntity hero;
  hero.mrNO = "Player003";
  // Three of the six strings are dropped: one has no level, one has a level that is not a number,
  // and SKILL002_9 asks for a level above the catalogue's 5.
  hero.skillstr = std::vector<std::string>{"SKILL001_2", "SKILL006_1", "SKILL006", "SKILL002_x",
                                           "SKILL002_9", "SKILL042_3"};
  // A record with no string behind it. It must disappear, because the rebuild replaces the list
  // and does not add to it.
  hero.skills.push_back(CatalogueSkill("SKILL777", 1));
  PubData::InitRolesSkills(hero);
  EXPECT_EQ(Numbers(hero), (std::vector<std::string>{"SKILL001_2", "SKILL006_1", "SKILL042_3"}));
  EXPECT_EQ(Entry("SKILL001", 2).eduPlayer, "Player003");
  // SKILL001 was unlocked before the call and is not entered a second time.
  EXPECT_EQ(PubData::playerEntity->actiWSkills, (std::vector<std::string>{"SKILL001"}));
  // Type 1 skills go to actiWSkills, while type 2 (SKILL006) and type 3 (SKILL042) go to
  // actiFSkills.
  EXPECT_EQ(PubData::playerEntity->actiFSkills, (std::vector<std::string>{"SKILL006", "SKILL042"}));

  // The plain rebuild marks and unlocks nothing.
  PubData::playerEntity->actiFSkills.clear();
  MeRoleEntity recruit;
  recruit.mrNO = "Player002";
  recruit.skillstr = std::vector<std::string>{"SKILL003_2"};
  PubData::InstRoleSkills(recruit);
  EXPECT_EQ(Numbers(recruit), (std::vector<std::string>{"SKILL003_2"}));
  EXPECT_FALSE(Entry("SKILL003", 2).eduPlayer.has_value());
  EXPECT_TRUE(PubData::playerEntity->actiWSkills.size() == 1 && PubData::playerEntity->actiFSkills.empty());
}

// Swaps save; a real save file in a fresh data folder counts the writes.
class SkillSwapTest : public SkillTest {
 protected:
  void SetUp() override {
    SkillTest::SetUp();
    // mkdtemp writes the real name over the X characters, so folder_ has to be a writable array
    // and is usable as a path only after this call.
    ASSERT_NE(::mkdtemp(folder_), nullptr);
    platform::DataFolder::Set(folder_);
    platform::Settings settings;
    settings.cipherKey = "K3Y9ABCDEF012345";
    Content::ApplySettings(settings);
    PubData::area = "001";
    ASSERT_TRUE(FileUtils::GetInstance().CreatePlayer().done());
    // Set again after CreatePlayer, so that the tests work on this catalogue whatever that call
    // left in the list.
    PubData::skList = Catalogue();
    engine::GameObject::Create("PubData")->AddComponent<PubData>();
    // Taken last, so that writes made while the player was created are not counted as swaps.
    saves_ = FileUtils::GetInstance().writeCount();
  }
  void TearDown() override {
    SkillTest::TearDown();
    platform::DataFolder::Reset();
    Content::ClearSettings();
    // Runs after the data folder setting has been reset, so the setting no longer points here when
    // the folder goes.
    fs::remove_all(folder_);
  }
  std::int64_t Saves() const { return FileUtils::GetInstance().writeCount() - saves_; }

  char folder_[32] = "/tmp/skill-test.XXXXXX";
  std::int64_t saves_ = 0;
};

TEST_F(SkillSwapTest, SwapSkillSwapsSkillsAndStringsOfTheSelectedHeroAndSaves) {
  struct Case {
    int a, b;
    std::vector<std::string> after;
    std::int64_t saves;
  };
  // With three skills, index 3 is the first one outside. Such an index and a negative one change
  // nothing and write no save.
  const std::vector<Case> cases = {
      {0, 2, {"SKILL029_3", "SKILL002_2", "SKILL001_1"}, 1},
      {2, 1, {"SKILL001_1", "SKILL029_3", "SKILL002_2"}, 1},
      {0, 3, {"SKILL001_1", "SKILL002_2", "SKILL029_3"}, 0},
      {-1, 0, {"SKILL001_1", "SKILL002_2", "SKILL029_3"}, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.a) + " <-> " + std::to_string(c.b));
    PubData::playerEntity->roles.clear();
    // SwapSkill is given no hero and works on currSelMREntity. A new hero for each case keeps one
    // swap from building on another.
    PubData::currSelMREntity = AddHero("Player001", {"SKILL001_1", "SKILL002_2", "SKILL029_3"});
    const auto before = Saves();
    PubData::SwapSkill(c.a, c.b);
    EXPECT_EQ(*PubData::currSelMREntity->skillstr, c.after);
    EXPECT_EQ(Numbers(*PubData::currSelMREntity), c.after);
    EXPECT_EQ(Saves() - before, c.saves);
  }
}

TEST_F(SkillSwapTest, SwapReordersTheRosterRenumbersAndRechecksTheBond) {
  int redraws = 0;
  PubData::selPoint1Hook = [&] { ++redraws; };
  struct Case {
    const char* name;
    int a, b;
    std::vector<std::string> order;
    const char* bond;  // of the first four afterwards
  };
  // The bond depends on who stands in the first four places. Swapping 0 and 3 leaves the same four
  // there and gives no bond; swapping 0 and 4 brings in Player005 for Player006, and the four then
  // make Fetter01.
  const std::vector<Case> cases = {
      {"fourth hero becomes the first", 0, 3, {"Player001", "Player002", "Player003", "Player006", "Player005"}, ""},
      {"fifth hero joins the team", 0, 4, {"Player005", "Player002", "Player003", "Player001", "Player006"},
       "Fetter01"},
      {"outside the roster", 0, 5, {"Player006", "Player002", "Player003", "Player001", "Player005"}, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    PubData::playerEntity->roles.clear();
    for (const char* no : {"Player006", "Player002", "Player003", "Player001", "Player005"}) AddHero(no);
    // Stale bond values: a check clears them.
    for (auto& hero : PubData::playerEntity->roles) hero->fetterNo = "Fetter02";
    redraws = 0;
    const auto before = Saves();
    PubData::Swap(c.a, c.b);
    const auto& roles = PubData::playerEntity->roles;
    for (std::size_t i = 0; i < roles.size(); ++i) EXPECT_EQ(roles[i]->mrNO, c.order[i]) << "position " << i;
    // With five heroes, index 5 is outside. The old bond value must survive, which shows that the
    // call stopped before the check.
    if (c.b >= static_cast<int>(roles.size())) {
      EXPECT_EQ(Saves() - before, 0);
      EXPECT_EQ(redraws, 0);
      EXPECT_EQ(roles[0]->fetterNo, "Fetter02") << "nothing was checked";
      continue;
    }
    // point follows the hero's new index for both heroes that moved.
    EXPECT_EQ(roles[c.a]->point, c.a);
    EXPECT_EQ(roles[c.b]->point, c.b);
    for (std::size_t i = 0; i < 4; ++i) EXPECT_EQ(roles[i]->fetterNo, c.bond) << "position " << i;
    // The fifth hero is outside the team, yet the check clears its old bond value as well.
    EXPECT_EQ(roles[4]->fetterNo, "");
    EXPECT_EQ(redraws, 1);
    EXPECT_EQ(Saves() - before, 1);
  }
}

TEST_F(SkillTest, EffectTextOfOneLevel) {
  PubData::stateNameByAttrHook = [](const std::string& code) { return code == "XY" ? std::string("灼烧") : ""; };
  // The colour tag opened here is closed at the start of each case's text, after the target's
  // name.
  const std::string head = "技能(疾风)说明:\r\n对<color=red>";
  struct Case {
    const char* name;
    int type, rang;
    float wHit, fHit;
    const char* status;
    std::string text;  // after the head
  };
  // The share is the factor times 100: seWHit 1.5 gives 150% for type 1, and seFHit 0.35 gives 35%
  // for types 2 and 3. Seven digits are kept, so 123456.78 turns into exponent form. Range 7
  // leaves the target empty, and type 4 ends after the target.
  const std::vector<Case> cases = {
      {"physical, one enemy", 1, 1, 1.5f, 0, "",
       "敌方单人</color>造成自身 <color=red>150%</color> 的物理伤害"},
      {"magic on all with a status", 2, 2, 0, 0.35f, "XY",
       "敌方全体</color>造成自身 <color=red>35%</color> 的法术伤害 , 附带 <color=red>灼烧</color> 效果 , 持续 3 秒"},
      {"front row", 1, 3, 2.25f, 0, "", "敌方前排</color>造成自身 <color=red>225%</color> 的物理伤害"},
      {"back row", 2, 4, 0, 1.2f, "", "敌方后排</color>造成自身 <color=red>120%</color> 的法术伤害"},
      {"unknown range", 1, 7, 1, 0, "", "</color>造成自身 <color=red>100%</color> 的物理伤害"},
      {"support on all never adds the status part", 3, 2, 0, 0.5f, "XY",
       "我方全体</color>施加自身法术 <color=red>50%</color> 的 <color=red>灼烧</color> 效果 , 持续 <color=red>3</color> 秒"},
      {"support on one", 3, 1, 0, 0.5f, "", "我方单体</color>施加自身法术 <color=red>50%</color> 的 <color=red></color> "
                                            "效果 , 持续 <color=red>3</color> 秒"},
      {"other kind", 4, 1, 1, 1, "", "敌方单人</color>"},
      {"a share in the general number format", 1, 1, 123456.78f, 0, "",
       "敌方单人</color>造成自身 <color=red>1.234568E+07%</color> 的物理伤害"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    SkillEntity se;
    se.seName = "疾风";
    se.seType = c.type;
    se.seRang = c.rang;
    se.seWHit = c.wHit;
    se.seFHit = c.fHit;
    se.seFAttr = c.status;
    se.seAttrTime = 3;
    EXPECT_EQ(PubData::ShowOneSkillTxt(se), head + c.text);
  }
}

TEST_F(SkillTest, SkillSheetAddsTheNextLevelWhenTheCatalogueHasOne) {
  auto hero = std::make_shared<MeRoleEntity>();
  // The sheet's rebirth line reads its first number from the selected hero and its second from the
  // skill, here 2 / 3.
  hero->mrPowerLevel = 2;
  PubData::currSelMREntity = hero;
  // A copy, so the values set below do not reach the catalogue. Its seExp is 100 times the level,
  // which gives the 400 in "37 / 400".
  SkillEntity learnt = Entry("SKILL001", 4);
  learnt.seCurrExp = 37;
  learnt.upRolePowerLevel = 3;
  const std::string sheet4 = "技能001\r\n类型:等级: 4\r\n熟练度:37 / 400\r\n重生次数:2 / 3\r\n\r\n" +
                             PubData::ShowOneSkillTxt(learnt) + "\r\n";
  EXPECT_EQ(PubData::ShowSkillTxt(&learnt), sheet4 + "\r\n下一级:\r\n" + PubData::ShowOneSkillTxt(Entry("SKILL001", 5)));

  // Level 5 is the last one in the catalogue, so there is no next level to show.
  const SkillEntity& top = Entry("SKILL001", 5);
  EXPECT_EQ(PubData::ShowSkillTxt(&top).find("下一级:"), std::string::npos);
  EXPECT_EQ(PubData::ShowSkillTxt(nullptr), "");
}

}  // namespace
}  // namespace state
