// A map battle in the battle scene, launched as a map node launches it and run through the frame
// loop: waves, the pause between them, victory and defeat, the result seam, leaving, the continue
// button and the two battle settings.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "battle_fixture.h"
#include "engine/testing/testing.h"
#include "engine/ui/canvas.h"
#include "state/pub_data.h"

namespace battle {
namespace {

using engine::GameObject;
using state::PubData;
using testing::MakeHero;
using testing::MapSetUp;

// The tests rely on this exact line-up: four heroes give the four hero tallies and, with two
// enemies, the six tagged figures, and Player003 in third place with two skills is what the skill
// icon checks read.
std::vector<state::RolePtr> StrongTeam(std::int32_t level = 30) {
  return {MakeHero("Player001", level, {"SKILL002_1"}), MakeHero("Player002", level, {"SKILL003_1", "SKILL004_1"}),
          MakeHero("Player003", level, {"SKILL006_1", "SKILL007_1"}), MakeHero("Player004", level, {"SKILL010_1"})};
}

class BattleFlow : public testing::BattleScene {
 protected:
  // The list keeps ownership; the raw pointers serve only for use at once, before a later wave
  // start replaces the fighters.
  std::vector<Fighter*> Fighters(const FighterList& list) {
    std::vector<Fighter*> out;
    for (const auto& f : list) out.push_back(f.get());
    return out;
  }
};

TEST_F(BattleFlow, VictoryWaveByWave) {
  BuildScene(StrongTeam());
  int results = 0;
  // The hook captures a local by reference, so it must not run once this test body has returned.
  // It counts how often the result is reported: three waves must still give one report.
  MainAttack::attackSuccessHook = [&] { ++results; };
  MapSetUp s;
  Launch(s);
  ASSERT_TRUE(panel->activeSelf());
  EXPECT_TRUE(PubData::currIsAttackPanel);
  EXPECT_TRUE(PubData::isAttacking);
  EXPECT_EQ(panel->GetComponent<engine::ui::Image>()->sprite, "map_bg_01");

  std::vector<std::string> waveTexts;
  std::vector<std::int64_t> waveStarts, waveEnds;
  std::int64_t frame = 0;
  int lastWave = 0;
  bool ended = false;
  // Called after each frame, but it records only when the wave number has changed, so every wave
  // leaves one text and one start frame.
  auto noteWave = [&] {
    MainAttack& a = attack();
    if (a.currIndexBo == lastWave) return;
    lastWave = a.currIndexBo;
    waveTexts.push_back(a.boTxt->text);
    waveStarts.push_back(frame);
    // Every wave starts with the heroes at full health and empty gauges.
    for (Fighter* f : Fighters(a.playScs)) {
      // Full health in waves two and three shows that the damage taken in the wave before is not
      // carried over.
      EXPECT_EQ(f->pce.hp, f->pce.maxhp);
      EXPECT_EQ(f->pce.currspeed, 0);
    }
    EXPECT_EQ(a.eneScs.size(), 2u);
  };
  // Launch has already started wave 1 without a frame being stepped, so its start is noted as
  // frame 0.
  noteWave();
  // The limit of 30000 frames, ten minutes at 50 frames a second, keeps a battle that never
  // finishes from hanging the run; the check on ended then fails.
  while (frame < 50 * 600 && !attack().isAttackEnd) {
    // Read before the step, so that the change of isEndAttack from false to true is seen once per
    // wave. Looking at the flag only after the step would add an end for every frame of the pause.
    const bool running = !attack().isEndAttack;
    engine::Engine::Get().Step();
    ++frame;
    if (running && attack().isEndAttack) {
      waveEnds.push_back(frame);
      ASSERT_FALSE(attack().isPlayerEnd) << "the heroes lose wave " << lastWave;
    }
    if (attack().isAttackEnd) ended = true;
    else noteWave();
  }
  ASSERT_TRUE(ended);
  EXPECT_EQ(waveTexts, (std::vector<std::string>{"1 / 3", "2 / 3", "3 / 3"}));
  ASSERT_EQ(waveEnds.size(), 3u);
  // One second between a wave's end and the next wave, and between the last and the result.
  for (std::size_t w = 0; w + 1 < waveStarts.size(); ++w) {
    // Three waves give two pauses: start 2 minus end 1, and start 3 minus end 2. A wave that ends
    // in frame 400 must be followed by one that starts in frame 450 or 451.
    const std::int64_t pause = waveStarts[w + 1] - waveEnds[w];
    EXPECT_GE(pause, 50);
    EXPECT_LE(pause, 51);
  }
  // The loop stops in the frame that raises isAttackEnd, so frame still holds the moment of the
  // result.
  EXPECT_GE(frame - waveEnds.back(), 50);
  EXPECT_LE(frame - waveEnds.back(), 51);

  EXPECT_TRUE(PubData::currPlayerSuccess);
  EXPECT_EQ(results, 1);
  EXPECT_TRUE(PubData::pd->successPanel->activeSelf());
  EXPECT_FALSE(panel->activeSelf());
  EXPECT_NE(std::find(log.begin(), log.end(), "结束战斗,进行结算"), log.end());

  // One tally per hero over the three waves, and the enemies' under their number and position.
  ASSERT_TRUE(PubData::restAttack);
  int heroes = 0;
  float dealt = 0;
  for (const auto& [key, tally] : *PubData::restAttack) {
    const std::string name = tally.mrName.value_or("");
    // Searching backwards from position 0 can only match at the start, so this asks whether the
    // name begins with the mark of the heroes' side.
    if (name.rfind("(我方)", 0) == 0) {
      ++heroes;
      // Summed over the team, because a single hero may finish without dealing damage, for
      // instance one who only supports.
      dealt += tally.attack;
    } else {
      EXPECT_EQ(key, tally.mrNo.value_or("") + std::to_string(tally.index));
      // Every enemy had to fall for the victory, so each tally must show damage taken.
      EXPECT_GT(tally.hit, 0);
    }
  }
  // Four and not twelve: the tallies are kept from wave to wave instead of being made anew.
  EXPECT_EQ(heroes, 4);
  EXPECT_GT(dealt, 0);
}

TEST_F(BattleFlow, DefeatInTheFirstWaveEndsTheBattle) {
  BuildScene({MakeHero("Player003", 1)});
  int results = 0;
  MainAttack::attackSuccessHook = [&] { ++results; };
  MapSetUp s;
  // The hero's level 1 is not in this list, so the enemies take the only level there is, 90, and
  // four of them leave a lone hero no chance.
  s.levels = {90};
  s.perWave = 4;
  Launch(s);
  ASSERT_GT(RunToEnd(), 0);
  // The set-up keeps its default number of waves, which is more than one, so staying at 1 shows
  // that the defeat stopped the sequence.
  EXPECT_EQ(attack().currIndexBo, 1) << "no further wave starts";
  EXPECT_TRUE(attack().isPlayerEnd);
  EXPECT_FALSE(PubData::currPlayerSuccess);
  // The hook runs for a lost battle too, despite its name.
  EXPECT_EQ(results, 1);
}

TEST_F(BattleFlow, BothSidesDownInOneFrameIsADefeat) {
  BuildScene(StrongTeam());
  Launch(MapSetUp{});
  MainAttack& a = attack();
  // Both death flags are set, the fighter's own and its combatant's, and on both sides before the
  // step, so that one frame finds the two teams down together.
  for (auto* list : {&a.playScs, &a.eneScs})
    for (const auto& f : *list) f->isDead = f->pce.isDeat = true;
  engine::Engine::Get().Step();
  EXPECT_TRUE(a.isEndAttack);
  EXPECT_TRUE(a.isPlayerEnd);
}

TEST_F(BattleFlow, EnemiesTakeOneAllowedLevelWhenTheTeamLevelIsNotAllowed) {
  BuildScene(StrongTeam(30));
  MapSetUp s;
  s.levels = {4, 5, 6};
  s.perWave = 4;
  s.waves = 1;
  std::set<std::int32_t> drawn;
  // Were the three levels equally likely, twelve launches would all draw the same one about once
  // in 177147 runs, so the check for more than one level hardly ever fails by chance.
  for (int battle = 0; battle < 12; ++battle) {
    Launch(s);
    std::set<std::int32_t> levels;
    for (const state::EnemyData& d : PubData::currAttackEnemyDatas) levels.insert(d.mrLevel);
    ASSERT_EQ(levels.size(), 1u) << "all enemies of a wave share the drawn level";
    drawn.insert(*levels.begin());
  }
  // std::includes needs both ranges sorted: the set is by nature, and the levels above are written
  // in ascending order.
  EXPECT_TRUE(std::includes(s.levels.begin(), s.levels.end(), drawn.begin(), drawn.end()));
  EXPECT_GT(drawn.size(), 1u) << "each wave draws again";

  // A team level that is allowed is kept.
  s.levels = {29, 30};
  Launch(s);
  for (const state::EnemyData& d : PubData::currAttackEnemyDatas) EXPECT_EQ(d.mrLevel, 30);
}

TEST_F(BattleFlow, TheSameEnemyAtTheSamePositionKeepsOneTally) {
  BuildScene(StrongTeam());
  MapSetUp s;
  // One enemy kind and one position per wave make both waves' enemies share a key.
  s.enemies = {"Enemy004"};
  s.levels = {2};
  s.perWave = 1;
  s.waves = 2;
  Launch(s);
  ASSERT_GT(RunToEnd(), 0);
  ASSERT_TRUE(PubData::currPlayerSuccess);
  // Four heroes and one shared enemy entry; an entry per wave would make six.
  ASSERT_EQ(PubData::restAttack->size(), 5u);
  // The key is the number Enemy002 followed by position 1.
  const state::SuccessEntity& enemy = PubData::restAttack->at("Enemy0021");
  EXPECT_NE(enemy.mrName.value_or("").find("鳄鱼"), std::string::npos);
  // Both waves' enemies died: the entry holds at least their two healths.
  float weakest = 1e9f;
  // The lowest health of any level-2 definition serves as a lower bound, so the test need not know
  // which definition was fought. Without a level-2 definition the start value stays and the check
  // below fails.
  for (const state::EnemyData& d : *PubData::edList)
    if (d.mrLevel == 2) weakest = std::min(weakest, d.hp);
  // If the weakest had 80 health, two deaths would need at least 160 in the shared entry.
  EXPECT_GE(enemy.hit, 2 * weakest);
}

TEST_F(BattleFlow, FastForwardRunsInTheFirstFrameOfTheFirstWaveOnly) {
  struct Case {
    std::int32_t attackWait;
    bool actsInFirstFrame;
  };
  for (const Case c : {Case{1, true}, Case{0, false}}) {
    SCOPED_TRACE(c.attackWait);
    BuildScene(StrongTeam());
    // Set before Launch, so that the first wave already runs under it.
    PubData::playerEntity->attackWait = c.attackWait;
    MapSetUp s;
    s.waves = 2;
    Launch(s);
    engine::Engine::Get().Step();
    EXPECT_EQ(PubData::isAttack, c.actsInFirstFrame);
    // The next wave starts from empty gauges frame by frame.
    while (attack().currIndexBo < 2 && !attack().isAttackEnd) engine::Engine::Get().Step();
    // The loop also stops when the battle ends, so a team beaten in wave 1 is caught here.
    ASSERT_EQ(attack().currIndexBo, 2);
    engine::Engine::Get().Step();
    EXPECT_FALSE(PubData::isAttack);
    // A full gauge is 100; one below it after a single frame shows that this wave was not run
    // ahead.
    for (const auto& f : attack().playScs) EXPECT_LT(f->pce.currspeed, 100);
    // Each case gets a fresh scene. The closing SetUp pairs with the TearDown that the test
    // framework calls after the body.
    TearDown();
    SetUp();
  }
}

TEST_F(BattleFlow, WaveStartClearsTheFieldAndLogsEachRemoval) {
  BuildScene(StrongTeam());
  MapSetUp s;
  s.waves = 2;
  Launch(s);
  const auto before = GameObject::FindGameObjectsWithTag("Finish");
  ASSERT_EQ(before.size(), 6u);
  // Emptied so that only the removals made by the next call are counted.
  log.clear();
  // Called directly, this starts the second wave while the first is still being fought, so all six
  // figures are there to be cleared.
  attack().Attack();
  const auto removed =
      std::count_if(log.begin(), log.end(), [](const std::string& l) { return l.rfind("删除:", 0) == 0; });
  EXPECT_EQ(removed, 6);
  EXPECT_EQ(log.front(), "删除:" + before.back()->name) << "the last found goes first";
  engine::Engine::Get().Step();
  for (GameObject* o : GameObject::FindGameObjectsWithTag("Finish")) EXPECT_FALSE(o->destroyed());
  // Six again, and none of them destroyed: these are the new wave's four heroes and two enemies.
  EXPECT_EQ(GameObject::FindGameObjectsWithTag("Finish").size(), 6u);
}

TEST_F(BattleFlow, FiguresAndCardsOfTheWave) {
  BuildScene(StrongTeam());
  MapSetUp s;
  s.rank = 1;
  s.perWave = 4;
  s.levels = {30};
  Launch(s);
  MainAttack& a = attack();
  ASSERT_EQ(a.playScs.size(), 4u);
  for (int i = 0; i < 4; ++i) {
    Fighter* hero = a.playScs[static_cast<std::size_t>(i)].get();
    // Points and card names count from 1, while the lists and the slots count from 0: the hero at
    // index 2 has point 3, stands in pos[2] and uses PlayPanel3.
    EXPECT_EQ(hero->point, i + 1);
    EXPECT_EQ(hero->gameObject()->parent(), a.pos[static_cast<std::size_t>(i)].get());
    EXPECT_EQ(hero->gameObject()->tag, "Finish");
    // A hero's bar reaches 3 beyond the health, so 1200 health gives a maximum of 1203; an enemy's
    // bar has no such margin.
    EXPECT_EQ(hero->sliderH->maxValue(), hero->pce.hp + 3);
    EXPECT_EQ(hero->card.pplayerPanel->name, "PlayPanel" + std::to_string(i + 1));
    EXPECT_TRUE(hero->card.pplayerPanel->activeSelf());
    EXPECT_EQ(hero->card.pplayerNameTxt->text, "昵称:" + hero->pce.mrName.value_or(""));
    EXPECT_EQ(hero->card.pplayerLevelTxt->text, "等级:30");
    EXPECT_EQ(hero->card.SliderSTxt->text, "0/100");
    // Order 1 draws the figures in front of the tab; a restart behind the tab uses 0.
    EXPECT_EQ(hero->gameObject()->GetComponent<engine::ui::SpriteRenderer>()->sortingOrder, 1);
  }
  // Index 2 is Player003, whose second skill is SKILL007_1: the icon name drops the level. The
  // third slot has no skill and falls back to SKILL000.
  const auto* icon = a.playScs[2]->card.pplayerSkillImg[1]->FindChild("ImageS")->GetComponent<engine::ui::Image>();
  EXPECT_EQ(icon->sprite, "SkillsImg/SKILL007");
  EXPECT_EQ(a.playScs[2]->card.pplayerSkillImg[2]->FindChild("ImageS")->GetComponent<engine::ui::Image>()->sprite,
            "SkillsImg/SKILL000");
  for (const auto& ref : a.eneScs) {
    Fighter* enemy = ref.get();
    const std::string name = enemy->pce.mrName.value_or("");
    const bool elite = enemy->pce.type == 8;
    EXPECT_EQ(enemy->gameObject()->localScale.x, elite ? 1.1f : 1.0f);
    // An elite must begin with the full mark, any other enemy only with an opening bracket.
    EXPECT_EQ(name.rfind(elite ? "(精英)" : "(", 0), 0u) << name;
    EXPECT_EQ(enemy->nameTxt->text, name);
    EXPECT_EQ(enemy->sliderH->maxValue(), enemy->pce.hp) << "no extra health on an enemy's bar";
    // No frame has run yet, so the tally exists from the start of the wave and not from the first
    // hit.
    EXPECT_EQ(PubData::restAttack->at(enemy->TallyKey()).mrName, name);
  }
}

TEST_F(BattleFlow, LeavingTheBattleReturnsToTheMapOrTheMainPanel) {
  struct Case {
    std::int32_t mode;
    bool toMap;
  };
  for (const Case c : {Case{1, true}, Case{2, false}}) {
    SCOPED_TRACE(c.mode);
    BuildScene(StrongTeam());
    Launch(MapSetUp{});
    // Changed after Launch, so that both cases fight the same battle and only the way out differs.
    PubData::attackType = c.mode;
    engine::testing::RunFrames(3);
    ASSERT_TRUE(engine::testing::Click("MainCanvas/Content/AttackPanel/TopBar/ExitBtn"));
    EXPECT_FALSE(panel->activeSelf());
    EXPECT_FALSE(PubData::currIsAttackPanel);
    EXPECT_FALSE(PubData::isAttacking);
    GameObject* expected = c.toMap ? mapPanel : mainPanel;
    EXPECT_EQ(PubData::currOpenPanel.get(), expected);
    EXPECT_TRUE(expected->activeSelf());
    TearDown();
    SetUp();
  }
}

TEST_F(BattleFlow, ContinueButton) {
  BuildScene(StrongTeam());
  MapSetUp s;
  s.waves = 1;
  Launch(s);
  ASSERT_GT(RunToEnd(), 0);
  // A map battle starts again at once with the same set-up.
  PubData::isAttackSuccess = true;
  attack().AttackSuccessClick();
  EXPECT_TRUE(panel->activeSelf());
  EXPECT_FALSE(PubData::pd->successPanel->activeSelf());
  EXPECT_FALSE(PubData::isAttackSuccess);
  EXPECT_EQ(attack().currIndexBo, 1);
  EXPECT_FALSE(attack().isAttackEnd);

  // A limit challenge returns to the main panel.
  ASSERT_GT(RunToEnd(), 0);
  // Switched only once the restarted battle is over, so that it still ran as a map battle.
  PubData::attackType = 2;
  attack().AttackSuccessClick();
  EXPECT_FALSE(panel->activeSelf());
  EXPECT_EQ(PubData::currOpenPanel.get(), mainPanel);

  // Without the stamina the switch goes off and the notice says why (the result's own windows,
  // rewards and level-ups, are there too).
  PubData::playerEntity->roles[0]->ps = 0;
  // Counted beforehand because the results may have left windows open; only the one added by the
  // click matters.
  const std::size_t before = engine::testing::WindowsUnder("BGMain").size();
  attack().AttackSuccessClick();
  EXPECT_FALSE(PubData::autoAttack);
  const auto windows = engine::testing::WindowsUnder("BGMain");
  ASSERT_EQ(windows.size(), before + 1);
  EXPECT_EQ(windows.back(), "Notice(Clone)");
  engine::testing::RunFrames(1);
  const auto texts = engine::testing::Texts("MainCanvas/BGMain");
  EXPECT_NE(std::find(texts.begin(), texts.end(), state::kStaminaNoticeText), texts.end());
}

TEST_F(BattleFlow, AutoAttackRestartsInFrontOrBehindTheTab) {
  BuildScene(StrongTeam());
  MapSetUp s;
  s.waves = 1;
  Launch(s);
  ASSERT_GT(RunToEnd(), 0);
  // Stands for the player looking at another tab while the battle repeats itself.
  PubData::currIsAttackPanel = false;
  PubData::isAttackSuccess = true;
  PubData::AutoAttack();
  EXPECT_TRUE(panel->activeSelf());
  EXPECT_FALSE(PubData::pd->successPanel->activeSelf());
  EXPECT_FALSE(PubData::isAttackSuccess);
  for (const auto& f : attack().playScs)
    EXPECT_EQ(f->gameObject()->GetComponent<engine::ui::SpriteRenderer>()->sortingOrder, 0) << "behind the tab";

  // A different hero from the one in the continue button's test, so the stamina check cannot be
  // looking at the first hero alone.
  PubData::playerEntity->roles[1]->ps = 0;
  const std::size_t before = engine::testing::WindowsUnder("BGMain").size();
  PubData::AutoAttack();
  EXPECT_FALSE(PubData::autoAttack);
  EXPECT_EQ(engine::testing::WindowsUnder("BGMain").size(), before + 1);
}

TEST_F(BattleFlow, AutoButtonOnlyInMapBattles) {
  BuildScene(StrongTeam());
  Launch(MapSetUp{});
  engine::testing::RunFrames(1);
  EXPECT_EQ(engine::testing::ReadText("MainCanvas/Content/AttackPanel/TopBar/autoBtn"), "自动开");
  ASSERT_TRUE(engine::testing::Click("MainCanvas/Content/AttackPanel/TopBar/autoBtn"));
  EXPECT_FALSE(PubData::autoAttack);
  EXPECT_EQ(engine::testing::ReadText("MainCanvas/Content/AttackPanel/TopBar/autoBtn"), "自动关");

  MapSetUp limit;
  Launch(limit);
  PubData::attackType = 2;
  // The panel is hidden and shown again so that it sets up its top bar under the new type.
  panel->SetActive(false);
  panel->SetActive(true);
  EXPECT_FALSE(panel->FindChild("TopBar/autoBtn")->activeSelf());
}

TEST_F(BattleFlow, BattleSettingsFlipAndSave) {
  BuildScene(StrongTeam());
  state::FileUtils& files = state::FileUtils::GetInstance();
  ASSERT_TRUE(files.InitDir().done());
  ASSERT_TRUE(files.InitJsonFiles().done());
  Launch(MapSetUp{});
  engine::testing::RunFrames(1);
  struct Case {
    const char* name;
    // A pointer to the member lets one loop body read and check either setting.
    std::int32_t state::PlayerEntity::*setting;
  };
  for (const Case c :
       {Case{"AttackMove", &state::PlayerEntity::attackMove}, Case{"AttackWait", &state::PlayerEntity::attackWait}}) {
    SCOPED_TRACE(c.name);
    const std::string path = std::string("MainCanvas/Content/AttackPanel/TopBar/") + c.name;
    GameObject* button = engine::testing::FindPath(path);
    // The start value is read and not assumed, so the case holds whichever way the setting stands:
    // 1 becomes 0, anything else becomes 1.
    const std::int32_t before = PubData::playerEntity.get()->*c.setting;
    EXPECT_EQ(button->FindChild("OnPanel")->activeSelf(), before == 1);
    // Taken right before the click, so the one extra write must come from this flip.
    const auto writes = files.writeCount();
    ASSERT_TRUE(engine::testing::Click(path));
    EXPECT_EQ(PubData::playerEntity.get()->*c.setting, before == 1 ? 0 : 1);
    EXPECT_EQ(button->FindChild("OnPanel")->activeSelf(), before != 1);
    EXPECT_EQ(button->FindChild("OffPanel")->activeSelf(), before == 1);
    EXPECT_EQ(files.writeCount(), writes + 1);
  }
}

}  // namespace
}  // namespace battle
