// The activities hub: its level gates, the limit difficulty, the four limit challenge launchers
// with the order of their refusals and their set-ups, and the ladder panel with its launcher.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "battle/acti_panel.h"
#include "battle/acti_screen.h"
#include "battle/sky_panel.h"
#include "battle_fixture.h"
#include "engine/testing/testing.h"
#include "state/data_manager.h"
#include "state/red_point_manager.h"
#include "state/windows/message.h"

namespace battle {
namespace {

using engine::GameObject;
using state::PubData;

// Adds the hub to the battle scene of the base fixture. SetUp alone does not build it: a test
// calls BuildHub with the level it needs, and core and pk stay null until then.
class Activities : public testing::BattleScene {
 protected:
  // Four heroes at `level` (the team level) and a fifth, outside the battle team, far above.
  void BuildHub(std::int32_t level) {
    std::vector<state::RolePtr> team;
    for (const char* no : {"Player001", "Player002", "Player003", "Player004"}) team.push_back(testing::MakeHero(no, level));
    // If the team level were taken from all heroes, this one at 90 would open every gate and the
    // refusals at level 19 would fail.
    team.push_back(testing::MakeHero("Player005", 90));
    BuildScene(team);
    core = GameObject::Create("CorePanel", content);
    core->sizeDelta = {720, 1060};
    pk = GameObject::Create("PkPanel", content);
    pk->sizeDelta = {720, 1060};
    // The arena starts closed and stands beside the hub, not inside it, because opening it hides
    // the hub.
    pk->SetActive(false);
    mainPanel->SetActive(false);
    GameObject::Create("RedPointManager")->AddComponent<state::RedPointManager>();
    BuildActiPanel(core, pk, panel);
    // The hub is made both the open panel and the one the battle manager treats as its main panel,
    // so leaving a battle comes back here and not to the hidden main panel.
    PubData::currOpenPanel = core;
    AttackManager::pd->mainPanel = core;
    state::CountManager& c = PubData::playerEntity->count;
    // Three attempts a day for each of the four challenges, which is where the "3 / 3" in the
    // count texts comes from.
    c.wlimitCount = c.mlimitCount = c.flimitCount = c.alimitCount = 3;
    engine::testing::RunFrames(1);
    // Puts one point on each of the three entries' red dots, so a test can tell an opening that
    // clears its dot from a refusal that keeps it. The red point manager has to exist by now.
    for (auto add : {&PubData::LimitAdd, &PubData::InfltAdd, &PubData::PKAdd}) add(1);
  }
  // The path must name a node of the dot tree, since the result is used without a check.
  static int Dot(const char* path) { return state::RedPointManager::pd->dotTree->FindNode(path)->pointNum; }
  // A message already waiting to be destroyed counts as gone, so the text of an earlier refusal is
  // not taken for a new one.
  static std::string Toast() {
    GameObject* toast = engine::testing::FindPath("BGMain/Message(Clone)");
    return toast && !toast->destroyPending() ? toast->GetComponent<state::Message>()->context : "";
  }
  // Runs a frame first, so that what the last click opened is part of the list.
  static std::vector<std::string> Texts() {
    engine::testing::RunFrames(1);
    return engine::testing::Texts("MainCanvas/BGMain");
  }
  // Finishes every window's fade by hand instead of waiting for it, then runs a frame so the
  // closing takes effect before the next case looks at the screen.
  static void CloseWindows() {
    for (const std::string& name : engine::testing::WindowsUnder("BGMain")) PubData::OnFadeComplete(name);
    engine::testing::RunFrames(1);
  }
  GameObject* limitPanel() { return core->FindChild("LimitPanel"); }
  GameObject* skyPanel() { return core->FindChild("SkyPanel"); }
  // Sets the three difficulty toggles without calling their listeners, so a test can also produce
  // states such as none or two switched on.
  void SetToggles(bool a, bool b, bool c) {
    LimitLev& lev = *limitPanel()->FindChild("LimitLev")->GetComponent<LimitLev>();
    lev.tog1->SetIsOnWithoutNotify(a);
    lev.tog2->SetIsOnWithoutNotify(b);
    lev.tog3->SetIsOnWithoutNotify(c);
  }

