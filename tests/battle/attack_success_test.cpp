// The result panel opened on a set-up battle end (the last wave's enemies, the tallies, won or
// lost): the reward bands and formulas by mode, the tier and ladder bonuses, the experience split,
// the cap refusal, which enemy decides the drops and which drops are rolled, the map unlock, the
// lottery count, the save, the rows and their sorting, and the auto continue.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "battle/attack_success.h"
#include "battle/pk_attack_success.h"
#include "battle_fixture.h"
#include "engine/testing/testing.h"
#include "shell/rest_panel.h"
#include "state/file_utils.h"
#include "state/pub_drop.h"
#include "state/red_point_manager.h"

namespace battle {
namespace {

using engine::GameObject;
using state::PubData;
using testing::MakeHero;

// The cases below tell the enemies apart by level, by type (8 for an elite, 9 for a boss, the
// default 1 for an ordinary one) and by number.
state::EnemyData Enemy(int level, int type = 1, const std::string& no = "Enemy001") {
  state::EnemyData e;
  e.mrLevel = level;
  e.type = type;
  e.mrNO = no;
  return e;
}

state::SuccessEntity Tally(const std::string& name, float attack, float hit, float rehp = 0) {
  state::SuccessEntity t;
  t.mrName = name;
  t.attack = attack;
  t.hit = hit;
  t.rehp = rehp;
  return t;
}

// Records every drop roll's table and answers "nothing".
class DropTables {
 public:
  // The hook is static and its lambda holds this object's address, so the recorder must be alive
  // while the panel opens and must let go of the hook when it goes. The answer 1 is the outcome
  // without a drop, so the tests see the weights and no item is added.
  DropTables() {
    state::DropDraws::scriptedWeight = [this](const state::Utils::WeightList& w) {
      tables.push_back(w);
      return 1;
    };
  }
  ~DropTables() { state::DropDraws::scriptedWeight = nullptr; }
  // A copy would record nothing, as the hook points at the first object, and its destructor would
  // unhook that one early.
  DropTables(const DropTables&) = delete;
  DropTables& operator=(const DropTables&) = delete;
  // The drop weights (outcome 2) of the rolls, in order.
  std::vector<int> drops() const {
    std::vector<int> out;
    // A roll's table ends with the drop outcome, so the last pair's weight is the one wanted.
    for (const auto& t : tables) out.push_back(t.back().second);
    return out;
  }
  std::vector<state::Utils::WeightList> tables;
};

class ResultTest : public testing::BattleScene {
 protected:
  void SetUp() override {
    BattleScene::SetUp();
    // Must follow the base set-up, which resets the state. MakeHero takes this callback out and
    // puts back what it found, so it is still null once the heroes are made.
    state::DataManager::GetInstance().showUpLevelWin = nullptr;
  }
  void TearDown() override {
    BattleScene::TearDown();
  }

