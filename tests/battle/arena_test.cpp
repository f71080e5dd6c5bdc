// The arena match on the fighter core: the two teams and their tallies, the arena's policies
// (scheduler without the early release, halved plain hits, instant kills as plain hits, dashes,
// bars, proficiency), the time-out by health sums, wipe-outs, the end pause and the way back.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "arena_fixture.h"
#include "battle/pk_attack_manager.h"
#include "engine/testing/testing.h"

namespace battle {
namespace {

using state::PubData;
using testing::ArenaScene;
using testing::Plain;
using testing::ScriptedRolls;

// A missing text reads as "?", which differs from each expected string here, so the check fails
// with a message and does not dereference null.
std::string Text(const engine::Ref<engine::ui::Text>& t) { return t ? t->text : "?"; }

// Nothing is built in SetUp, since the tests need teams of different sizes and some change the
// heroes first.
class Arena : public ArenaScene {};

TEST_F(Arena, SpawnsBothTeamsWithTheirTalliesNamesAndBars) {
  std::vector<state::RolePtr> team = Team(3);
  // The advert bonus is set before the scene is built, and the plain attack is kept for
  // comparison. If the arena added the bonus layer, the fighter's attack would differ from
  // ownAttack.
  team[0]->mrGGAttr.ak = 5000;
  const float ownAttack = team[0]->mrAttr.ak;
  BuildArena(team, Opponents(2));
  StartMatch();
  EXPECT_TRUE(PubData::isPKAttack);
  ASSERT_EQ(match().playScs1.size(), 3u) << "a player with three heroes fights with three";
  ASSERT_EQ(match().playScs2.size(), 2u) << "an opponent team of two spawns two";
  EXPECT_EQ(own(1).go().name, "PKPlayer001(Clone)");
  EXPECT_EQ(foe(2).go().name, "PKPlayer003(Clone)");
  EXPECT_EQ(own(1).pce.ak, ownAttack) << "the advert layer stays out of the arena";

  // A key joins side, hero number and position: "p1Player0011" is side p1, Player001, position 1.
  // The opponents start with Player002, so their first key is "p2Player0021".
  std::vector<std::string> keys, names;
  for (const auto& [key, tally] : *PubData::restAttack) {
    keys.push_back(key);
    names.push_back(tally.mrName.value_or(""));
  }
  EXPECT_EQ(keys, (std::vector<std::string>{"p1Player0011", "p1Player0022", "p1Player0033", "p2Player0021",
                                            "p2Player0032"}));
  EXPECT_EQ(names.front(), "(我方)战士");
  EXPECT_EQ(names.back(), "(敌方)法师");

  EXPECT_EQ(Text(match().P1Txt), "我的队伍");
  EXPECT_EQ(Text(match().P2Txt), "对手");
  EXPECT_EQ(Text(match().runTimeTxt), "180");
  EXPECT_EQ(foe(1).sliderH->maxValue(), 1000) << "the opponent's bar starts full at its health";
  EXPECT_EQ(foe(1).sliderH->value(), 1000);
  EXPECT_EQ(own(1).sliderH->maxValue(), own(1).pce.hp + 3) << "the player's at health + 3";
  EXPECT_FALSE(foe(1).card.pplayerPanel) << "no card for the opponent";
  EXPECT_TRUE(own(3).card.pplayerPanel);
  EXPECT_FALSE(match().ppanel->FindChild("PlayPanel4")->activeSelf());
}

// The match's own step is off, so each case gets exactly one scheduling decision, from the
// explicit Update call. Frames run afterwards move the started action on without choosing another
// fighter.
TEST_F(Arena, SchedulerKeepsTheLockAndGivesTiesToTheOpponent) {
  BuildArena(Team(2), Opponents(2));
  StartMatch(true);
  struct Case {
    const char* name;
    std::vector<float> own, foes;
    bool locked;
    const char* actor;  // "m1" own, "o2" opponent, "" none
  };
  const Case cases[] = {
      {"equal gauges: the opponent acts", {150, 0}, {150, 0}, false, "o1"},
      {"the fuller own gauge acts", {160, 0}, {150, 0}, false, "m1"},
      {"below 100 nobody acts", {99.9f, 0}, {0, 99}, false, ""},
      {"a held lock stays held at 210", {210, 0}, {0, 0}, true, ""},
      {"and at a double attack's 500", {0, 0}, {0, 500}, true, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Gauges also sets the speeds to 0, so Update judges the values in the table and not values
    // grown during the frame. The 99.9 case depends on this.
    Gauges(c.own, c.foes);
    PubData::isAttack = c.locked;
    match().Update();
    const SchedulerFrame& frame = match().lastFrame();
    const std::string actor = !frame.actor ? ""
                              : frame.actor->policy().side == FieldSide::Heroes ? "m" + std::to_string(frame.actor->point)
                                                                                : "o" + std::to_string(frame.actor->point);
    EXPECT_EQ(actor, c.actor);
    EXPECT_FALSE(frame.released);
    // The chosen fighter's action needs time to play out before the next case. The lock is then
    // cleared by hand, which also undoes the cases that began with it held.
    engine::testing::RunFrames(40);
    PubData::isAttack = false;
  }
  // The count covers all five cases, so a release that happened between the checked frames would
  // show here too.
  EXPECT_EQ(match().scheduler().releases(), 0);
}

// Each case binds fresh values to one attacker and one target, makes a single attack and compares
// health, tallies and texts. A full hit would be 40 here, so the halved one deals 20 and leaves
// 980 of 1000.
TEST_F(Arena, HitsFollowTheArenaRules) {
  BuildArena(Team(1), Opponents(1));
  struct Case {
    const char* name;
    bool ownAttacks;  // else the opponent attacks the player's fighter
    // The change runs on the plain entities before they are bound, so bars and texts are set up
    // from the changed values.
    std::function<void(state::ComboEntity& attacker, state::ComboEntity& target)> change;
    std::vector<std::int32_t> rolls;
    float targetHp, dealt;
    const char* plainText;  // the target's plain floating text
    const char* critText;   // its critical text
    const char* banner;     // the attacker's first banner character ("" none)
  };
  // In the instant kill the roll 499 lies one below enemyMS 500. The hit is 400 + 1 = 401 and is
  // not halved. Health stops at 0, while the tally and the floating text keep the full 401.
  const Case cases[] = {
      {"a plain hit does half", true, [](auto&, auto&) {}, {}, 980, 20, "-20", "", ""},
      {"the opponent's plain hit too", false, [](auto&, auto&) {}, {}, 980, 20, "-20", "", ""},
      {"a critical hit does all and shows in the critical text",
       true,
       [](auto& a, auto&) { a.bob = 600; },
       {0, 0, 10, 599},
       928,
       72,
       "",
       "-72",
       "暴"},
      {"an instant kill is a plain hit of the target's health + 1, without banner",
       true,
       [](auto& a, auto& t) { a.enemyMS = 500, t.hp = 400; },
       {0, 499},
       0,
       401,
       "-401",
       "",
       ""},
      {"the opponent's too",
       false,
       [](auto& a, auto& t) { a.enemyMS = 500, t.hp = 400; },
       {0, 499},
       0,
       401,
       "-401",
       "",
       ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new match for each case: the last one's fighters may be gone.
    fight()->SetActive(false);
    StartMatch(true);
    Fighter& attacker = c.ownAttacks ? own(1) : foe(1);
    Fighter& target = c.ownAttacks ? foe(1) : own(1);
    state::ComboEntity a = Plain(c.ownAttacks ? "Player001" : "Player002", 1);
    state::ComboEntity t = Plain(c.ownAttacks ? "Player002" : "Player001", 1);
    c.change(a, t);
    // Reset also replaces both tallies, so the attack and hit totals checked below come from this
    // one blow.
    Reset(attacker, a);
    Reset(target, t);
    // The texts are emptied after binding, so an expected empty text means the attack wrote
    // nothing there.
    for (Fighter* f : {&attacker, &target})
      for (const auto& text : {f->playTxt, f->bobTxt, f->stxt1}) text->text.clear();
    ScriptedRolls rolls(c.rolls);
    // DoAttack takes the attacker's own team first and the opposing team second, so the lists swap
    // when the opponent attacks.
    if (c.ownAttacks) attacker.DoAttack(match().playScs1, match().playScs2);
    else attacker.DoAttack(match().playScs2, match().playScs1);
    EXPECT_FLOAT_EQ(target.pce.hp, c.targetHp);
    EXPECT_EQ(PubData::restAttack->at(attacker.TallyKey()).attack, c.dealt);
    EXPECT_EQ(PubData::restAttack->at(target.TallyKey()).hit, c.dealt);
    EXPECT_EQ(Text(target.playTxt), c.plainText);
    EXPECT_EQ(Text(target.bobTxt), c.critText);
    EXPECT_EQ(Text(attacker.stxt1), c.banner);
    EXPECT_EQ(target.isDead, c.targetHp <= 0);
    if (*c.critText) {
      engine::testing::RunFrames(10);
      EXPECT_EQ(target.bobTxt->go().localScale.x, 1) << "the critical number rises like any other";
    }
    PubData::isAttack = false;
  }
}

// The same rule must hold when the fighter has a skill to cast: 400 health gives 401 damage and no
// banner, although a skill would otherwise be in play.
TEST_F(Arena, AnInstantKillBySkillIsAPlainHitWithoutBanner) {
  BuildArena(Team(1), Opponents(1));
  StartMatch(true);
  state::ComboEntity a = Plain("Player001", 1);
  a.enemyMS = 500;
  a.hpn = 100;
  a.skills = {testing::MakeSkill("SKILL006", 1, 2, 2)};
  state::ComboEntity t = Plain("Player002", 1);
  t.hp = 400;
  Reset(own(1), a);
  Reset(foe(1), t);
  ScriptedRolls rolls({0, 0});
  own(1).DoAttack(match().playScs1, match().playScs2);
  EXPECT_TRUE(foe(1).isDead);
  EXPECT_EQ(PubData::restAttack->at(own(1).TallyKey()).attack, 401);
  EXPECT_EQ(Text(own(1).stxt1), "");
}

// Proficiency is kept on the player's role, not on the fighter's copy of the skill, so the checks
// read team[0]. The vector passed to BuildArena holds pointers to the same roles.
TEST_F(Arena, OnlyThePlayersSkillsGainProficiency) {
  std::vector<state::RolePtr> team = Team(1);
  BuildArena(team, Opponents(3));
  StartMatch(true);
  state::SkillEntity learnt = testing::MakeSkill("SKILL006", 1, 2, 2);
  learnt.seLevel = 1;
  learnt.seExp = 1000;
  team[0]->skills = {learnt};
  // The opponent's third fighter has the player's hero number.
  for (Fighter* caster : {&foe(3), &own(1)}) {
    state::ComboEntity c = Plain("Player001", caster->point);
    c.hpn = 100;
    c.skills = {learnt};
    Reset(*caster, c);
  }
  // The opponent casts first, while the counter is still 0. A match by hero number alone would
  // raise it at this point, before the player's own cast could hide the mistake.
  ScriptedRolls rolls;
  foe(3).DoAttack(match().playScs2, match().playScs1);
  EXPECT_EQ(team[0]->skills[0].seCurrExp, 0) << "an opponent with the same hero number gains the player nothing";
  // The first cast must finish and the lock be cleared before the player's fighter acts.
  engine::testing::RunFrames(40);
  PubData::isAttack = false;
  own(1).DoAttack(match().playScs1, match().playScs2);
  EXPECT_EQ(team[0]->skills[0].seCurrExp, 1);
}

TEST_F(Arena, DashesTakeATenthOfASecondToEitherSideOfTheTarget) {
  BuildArena(Team(1), Opponents(1));
  // BuildArena writes attackMove 0, so the dash has to be switched on after it.
  PubData::playerEntity->attackMove = 1;
  StartMatch(true);
  Reset(own(1), Plain("Player001", 1));
  Reset(foe(1), Plain("Player002", 1));
  struct Case {
    const char* name;
    bool ownAttacks;
    float offset;
  };
  for (const Case c : {Case{"the player's fighter stops left of its target", true, -0.5f},
                       Case{"the opponent's right of its target", false, 0.5f}}) {
    SCOPED_TRACE(c.name);
    Fighter& attacker = c.ownAttacks ? own(1) : foe(1);
    Fighter& target = c.ownAttacks ? foe(1) : own(1);
    const engine::Vec3 start = attacker.go().position();
    // The goal is fixed from the target's position before the attack: half a field unit to the
    // left for the player's fighter, half to the right for the opponent.
    const engine::Vec3 goal = target.go().position() + engine::Vec3{c.offset * kFieldUnit, 0, 0};
    ScriptedRolls rolls;
    if (c.ownAttacks) attacker.DoAttack(match().playScs1, match().playScs2);
    else attacker.DoAttack(match().playScs2, match().playScs1);
    // A frame lasts 0.02 s. After 3 frames, 0.06 s, the dash is still under way; after 5 frames,
    // 0.1 s, it has arrived. The later 40 frames leave time for the hit and the return.
    engine::testing::RunFrames(3);
    EXPECT_NE(attacker.go().position().x, goal.x) << "not there after 0.06 s";
    engine::testing::RunFrames(2);
    EXPECT_FLOAT_EQ(attacker.go().position().x, goal.x);
    engine::testing::RunFrames(40);
    EXPECT_FLOAT_EQ(attacker.go().position().x, start.x) << "and back";
    PubData::isAttack = false;
  }
}

// An icon knows its owner through es for an opponent and ps for the player's fighter. The opponent
// has no card, so its icon must hang on the figure itself.
TEST_F(Arena, StatusIconsOfTheOpponentStayOnItsFigure) {
  BuildArena(Team(1), Opponents(1));
  StartMatch(true);
  const state::SkillEntity poison = testing::MakeSkill("SKILL005", 1, 2, 2, "zd", 3, 0.1f);
  foe(1).addState(poison, 10, 0, 0);
  own(1).addState(poison, 10, 0, 0);
  ASSERT_EQ(foe(1).statePanel->childCount(), 1);
  auto* icon = foe(1).statePanel->children()[0]->GetComponent<PKStateImg>();
  ASSERT_NE(icon, nullptr);
  EXPECT_EQ(icon->es(), &foe(1));
  EXPECT_EQ(icon->ps(), nullptr);
  ASSERT_EQ(own(1).card.statePanel->childCount(), 1) << "the player's go on its card";
  EXPECT_EQ(own(1).card.statePanel->children()[0]->GetComponent<PKStateImg>()->ps(), &own(1));
  // After 1.1 s one tick of 10 has been taken: 1000 - 10 = 990. The match's step is off here, so
  // the ticking does not depend on it.
  engine::testing::RunSeconds(1.1f);
  EXPECT_FLOAT_EQ(foe(1).pce.hp, 990) << "it ticks like the map battle's";
}

// These tests let the match run its own frame step. The fighters get plain values and stand still,
// so health changes when a test makes it change.
class ArenaEnd : public ArenaScene {
 protected:
  void SetUp() override {
    ArenaScene::SetUp();
    BuildArena(Team(2), Opponents(2));
    StartMatch();
    engine::testing::RunFrames(1);
    for (Fighter* f : {&own(1), &own(2), &foe(1), &foe(2)}) {
      // Each fighter keeps its hero number and position, so its tally key stays the same and the
      // new tally replaces the old one instead of adding a second.
      Reset(*f, Plain(f->pce.mrNO->c_str(), f->point));
      Still(*f, 0);
    }
  }
  // Frames until the match is over (or the limit).
  int RunUntilOver(int limit = 200) {
    for (int f = 1; f <= limit; ++f) {
      engine::testing::RunFrames(1);
      if (match().isEndAttack) return f;
    }
    return -1;
  }
};

// Each side has two fighters with the same health, so the sums in the notice are double the
// table's values: 800.25 each gives 1600.50 against 1600.00.
TEST_F(ArenaEnd, AtTheTimeOutTheRemainingHealthDecides) {
  struct Case {
    const char* name;
    float own, foe;
    bool win;
    const char* notice;
  };
  const Case cases[] = {
      {"equal health is a loss", 800, 800, false, "红方剩余气血:1600.00\r\n蓝方剩余气血:1600.00\r\n蓝方获胜!"},
      {"more health wins", 800.25f, 800, true, "红方剩余气血:1600.50\r\n蓝方剩余气血:1600.00\r\n红方获胜!"},
      {"less health loses", 10, 800, false, "红方剩余气血:20.00\r\n蓝方剩余气血:1600.00\r\n蓝方获胜!"},
  };
  bool first = true;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // SetUp has already started the first match. Later cases must close the finished one and start
    // again, and the new fighters must be stilled again or they would fight during the countdown.
    if (!first) {
      match().AttackSuccessClick();
      StartMatch();
      engine::testing::RunFrames(1);
      for (Fighter* f : {&own(1), &own(2), &foe(1), &foe(2)}) Still(*f, 0);
    }
    first = false;
    for (Fighter* f : {&own(1), &own(2)}) f->pce.hp = c.own;
    for (Fighter* f : {&foe(1), &foe(2)}) f->pce.hp = c.foe;
    // One second left at 0.02 s a frame is about 50 frames, hence the window from 45 to 55.
    match().ratotalTime = 1;
    const int frames = RunUntilOver();
    EXPECT_GT(frames, 45);
    EXPECT_LT(frames, 55);
    // isPlayerEnd marks the player's defeat, so it is the opposite of the win flag.
    EXPECT_EQ(match().isPlayerEnd, !c.win);
    const std::vector<std::string> texts = WindowTexts();
    EXPECT_TRUE(Shows(texts, "倒计时结束(30)"));
    EXPECT_TRUE(Shows(texts, c.notice));
    EXPECT_FALSE(result()->activeSelf()) << "the end pause comes first";
    // The result panel opens after the end pause, which 2.1 s is enough to cover. The fight's
    // attack and control panels are hidden by then.
    engine::testing::RunSeconds(2.1f);
    EXPECT_TRUE(match().isAttackEnd);
    EXPECT_EQ(PubData::currPlayerSuccess, c.win);
    EXPECT_TRUE(result()->activeSelf());
    EXPECT_FALSE(match().attackPanel->activeSelf());
    EXPECT_FALSE(match().contrPanel->activeSelf());
    // All cases show the same time-out toast, so it must be cleared or the next case would pass on
    // the old one.
    for (const std::string& name : engine::testing::WindowsUnder("BGMain"))
      PubData::OnFadeComplete(name);
  }
}

// When both sides fall in the same frame the player loses, just as equal health loses at the
// time-out.
TEST_F(ArenaEnd, AWipeOutEndsTheMatchAndStopsTheCountdown) {
  struct Case {
    const char* name;
    bool ownDown, foesDown;
    bool win;
  };
  for (const Case c : {Case{"the opponents down", false, true, true}, Case{"the player's side down", true, false, false},
                       Case{"both down in one frame", true, true, false}}) {
    SCOPED_TRACE(c.name);
    match().AttackSuccessClick();
    StartMatch();
    // The countdown runs for 60 frames, 1.2 s, before the blow, so the check that it stopped is
    // made on a clock that was really moving.
    engine::testing::RunFrames(60);
    const float left = match().ratotalTime;
    if (c.ownDown)
      for (Fighter* f : {&own(1), &own(2)}) f->ReceiveDamage(100000, false, true, "", 0);
    if (c.foesDown)
      for (Fighter* f : {&foe(1), &foe(2)}) f->ReceiveDamage(100000, false, true, "", 0);
    // The end must be noticed in the very next frame. The limit of 2 leaves room to tell a late
    // end from none at all.
    EXPECT_EQ(RunUntilOver(2), 1);
    const std::string shown = Text(match().runTimeTxt);
    engine::testing::RunSeconds(1);
    EXPECT_EQ(match().ratotalTime, left) << "the countdown stopped";
    EXPECT_EQ(Text(match().runTimeTxt), shown);
    engine::testing::RunSeconds(1.1f);
    EXPECT_TRUE(match().isAttackEnd);
    EXPECT_EQ(PubData::currPlayerSuccess, c.win);
  }
}

// With one second left and 0.01 s in the interval, the next 0.02 s frame uses up the countdown.
// The wipe-out is found in that same frame, so both endings meet.
TEST_F(ArenaEnd, AWipeOutAsTheCountdownEndsAlsoShowsTheTimeOut) {
  match().ratotalTime = 1;
  match().raintervalTime = 0.01f;
  for (Fighter* f : {&foe(1), &foe(2)}) f->ReceiveDamage(100000, false, true, "", 0);
  EXPECT_EQ(RunUntilOver(1), 1);
  EXPECT_TRUE(Shows(WindowTexts(), "倒计时结束(30)"));
  EXPECT_FALSE(match().isPlayerEnd) << "the outcome is the wipe-out's";
}

// Without an animator the action cannot finish, and the lock it took stays held. The match must
// then still end through the countdown.
TEST_F(ArenaEnd, AnActionThatNeverEndsKeepsTheLockUntilTheTimeOut) {
  own(1).playerAnimator = nullptr;
  own(1).pce.currspeed = 150;
  engine::testing::RunFrames(1);
  ASSERT_EQ(match().lastFrame().actor, &own(1));
  // Both opponents are far above the 100 needed to act, so a free lock would let one act at once.
  // None does for 100 frames, or 2 s.
  foe(1).pce.currspeed = 400;
  foe(2).pce.currspeed = 300;
  for (int i = 0; i < 100; ++i) {
    engine::testing::RunFrames(1);
    ASSERT_EQ(match().lastFrame().actor, nullptr);
  }
  EXPECT_TRUE(PubData::isAttack);
  match().ratotalTime = 1;
  EXPECT_GT(RunUntilOver(), 0);
  // The single hit took health from the opponents while the player's side lost none, so the
  // player's sum is higher at the time-out.
  EXPECT_FALSE(match().isPlayerEnd) << "the one hit decides";
}

// The tab lock outlives the fight and is lifted by the button, not by the end of the match. The
// win's star must already show on the main panel, as "X 1".
TEST_F(ArenaEnd, ContinueGoesBackToTheArenaPanel) {
  for (Fighter* f : {&foe(1), &foe(2)}) f->ReceiveDamage(100000, false, true, "", 0);
  engine::testing::RunSeconds(2.2f);
  ASSERT_TRUE(result()->activeSelf());
  EXPECT_TRUE(PubData::isPKAttack) << "the result keeps the tabs shut";
  ASSERT_TRUE(engine::testing::Click("PkPanel/PKSuccessPanel/continueBtn"));
  EXPECT_FALSE(fight()->activeSelf());
  EXPECT_FALSE(result()->activeSelf());
  EXPECT_TRUE(match().attackPanel->activeSelf());
  EXPECT_TRUE(match().contrPanel->activeSelf());
  EXPECT_TRUE(pkPanel->FindChild("PKMainPanel")->activeSelf());
  EXPECT_FALSE(PubData::isPKAttack);
  EXPECT_EQ(engine::testing::ReadText("PkPanel/PKMainPanel/StarPanel/pcountTxt"), "X 1");
}

}  // namespace
}  // namespace battle

namespace battle {
namespace {

class ArenaBesidePvE : public testing::ArenaScene {};

// A match can begin by the button or through AutoPKAttack when a team arrives, and both ways must
// refuse. Any one of the three states is enough to block them.
TEST_F(ArenaBesidePvE, TheArenaRefusesWhileAMapBattleOrItsResultIsOpen) {
  BuildArena(Team(1), Opponents(1));
  PubData::pkList = {"900_乙"};
  struct Case {
    const char* name;
    std::function<void()> arrange;
  };
  const Case cases[] = {
      {"the battle panel shown", [this] { panel->SetActive(true); }},
      {"the result panel shown", [] { PubData::pd->successPanel->SetActive(true); }},
      {"a battle running behind another panel", [] { PubData::isAttacking = true; }},
  };
  const char* notice = "为确保竞技数据实时性 , 请先退出其他(冒险,极限,天梯)战斗页面!";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // All three states are cleared before one is set, so each case proves that its own state
    // blocks the match.
    panel->SetActive(false);
    PubData::pd->successPanel->SetActive(false);
    PubData::isAttacking = false;
    c.arrange();
    // The match button, and a team that arrives while the map battle is open.
    ASSERT_TRUE(engine::testing::Click("PkPanel/PKMainPanel/PKManager/matchBtn"));
    EXPECT_TRUE(Shows(WindowTexts(), notice));
    PKAttackManager::pd->AutoPKAttack();
    EXPECT_FALSE(fight()->activeSelf());
    // A refused match must not use up one of the player's matches, so the done count stays at 0.
    EXPECT_EQ(PubData::playerEntity->count.pkDoneCount, 0);
    // The notice is the same in each case, so the old one is removed before the next check.
    for (const std::string& name : engine::testing::WindowsUnder("BGMain")) PubData::OnFadeComplete(name);
    engine::testing::RunFrames(1);
  }
}

}  // namespace
}  // namespace battle

namespace battle {
namespace {

class ArenaBackground : public testing::ArenaScene {};

// The arena and the map battles share PubData::attackBG, and the fight panel takes its picture
// from there when a match starts.
TEST_F(ArenaBackground, TheChosenBackgroundStaysUntilAMapLaunchWritesAnother) {
  BuildArena(Team(1), Opponents(1));
  EXPECT_EQ(PubData::attackBG, "PKBG/bg1") << "the arena panel's default";
  ASSERT_TRUE(engine::testing::Click("PkPanel/PKMainPanel/BGPanel/PKBGImg3"));
  StartMatch();
  EXPECT_EQ(fight()->GetComponent<engine::ui::Image>()->sprite, "PKBG/bg3");
  // The match is closed first so that StartMatch shows the panel anew. Writing attackBG directly
  // stands for a map launch.
  match().AttackSuccessClick();
  PubData::attackBG = "map_bg_07";
  StartMatch();
  EXPECT_EQ(fight()->GetComponent<engine::ui::Image>()->sprite, "map_bg_07") << "the last written by either";
}

}  // namespace
}  // namespace battle