  GameObject* core = nullptr;
  GameObject* pk = nullptr;
};

TEST_F(Activities, EntriesOpenFromTeamLevelTwenty) {
  struct Case {
    const char* entry;
    const char* panel;
    const char* dot;
  };
  // The arena has to stay last: it hides the hub, and the other entries' buttons are on the hub.
  const Case entries[] = {{"limitBtn", "LimitPanel", "Main.Cores.Actis.Limit"},
                          {"skyBtn", "SkyPanel", "Main.Cores.Actis.Inflt"},
                          {"arenaBtn", "PkPanel", "Main.Cores.Actis.PK"}};
  for (const std::int32_t level : {19, 20}) {
    // The loop sets up and tears down a scene of its own for each level, in addition to what the
    // test framework does around the test. Both methods therefore have to stand being run
    // repeatedly.
    SetUp();
    BuildHub(level);
    for (const Case& c : entries) {
      SCOPED_TRACE(std::to_string(level) + " " + c.entry);
      // The arena panel is the hub's sibling, so it is not found among the hub's children like the
      // other two.
      GameObject* target = std::string(c.panel) == "PkPanel" ? pk : core->FindChild(c.panel);
      ASSERT_TRUE(engine::testing::Click(std::string("CorePanel/ActiPanel/") + c.entry));
      EXPECT_EQ(target->activeSelf(), level >= 20);
      // Entering clears the dot; a refused click leaves its one point in place.
      EXPECT_EQ(Dot(c.dot), level >= 20 ? 0 : 1);
      if (level < 20) {
        EXPECT_EQ(Toast(), "上阵英雄最高等级需要达到20级后才可以挑战!") << "the fifth hero does not count";
        EXPECT_EQ(engine::testing::FindPath("BGMain/Message(Clone)")->GetComponent<state::Message>()->c,
                  PubData::GetColorByLevel(6, 255));
        // Without this the next entry could read this entry's message as its own.
        CloseWindows();
      } else if (target == pk) {
        EXPECT_EQ(PubData::currOpenPanel.get(), pk) << "the arena takes the hub's place";
        EXPECT_FALSE(core->activeSelf());
      } else {
        EXPECT_EQ(PubData::currOpenPanel.get(), core) << "a sub-panel opens over the hub";
        // Closes the sub-panel again so that it does not lie over the hub when the next entry is
        // clicked.
        target->SetActive(false);
      }
    }
    TearDown();
  }
}

// The cases fix both which refusal wins and what happens to auto battle, which is on before every
// click. The first case has no attempts left and no difficulty chosen, and the message is about
// the attempts, so these are checked first.
TEST_F(Activities, LimitLaunchersRefuseInTheirOrder) {
  BuildHub(30);
  ASSERT_TRUE(engine::testing::Click("CorePanel/ActiPanel/limitBtn"));
  struct Case {
    const char* name;
    const char* button;
    // Runs after the loop has restored a state fit for launching, so it only has to set what makes
    // this launch fail.
    std::function<void()> arrange;
    const char* refusal;  // toast or notice text
    bool autoAfter;
  };
  // The flags are captured by value because the returned function runs later, when the parameters
  // of this call are gone.
  const auto toggles = [this](bool a, bool b, bool c) { return [=, this] { SetToggles(a, b, c); }; };
  const Case cases[] = {
      {"used up: refused before the toggles are read", "AkLimit",
       [this] {
         SetToggles(false, false, false);
         PubData::playerEntity->count.wlimitDoneCount = 3;
       },
       "今日挑战次数已用完 , 请明日再来!", true},
      {"no difficulty", "MAKLimit", toggles(false, false, false), "请选择1个难度", true},
      {"two difficulties", "BKLimit", toggles(true, false, true), "只能同时选择1个难度", true},
      {"short of stamina on the physical attack: auto battle stays on", "AkLimit",
       [this] {
         SetToggles(false, true, false);
         // A single hero without stamina is enough for the refusal, while the others still have
         // 500.
         PubData::playerEntity->roles[2]->ps = 0;
       },
       state::kStaminaNoticeText, true},
      {"short of stamina on the magic attack: auto battle off", "MAKLimit",
       [this] {
         SetToggles(false, true, false);
         PubData::playerEntity->roles[2]->ps = 0;
       },
       state::kStaminaNoticeText, false},
      {"short of stamina on the boss: auto battle off", "BossLimit",
       [this] {
         SetToggles(true, false, false);
         PubData::playerEntity->roles[0]->ps = 0;
       },
       state::kStaminaNoticeText, false},
      {"during an arena match", "BossLimit",
       [this] {
         SetToggles(true, false, false);
         PubData::isPKAttack = true;
       },
       "PK比赛中 , 无法退出", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Undoes what an earlier case may have changed: stamina, used attempts, auto battle, the arena
    // flag and the difficulty. A new case that touches other state must have it restored here too.
    for (const auto& r : PubData::playerEntity->roles) r->ps = 500;
    PubData::playerEntity->count.wlimitDoneCount = 0;
    PubData::autoAttack = true;
    PubData::isPKAttack = false;
    PubData::limitLev = 0;
    c.arrange();
    // A copy, not a reference, so that it keeps the counts from before the click.
    const state::CountManager before = PubData::playerEntity->count;
    ASSERT_TRUE(engine::testing::Click(std::string("CorePanel/LimitPanel/") + c.button));
    const std::vector<std::string> shown = Texts();
    // Searches all the texts on screen, since some refusals come as a toast and others as a notice
    // window.
    EXPECT_NE(std::find(shown.begin(), shown.end(), c.refusal), shown.end());
    EXPECT_FALSE(panel->activeSelf()) << "no battle";
    EXPECT_EQ(PubData::autoAttack, c.autoAfter);
    const state::CountManager& after = PubData::playerEntity->count;
    // Adding up all four counters also catches an attempt booked on another challenge's counter.
    EXPECT_EQ(after.wlimitDoneCount + after.mlimitDoneCount + after.flimitDoneCount + after.alimitDoneCount,
              before.wlimitDoneCount + before.mlimitDoneCount + before.flimitDoneCount + before.alimitDoneCount)
        << "a refusal counts no attempt";
    CloseWindows();
  }
}

TEST_F(Activities, LimitLaunchWritesItsSetUpAndCountsTheStartedBattle) {
  BuildHub(37);
  ASSERT_TRUE(engine::testing::Click("CorePanel/ActiPanel/limitBtn"));
  struct Case {
    const char* button;
    const char* count;
    std::int32_t mode;
    const char* enemy;
    // A pointer to the counter that this button must raise, so one loop can check four different
    // fields.
    std::int32_t state::CountManager::*used;
    const char* sprite;
  };
  const Case cases[] = {
      {"AkLimit", "wcountTxt", 2, "Enemy901", &state::CountManager::wlimitDoneCount, "LimitBG/ak"},
      {"MAKLimit", "countTxt", 3, "Enemy902", &state::CountManager::mlimitDoneCount, "LimitBG/mak"},
      {"BKLimit", "countTxt", 4, "Enemy903", &state::CountManager::flimitDoneCount, "LimitBG/bk"},
      {"BossLimit", "countTxt", 5, "Enemy904", &state::CountManager::alimitDoneCount, "LimitBG/boss"},
  };
  int level = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    // Goes through the difficulties 1, 2, 3 and then 1 again over the four buttons, switching on
    // exactly one toggle each time.
    level = level % 3 + 1;
    SetToggles(level == 1, level == 2, level == 3);
    const std::string path = std::string("CorePanel/LimitPanel/") + c.button;
    EXPECT_EQ(engine::testing::ReadText(path + "/" + c.count), "今日次数:3 / 3");
    // A map battle's result is still open.
    PubData::isAttackSuccess = true;
    // The launch must close this leftover result and clear its success flag, or the new battle
    // would start beneath it.
    PubData::pd->successPanel->SetActive(true);
    ASSERT_TRUE(engine::testing::Click(path));
    EXPECT_FALSE(PubData::pd->successPanel->activeSelf());
    EXPECT_FALSE(PubData::isAttackSuccess);
    EXPECT_TRUE(panel->activeSelf());
    EXPECT_TRUE(PubData::isAttacking);
    EXPECT_FALSE(core->activeSelf()) << "the hub is hidden behind the battle";
    EXPECT_EQ(PubData::attackType, c.mode);
    // The same enemy fills all four places, and there are two waves of four.
    EXPECT_EQ(PubData::currAttackEnemys, (std::vector<std::string>(4, c.enemy)));
    // A level of 37 would change if it were rounded to a multiple of five or ten, so the exact
    // team level is what reaches the battle.
    EXPECT_EQ(PubData::currAttackEnemyLevel, (std::vector<std::int32_t>{37})) << "the team level, not its band";
    EXPECT_EQ(PubData::boCount, 2);
    EXPECT_EQ(PubData::boEnemys, 4);
    EXPECT_EQ(PubData::attackBG, c.sprite);
    EXPECT_EQ(PubData::limitLev, level);
    EXPECT_EQ(PubData::playerEntity->count.*c.used, 1);
    // The enemies are read only after two frames, which gives the started battle time to create
    // them.
    engine::testing::RunFrames(2);
    EXPECT_EQ(attack().enemys.front().mrLevel, 37);
    // Back to the hub, where the count shows what is left.
    AttackManager::pd->ExitAttack();
    // The panel fills in its counts when it is enabled, so it is switched off and on to show the
    // used attempt: 3 - 1 leaves 2.
    limitPanel()->SetActive(false);
    limitPanel()->SetActive(true);
    EXPECT_EQ(engine::testing::ReadText(path + "/" + c.count), "今日次数:2 / 3");
  }
}

// All the launcher's own conditions are met here, with attempts left and stamina available, yet
// the counter must stay at 0 because the attempt is booked only once a battle is under way.
TEST_F(Activities, ALimitAttemptCountsOnlyWhenItsBattleStarts) {
  BuildHub(30);
  ASSERT_TRUE(engine::testing::Click("CorePanel/ActiPanel/limitBtn"));
  // A scene whose battle panel is gone: nothing can start.
  PubData::pd->attackPanel = nullptr;
  ASSERT_TRUE(engine::testing::Click("CorePanel/LimitPanel/AkLimit"));
  EXPECT_EQ(PubData::playerEntity->count.wlimitDoneCount, 0);
  EXPECT_FALSE(PubData::isAttacking);
}

class Ladder : public Activities {
 protected:
  void SetUp() override {
    Activities::SetUp();
    // Level 25 is above the gate of 20, so the ladder's entry opens in each test.
    BuildHub(25);
  }
  // A missing text reads as "?", which equals none of the expected strings, so the comparison
  // fails with a readable value.
  std::string Read(const char* name) { return engine::testing::ReadText(std::string("CorePanel/SkyPanel/") + name).value_or("?"); }
};

TEST_F(Ladder, AFirstOpeningShowsFloorOne) {
  // The marker shows that a first opening leaves this label alone, although it creates the record
  // of floor 1 and fills in the others.
  skyPanel()->FindChild("elTxt")->GetComponent<engine::ui::Text>()->text = "earlier";
  ASSERT_TRUE(engine::testing::Click("CorePanel/ActiPanel/skyBtn"));
  EXPECT_EQ(Read("levTxt"), "第 1 关");
  EXPECT_EQ(Read("expTxtRow/expTxt"), "0%");
  EXPECT_EQ(Read("gemTxtRow/gemTxt"), "0%");
  EXPECT_EQ(Read("glodTxtRow/glodTxt"), "0%");
  EXPECT_EQ(Read("powTxt"), "强化: --");
  EXPECT_EQ(Read("resTxt"), "奖励: --");
  EXPECT_EQ(Read("elTxt"), "earlier");
  EXPECT_EQ(PubData::playerEntity->meMaxSkyLevel, 1);
  EXPECT_EQ(PubData::playerEntity->skyEntity.lev, 1);
}

TEST_F(Ladder, ShowsTheFloorItsBonusesModifierAndReward) {
  struct Case {
    std::int32_t floor;
    float exp, gem, glod;
    std::optional<std::string> pow, res;
    const char *expText, *gemText, *glodText, *power, *reward;
  };
  // Bonuses are fractions shown as percentages, not capped at 100: 1.95 reads 195%. A modifier is
  // a key and an amount, so "mak_25" becomes the magic attack text with 25%, while the reward
  // "exp_5%" already carries its percent sign. Absent ones show dashes.
  const Case cases[] = {
      {30, 0.15f, 2.0f, 0.05f, "mak_25", "exp_5%", "15%", "200%", "5%", "强化:法术攻击增加 25%", "奖励:经验增加 5%"},
      {31, 1.95f, 0.1f, 0, std::nullopt, std::nullopt, "195%", "10%", "0%", "强化: --", "奖励: --"},
      {3, 0, 0, 0, "bob_10", "", "0%", "0%", "0%", "强化:物理暴击增加 10%", "奖励: --"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.floor);
    state::PlayerEntity& p = *PubData::playerEntity;
    p.meMaxSkyLevel = c.floor;
    p.skyExp = c.exp;
    p.skyGem = c.gem;
    p.skyGlod = c.glod;
    p.skyEntity.lev = c.floor;
    p.skyEntity.pow = c.pow;
    p.skyEntity.res = c.res;
    // Enabling the panel is what makes it read the player's record again.
    skyPanel()->SetActive(false);
    skyPanel()->SetActive(true);
    EXPECT_EQ(Read("levTxt"), "第 " + std::to_string(c.floor) + " 关");
    EXPECT_EQ(Read("elTxt"), "等级: " + std::to_string(c.floor));
    EXPECT_EQ(Read("expTxtRow/expTxt"), c.expText);
    EXPECT_EQ(Read("gemTxtRow/gemTxt"), c.gemText);
    EXPECT_EQ(Read("glodTxtRow/glodTxt"), c.glodText);
    EXPECT_EQ(Read("powTxt"), c.power);
    EXPECT_EQ(Read("resTxt"), c.reward);
  }
}

TEST_F(Ladder, TheLauncherWritesTheFloorsSetUp) {
  ASSERT_TRUE(engine::testing::Click("CorePanel/ActiPanel/skyBtn"));
  struct Case {
    std::int32_t floor;
    const char* background;
  };
  // The floor's remainder by five picks the background, counted from one: 5 gives 0 and bg1, 6
  // gives 1 and bg2, 9 gives 4 and bg5.
  for (const Case c : {Case{5, "SkyBG/bg1"}, Case{6, "SkyBG/bg2"}, Case{9, "SkyBG/bg5"}}) {
    SCOPED_TRACE(c.floor);
    state::PlayerEntity& p = *PubData::playerEntity;
    p.meMaxSkyLevel = c.floor;
    p.skyEntity.lev = c.floor;
    PubData::isAttackSuccess = true;
    PubData::pd->successPanel->SetActive(true);
    ASSERT_TRUE(engine::testing::Click("CorePanel/SkyPanel/runBtn"));
    EXPECT_FALSE(PubData::isAttackSuccess) << "a pending result is closed";
    EXPECT_TRUE(panel->activeSelf());
    EXPECT_EQ(PubData::attackType, 6);
    EXPECT_EQ(PubData::boCount, 1);
    EXPECT_EQ(PubData::boEnemys, 4);
    EXPECT_EQ(PubData::attackBG, c.background) << "the floor mod 5";
    // The enemies take their level from the floor, not from the team's 25.
    EXPECT_EQ(PubData::currAttackEnemyLevel, (std::vector<std::int32_t>{c.floor}));
    ASSERT_EQ(PubData::currAttackEnemys->size(), 4u);
    const auto& pool = state::DataManager::GetInstance().enemys;
    // Which four enemies appear is left open; each only has to come from the data manager's pool.
    for (const std::string& no : *PubData::currAttackEnemys)
      EXPECT_NE(std::find(pool.begin(), pool.end(), no), pool.end()) << no;
    AttackManager::pd->ExitAttack();
    EXPECT_EQ(PubData::currOpenPanel.get(), core) << "leaving a ladder battle returns to the hub";
    // The ladder panel is opened again because the next round clicks its launch button.
    skyPanel()->SetActive(true);
  }
}

TEST_F(Ladder, AFinishedFloorWaitsOnItsResultEvenWithAutoBattleOn) {
  ASSERT_TRUE(engine::testing::Click("CorePanel/ActiPanel/skyBtn"));
  PubData::autoAttack = true;
  ASSERT_TRUE(engine::testing::Click("CorePanel/SkyPanel/runBtn"));
  ASSERT_EQ(PubData::attackType, 6);
  // A positive result means the battle did reach its end, without which the checks below would say
  // nothing about a finished floor.
  ASSERT_GT(RunToEnd(), 0);
  ASSERT_TRUE(PubData::pd->successPanel->activeSelf());
  // Waits another 500 frames, so that a restart triggered with some delay would be noticed as
  // well.
  engine::testing::RunFrames(50 * 10);
  EXPECT_TRUE(PubData::pd->successPanel->activeSelf()) << "the result stays until the player leaves it";
  EXPECT_FALSE(panel->activeSelf()) << "no new ladder battle by itself";
  EXPECT_TRUE(attack().isAttackEnd);
  EXPECT_TRUE(PubData::autoAttack) << "the switch itself is left alone";
}

TEST_F(Ladder, TheLauncherRefusesShortOfStaminaAndDuringAnArenaMatch) {
  ASSERT_TRUE(engine::testing::Click("CorePanel/ActiPanel/skyBtn"));
  PubData::playerEntity->roles[3]->ps = 0;
  ASSERT_TRUE(engine::testing::Click("CorePanel/SkyPanel/runBtn"));
  EXPECT_FALSE(PubData::autoAttack);
  std::vector<std::string> shown = Texts();
  EXPECT_NE(std::find(shown.begin(), shown.end(), state::kStaminaNoticeText), shown.end());
  EXPECT_FALSE(panel->activeSelf());
  // The stamina notice is removed first, so the next refusal is read on its own.
  CloseWindows();

  // With stamina restored, the arena match is the only reason left to refuse.
  PubData::playerEntity->roles[3]->ps = 500;
  PubData::isPKAttack = true;
  ASSERT_TRUE(engine::testing::Click("CorePanel/SkyPanel/runBtn"));
  EXPECT_EQ(Toast(), "PK比赛中 , 无法退出");
  EXPECT_FALSE(panel->activeSelf());
}

}  // namespace
}  // namespace battle