  // Four heroes of `level` (or the levels given), a map battle of map 1 set up, nothing fought yet.
  void Scene(std::vector<int> levels) {
    std::vector<state::RolePtr> heroes;
    const char* numbers[] = {"Player001", "Player002", "Player003", "Player004", "Player005"};
    // The names run out at five, so pass five levels at most. The first hero mostly carries the
    // team's level, with level 1 heroes filling up the rest.
    for (std::size_t i = 0; i < levels.size(); ++i) heroes.push_back(MakeHero(numbers[i], levels[i]));
    BuildScene(heroes);
    // A save file to write to.
    ASSERT_TRUE(state::FileUtils::GetInstance().InitDir().done());
    ASSERT_TRUE(state::FileUtils::GetInstance().InitJsonFiles().done());
    GameObject::Create("RedPointManager")->AddComponent<state::RedPointManager>();
    // One frame, so that the red point manager has started before a result looks up its dots.
    engine::Engine::Get().Step();
    // Writes map battle values: mode 1, map 1 and a top enemy level of 3. A test that needs
    // another mode, map or level must set it after Scene, or it is overwritten here.
    WriteSetUp(testing::MapSetUp{});
    PubData::InitCurrPlayerData();
    // Starts with an empty tally, so a result has no rows unless the test inserts some.
    PubData::restAttack.emplace();
  }
  // The battle ends: the result panel opens as the battle panel opens it.
  void Open(bool won, std::vector<state::EnemyData> lastWave) {
    // The panel reads the wave and the outcome while it opens, so both are written before it is
    // switched on.
    PubData::currAttackEnemyDatas = std::move(lastWave);
    PubData::currPlayerSuccess = won;
    // Switching off first makes the next line a real opening, which lets a test call Open twice in
    // a row.
    PubData::pd->successPanel->SetActive(false);
    PubData::pd->successPanel->SetActive(true);
  }
  AttackSuccess& result() { return *PubData::pd->successPanel->GetComponent<AttackSuccess>(); }
  static std::string Shown(const char* label) {
    // A missing label reads as "?", which matches no expected number, so the comparison fails
    // instead of the lookup crashing.
    return engine::testing::ReadText(std::string("MainCanvas/Content/SuccessPanel/Rewards/") + label).value_or("?");
  }
  static std::int64_t Saves() { return state::FileUtils::GetInstance().writeCount(); }
  static state::PlayerEntity& Player() { return *PubData::playerEntity; }
};

// The bands change at rebirth levels 50, 70 and 90, and the cases sit on both sides of those
// steps. The last row shows that rebirths count: a level 10 hero with one rebirth gets the band of
// level 90. The upper end of a range is exclusive.
TEST_F(ResultTest, TheRewardFactorIsDrawnFromTheBandOfTheTeamsRebirthLevel) {
  struct Case {
    int level, rebirths;
    std::pair<int, int> range;
  } cases[] = {{49, 0, {15, 45}}, {50, 0, {10, 35}}, {69, 0, {10, 35}}, {70, 0, {5, 25}},
               {89, 0, {5, 25}},  {90, 0, {5, 15}},  {10, 1, {5, 15}}};
  for (const Case& c : cases) {
    SCOPED_TRACE("level " + std::to_string(c.level) + " rebirths " + std::to_string(c.rebirths));
    // The loop runs inside one test, so the fixture is rebuilt by hand; otherwise gold, maps and
    // counters from the case before would leak into this one.
    TearDown();
    SetUp();
    Scene({c.level, 1, 1, 1});
    Player().roles[0]->mrPowerLevel = c.rebirths;
    for (bool won : {true, false}) {
      // With no queued values the draw answers the lower end and still records the range asked
      // for, which is all this test needs.
      testing::ScriptedRolls draws;
      Open(won, {Enemy(c.level)});
      ASSERT_EQ(draws.ranges.size(), 1u) << "drawn on every opening";
      EXPECT_EQ(draws.ranges[0], c.range);
    }
  }
}

// L is the enemy's level, r the team's, c the drawn factor. Second row, gold: 20/20 x 20 x 30 =
// 600, 10/20 x 10 x 30 = 150, 30/20 x 30 x 30 = 1350, together 2100. The third row pins the
// rounding: 10/26 x 10 x 15 = 57.69 is cut to 57 per enemy before adding, giving 114, and the
// experience 576.92 is cut to 576, times 0.8 is 460.8, cut to 460, twice 920.
TEST_F(ResultTest, AMapVictoryPaysByEachEnemysLevelAgainstTheTeams) {
  struct Case {
    const char* name;
    std::vector<int> team;
    std::vector<state::EnemyData> wave;
    int factor;
    std::int64_t glod, exp;
  } cases[] = {
      // G = L / r x L x c, E = f x (L / r x L x k): k 150 with four heroes, 200 with fewer.
      {"one enemy at the team's level", {10, 1, 1, 1}, {Enemy(10)}, 20, 200, 1500},
      {"three enemies, fewer than four heroes", {20, 1, 1}, {Enemy(20), Enemy(10), Enemy(30)}, 30, 2100, 14000},
      // The heroes 16 levels above: four fifths of the experience.
      {"a team far above", {26, 1, 1, 1}, {Enemy(10), Enemy(10)}, 15, 114, 920},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TearDown();
    SetUp();
    Scene(c.team);
    // The factor has to lie inside the band of the team's level, here 15 up to but not including
    // 45, or the scripted draw reports a failure.
    testing::ScriptedRolls draws({c.factor});
    Open(true, c.wave);
    EXPECT_EQ(Shown("glodTxt"), std::to_string(c.glod));
    EXPECT_EQ(Shown("expTxt"), std::to_string(c.exp));
    EXPECT_EQ(Shown("gemTxt"), "0");
    EXPECT_EQ(Player().glod, c.glod);
    EXPECT_TRUE(PubData::pd->successPanel->FindChild("succImg")->activeSelf());
    EXPECT_FALSE(PubData::pd->successPanel->FindChild("faImg")->activeSelf());
  }
}

// The base at level 20 with factor 20 is 400 gold and 3000 experience; tier 3 triples it to 1200
// and 9000. A ladder bonus b multiplies by 1 + b: 400 x 1.5 = 600 and 3000 x 2 = 6000. The last
// row shows the same on a limit: its 64000 experience is 32000 x 2, and 32000 is also the defence
// row's 96000 without its tier.
TEST_F(ResultTest, TheTierAndTheLadderBonusesMultiplyEveryMode) {
  struct Case {
    const char* name;
    int mode, limitLev, tier;
    float skyGlod, skyGem, skyExp;
    std::int64_t glod, gem, exp;
  } cases[] = {
      // Team rebirth level 20.
      {"map, tier 1", 1, 0, 1, 0, 0, 0, 400, 0, 3000},
      {"map, tier 3", 1, 0, 3, 0, 0, 0, 1200, 0, 9000},
      {"physical limit, difficulty 0", 2, 0, 1, 0, 0, 0, 0, 2000, 0},
      {"physical limit, difficulty 3, tier 3", 2, 3, 3, 0, 0, 0, 0, 24000, 0},
      {"magic limit, difficulty 2", 3, 2, 1, 0, 0, 0, 32000, 0, 0},
      {"defence limit, difficulty 1, tier 3", 4, 1, 3, 0, 0, 0, 0, 0, 96000},
      {"boss limit, difficulty 3, tier 2", 5, 3, 2, 0, 0, 0, 96000, 16000, 160000},
      {"limit difficulty 4 gives nothing", 5, 4, 1, 0, 0, 0, 0, 0, 0},
      {"ladder, tier 3", 6, 0, 3, 0, 0, 0, 1200, 0, 9000},
      {"ladder bonuses", 6, 0, 1, 0.5f, 0.25f, 1, 600, 0, 6000},
      {"ladder bonuses on a limit", 5, 1, 1, 0.5f, 0.25f, 1, 12000, 2500, 64000},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TearDown();
    SetUp();
    Scene({20, 1, 1, 1});
    PubData::attackType = c.mode;
    PubData::limitLev = c.limitLev;
    PubData::enemysLevel = c.tier;
    PubData::currMaxEnemyLevel = 999;  // no map unlock and its gems
    Player().skyGlod = c.skyGlod;
    Player().skyGem = c.skyGem;
    Player().skyExp = c.skyExp;
    // Read before opening, since a won ladder floor moves it.
    const std::int32_t floorBefore = Player().skyEntity.lev;
    testing::ScriptedRolls draws({20});
    Open(true, {Enemy(20)});
    EXPECT_EQ(Shown("glodTxt"), std::to_string(c.glod));
    EXPECT_EQ(Shown("gemTxt"), std::to_string(c.gem));
    EXPECT_EQ(Shown("expTxt"), std::to_string(c.exp));
    EXPECT_EQ(Player().glod, c.glod);
    EXPECT_EQ(Player().gem, c.gem);
    const int ladder = c.mode == 6 ? 1 : 0;
    EXPECT_EQ(Player().meMaxSkyLevel, ladder);
    // A won floor makes the record of the next one; other modes leave the floor alone.
    EXPECT_EQ(Player().skyEntity.lev, c.mode == 6 ? 1 : floorBefore);
  }
}

// The order matters: the floor's "exp_5%" first becomes part of the player's ladder bonus, and
// then the bonus multiplies this same victory. Claimed afterwards, the reward would leave the
// experience shown at 3000.
TEST_F(ResultTest, AWonFloorClaimsItsRewardBeforeTheBonusesMultiply) {
  Scene({20, 1, 1, 1});
  PubData::attackType = 6;
  PubData::currMaxEnemyLevel = 999;
  Player().meMaxSkyLevel = 10;
  Player().skyEntity.lev = 10;
  Player().skyEntity.res = "exp_5%";
  testing::ScriptedRolls draws({20});
  Open(true, {Enemy(20)});
  EXPECT_FLOAT_EQ(Player().skyExp, 0.05f);
  // 3000 at level 20, times 1.05 in single precision (1.0499999...), truncated.
  EXPECT_EQ(Shown("expTxt"), "3149");
  EXPECT_EQ(Player().meMaxSkyLevel, 11);
  EXPECT_EQ(Player().skyEntity.lev, 11);
}

// 101 over four heroes is 25 each, and the odd point is dropped. The pet takes 25 / 5 = 5 out of
// its wearer's share, not on top of it, so hero 2 keeps 20.
TEST_F(ResultTest, ExperienceIsSharedEquallyAndAWornPetTakesAFifth) {
  Scene({5, 5, 5, 5});
  auto pet = PubData::petsList.at(0)->clone();
  // The item is cloned as well as the pet, so that the experience lands on this copy and not on an
  // item shared with the catalogue.
  pet->equipItem = pet->equipItem->clone();
  Player().roles[1]->roleEquiping.petItem = pet;
  const std::int64_t petExp = pet->itemExp;
  AttackSuccess::ShareExp(101);
  for (int i : {0, 2, 3}) EXPECT_EQ(Player().roles[i]->mrExp, 25) << "hero " << i + 1;
  EXPECT_EQ(Player().roles[1]->mrExp, 20);
  EXPECT_EQ(pet->itemExp, petExp + 5);

  // Empties the battle team but leaves the player's heroes, so hero 1 can be checked to stay at
  // 25.
  PubData::currPlayerData.clear();
  AttackSuccess::ShareExp(101);
  EXPECT_EQ(Player().roles[0]->mrExp, 25) << "an empty battle team shares nothing";
}

// The gold of this boss limit is far more than the 100 still free. It is refused whole, not cut
// down to fit, so the balance stays exactly 100 under the cap, while the gems are paid separately.
TEST_F(ResultTest, GoldPastTheCapIsRefusedWhileTheGemsStillCome) {
  Scene({20, 1, 1, 1});
  Player().glod = PubData::maxGlod - 100;
  PubData::attackType = 5;
  PubData::limitLev = 3;
  testing::ScriptedRolls draws({20});
  Open(true, {Enemy(20)});
  // Gives the message window a frame to appear before its texts are read.
  engine::Engine::Get().Step();
  EXPECT_EQ(Player().glod, PubData::maxGlod - 100);
  EXPECT_EQ(Player().gem, 8000);
  const auto texts = engine::testing::Texts("MainCanvas/BGMain/Message(Clone)");
  EXPECT_NE(std::find(texts.begin(), texts.end(), "金币存量已超上限"), texts.end());
}

// d is the team's level less the drop level. The skill weight is 170 less the drop level for an
// elite and 220 less it for a boss. A roll that is not made leaves no entry, so the lists differ
// in length: 151, 6, 3 at level 19 is the usual elite list without the pet.
TEST_F(ResultTest, TheLastEliteOrBossDecidesWhichDropsAreRolled) {
  struct Case {
    const char* name;
    int teamLevel;
    std::vector<state::EnemyData> wave;
    // Drop weights of the rolls in order: skill, token, pet, equipment.
    std::vector<int> drops;
  } cases[] = {
      {"ordinary enemies only", 20, {Enemy(20), Enemy(20)}, {}},
      // The later elite (level 18) decides, so the earlier 19 does not count: d = 2.
      {"two elites, the later one counts", 20,
       {Enemy(19, 8, "Enemy019"), Enemy(12), Enemy(18, 8, "Enemy018")}, {170 - 18, 6, 6, 3}},
      {"a boss after an elite", 20, {Enemy(19, 8, "Enemy019"), Enemy(19, 9, "Enemy019")}, {220 - 19, 10, 10, 5}},
      // An ordinary enemy after the elite raises the drop level again: d = 20 - 20.
      {"an ordinary enemy above the elite", 20, {Enemy(12, 8, "Enemy012"), Enemy(20)}, {170 - 20, 6, 6, 3}},
      {"d from 6 to 10: strength 1", 20, {Enemy(12, 8, "Enemy012")}, {170 - 12, 3, 3}},
      {"d above 10: the skill only", 40, {Enemy(25, 9, "Enemy025")}, {220 - 25}},
      {"below level 20: no pet", 19, {Enemy(19, 8, "Enemy019")}, {170 - 19, 6, 3}},
      {"from level 80 the token", 85, {Enemy(80, 9, "Enemy080"), Enemy(82)}, {220 - 82, 8, 10, 10, 5}},
      {"level 80, d from 6 to 10", 90, {Enemy(82, 8, "Enemy082")}, {170 - 82, 2, 3, 3}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TearDown();
    SetUp();
    Scene({c.teamLevel, 1, 1, 1});
    PubData::currMapID = 5;
    // The map's top level equals the team's, which is enough to unlock map 6, even in the row
    // where nothing is rolled.
    PubData::currMaxEnemyLevel = c.teamLevel;
    // The same rank in all rows, so the differences come from the enemies' own types and levels.
    PubData::boEnemyType = 1;
    // Has to exist before Open, because the rolls happen during the opening.
    DropTables rolls;
    Open(true, c.wave);
    EXPECT_EQ(rolls.drops(), c.drops);
    EXPECT_EQ(std::find(Player().maps.begin(), Player().maps.end(), 6) != Player().maps.end(), true)
        << "the unlock follows the map's level, not the drops";
  }
}

// A boss at the team's own level on a map of that level would both roll and unlock in a won map
// battle, so the missing drops can be put down to the defeat or the mode alone.
TEST_F(ResultTest, OnlyAWonMapBattleRollsDropsAndUnlocks) {
  struct Case {
    const char* name;
    bool won;
    int mode;
  } cases[] = {{"a defeat", false, 1}, {"a limit challenge", true, 2}, {"a ladder floor", true, 6}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TearDown();
    SetUp();
    Scene({20, 1, 1, 1});
    PubData::attackType = c.mode;
    PubData::currMaxEnemyLevel = 20;
    DropTables rolls;
    testing::ScriptedRolls draws({15});
    Open(c.won, {Enemy(20, 9, "Enemy020")});
    EXPECT_TRUE(rolls.tables.empty());
    // A new player starts with map 1, so the exact list shows that nothing was added.
    EXPECT_EQ(Player().maps, std::vector<std::int32_t>{1});
  }
}

TEST_F(ResultTest, ADefeatGrantsNothingButCountsAndSaves) {
  Scene({20, 20, 20, 20});
  // Taken after Scene, which prepares the save files itself; the test then looks at the
  // difference.
  const std::int64_t saves = Saves();
  const std::int64_t exp = Player().roles[0]->mrExp;
  PubData::attackCount = 4;
  Open(false, {Enemy(20)});
  EXPECT_EQ(Shown("glodTxt"), "0");
  EXPECT_EQ(Shown("gemTxt"), "0");
  EXPECT_EQ(Shown("expTxt"), "0");
  EXPECT_EQ(Player().glod, 0);
  EXPECT_EQ(Player().roles[0]->mrExp, exp);
  EXPECT_TRUE(PubData::pd->successPanel->FindChild("faImg")->activeSelf());
  EXPECT_FALSE(PubData::pd->successPanel->FindChild("succImg")->activeSelf());
  EXPECT_EQ(PubData::attackCount, 5);
  EXPECT_EQ(Saves(), saves + 1);
  // Despite its name this flag is set after a defeat too: it marks a result that is waiting, and a
  // restart clears it.
  EXPECT_TRUE(PubData::isAttackSuccess);
  EXPECT_FALSE(PubData::isAttacking);
}

// The counter goes from 18 to 19 without effect, then reaches 20, raises the flag and starts again
// at 0. The flag rises in both cases; the red dot also needs fewer draws used than allowed.
TEST_F(ResultTest, TheTwentiethBattleRaisesTheLotteryFlagAndTheDotOnlyWithDrawsLeft) {
  struct Case {
    int done, allowed, dot;
  } cases[] = {{0, 3, 1}, {3, 3, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE("draws used " + std::to_string(c.done) + " of " + std::to_string(c.allowed));
    TearDown();
    SetUp();
    Scene({20, 1, 1, 1});
    Player().count.rawDoneCount = c.done;
    Player().count.rawCount = c.allowed;
    PubData::attackCount = 18;
    Open(false, {Enemy(20)});
    EXPECT_EQ(PubData::RawCount, 0) << "the 19th battle";
    EXPECT_EQ(PubData::attackCount, 19);
    Open(false, {Enemy(20)});
    EXPECT_EQ(PubData::RawCount, 1);
    EXPECT_EQ(PubData::attackCount, 0);
    EXPECT_EQ(state::RedPointManager::pd->dotTree->FindNode("Main.Cores.Actis.Raws")->pointNum, c.dot);
  }
}

// The tallies keep the order of insertion, which decides ties. Two fighters share the top attack
// of 500, so the mark goes to whichever stands first, and it can move when a sort changes the
// order.
TEST_F(ResultTest, TheRowsMarkTheBestDamageDealerAndSortStably) {
  Scene({20, 1, 1, 1});
  auto& t = *PubData::restAttack;
  t.insert_or_assign("Player0011", Tally("(我方)战士", 300, 50));
  t.insert_or_assign("Player0022", Tally("(我方)射手", 500, 10, 40));
  t.insert_or_assign("Enemy0011", Tally("螃蟹", 500, 900));
  t.insert_or_assign("Enemy0022", Tally("老鼠", 20, 900));
  // Brings the tally to ten entries, so the last two find no row. Their 2.5 hit is shown as 3,
  // which pins rounding the half up.
  for (int i = 3; i <= 8; ++i) t.insert_or_assign("Enemy00" + std::to_string(i), Tally("E" + std::to_string(i), 1, 2.5f));
  Open(false, {Enemy(20)});
  engine::Engine::Get().Step();
  const auto rows = [] {
    std::vector<std::string> out;
    for (GameObject* row : PubData::pd->successPanel->FindChild("content")->children())
      if (!row->destroyPending()) {
        const auto* p = row->GetComponent<shell::RestPanel>();
        out.push_back(p->rname + " " + p->attack + " " + p->hit + " " + p->rehp + (p->isMvp ? " MVP" : ""));
      }
    return out;
  };
  std::vector<std::string> expected = {"(我方)战士 300 50 0", "(我方)射手 500 10 40 MVP", "螃蟹 500 900 0",
                                       "老鼠 20 900 0",       "E3 1 3 0",                "E4 1 3 0",
                                       "E5 1 3 0",            "E6 1 3 0"};
  EXPECT_EQ(rows(), expected) << "eight rows at most; ties go to the first";
  GameObject* content = PubData::pd->successPanel->FindChild("content");
  EXPECT_EQ(content->children()[0]->FindChild("nameTxt")->GetComponent<engine::ui::Text>()->color, (engine::Color{0, 0, 0, 1}));
  EXPECT_NE(content->children()[2]->FindChild("nameTxt")->GetComponent<engine::ui::Text>()->color, (engine::Color{0, 0, 0, 1}));
  EXPECT_TRUE(content->children()[1]->FindChild("mvpImg")->activeSelf());

  ASSERT_TRUE(engine::testing::Click("MainCanvas/Content/SuccessPanel/Header/SortHitBtn"));
  // The two 900s keep their order. The crab now comes before the archer with the same attack, so
  // the mark passes to it.
  expected = {"螃蟹 500 900 0 MVP", "老鼠 20 900 0", "(我方)战士 300 50 0", "(我方)射手 500 10 40",
              "E3 1 3 0",      "E4 1 3 0",      "E5 1 3 0",            "E6 1 3 0"};
  EXPECT_EQ(rows(), expected);
  ASSERT_TRUE(engine::testing::Click("MainCanvas/Content/SuccessPanel/Header/SortAttackBtn"));
  // Sorting works on the order left by the hit sort, not on the original one: that is why the crab
  // stays ahead of the archer at 500 each.
  expected = {"螃蟹 500 900 0 MVP", "(我方)射手 500 10 40", "(我方)战士 300 50 0", "老鼠 20 900 0",
              "E3 1 3 0",          "E4 1 3 0",             "E5 1 3 0",            "E6 1 3 0"};
  EXPECT_EQ(rows(), expected);
}

// The mark needs damage above zero, and 0.5 is enough. Hits taken do not count, and an empty key
// stands for nobody.
TEST_F(ResultTest, NoRowIsTheBestWhenNobodyDealtDamage) {
  Tallies t;
  t.insert_or_assign("a", Tally("a", 0, 5));
  t.insert_or_assign("b", Tally("b", 0, 7));
  EXPECT_EQ(MvpKey(t), "");
  t.insert_or_assign("c", Tally("c", 0.5f, 0));
  EXPECT_EQ(MvpKey(t), "c");
}

// The daily allowance applies to the limits and not to a map battle, which restarts at 0 of 0. A
// ladder floor does not restart even with counts to spare.
TEST_F(ResultTest, AutoBattleStartsTheSameBattleAgainAfterThreeSecondsWhileTheDayAllows) {
  struct Case {
    const char* name;
    int mode;
    bool autoOn;
    int done, allowed;
    bool restarts;
  } cases[] = {
      {"a map battle", 1, true, 0, 0, true},
      {"a map battle, auto off", 1, false, 0, 0, false},
      {"a limit with attempts left", 2, true, 2, 3, true},
      {"a limit with its allowance used", 3, true, 3, 3, false},
      {"a ladder floor", 6, true, 0, 9, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TearDown();
    SetUp();
    Scene({20, 20, 20, 20});
    PubData::attackType = c.mode;
    PubData::autoAttack = c.autoOn;
    // Modes 2 and 3 count separately; both counters get the same values so that a row works for
    // either mode.
    Player().count.wlimitDoneCount = Player().count.mlimitDoneCount = c.done;
    Player().count.wlimitCount = Player().count.mlimitCount = c.allowed;
    // No battle was launched here, so the flag for the battle panel being in view is set by hand.
    PubData::currIsAttackPanel = true;
    Open(false, {Enemy(20)});
    engine::testing::RunSeconds(2.9f);
    EXPECT_TRUE(PubData::pd->successPanel->activeSelf()) << "not before three seconds";
    engine::testing::RunSeconds(0.2f);
    EXPECT_EQ(!PubData::pd->successPanel->activeSelf(), c.restarts);
    EXPECT_EQ(panel->activeSelf(), c.restarts);
    EXPECT_EQ(PubData::isAttackSuccess, !c.restarts);
    const int counted = c.mode == 2 ? Player().count.wlimitDoneCount : Player().count.mlimitDoneCount;
    // A restarted limit uses up one more attempt. A map battle and a result that stays open leave
    // the count as it was.
    EXPECT_EQ(counted, c.done + (c.restarts && c.mode > 1 ? 1 : 0));
    // A waiting panel keeps checking: switching auto battle on later restarts a map battle.
    if (!c.restarts && c.mode == 1) {
      PubData::autoAttack = true;
      // One frame is enough, as the three seconds have already passed.
      engine::testing::RunFrames(1);
      EXPECT_FALSE(PubData::pd->successPanel->activeSelf());
    }
  }
}

}  // namespace
}  // namespace battle
