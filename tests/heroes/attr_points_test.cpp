// The attribute-point screen: the gains of one point by stat, class and rebirth count, taking
// pending points back, confirming into the point layer, the free reset, browsing, and the sheet.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "engine/tween.h"
#include "heroes/me_role_attrs.h"
#include "hero_screen_fixture.h"
#include "state/red_point_manager.h"

namespace heroes {
namespace {

using engine::testing::Click;
using engine::testing::FindPath;
using engine::testing::ReadText;
using state::PubData;

const std::string kPanel = "RolesPanel/RoleAttrsPanel/";

// The pending gains on screen: value name to text, for those shown.
std::map<std::string, std::string> Pending() {
  std::map<std::string, std::string> shown;
  for (const char* v : {"hp", "ak", "bk", "mak", "mbk", "miss", "mmiss", "speed"}) {
    // Hidden and missing objects are both left out, so an empty map means no gain is on show, even
    // if a hidden label still holds text.
    engine::GameObject* o = FindPath(kPanel + "Sheet/tmp" + v + "Val");
    if (o && o->activeSelf()) shown[v] = o->GetComponent<engine::ui::Text>()->text;
  }
  return shown;
}

class AttrPointsTest : public HeroScreenTest {
 protected:
  // Heroes of the given classes; the first has `points` unspent points and `confirmed` spent ones.
  void OpenPanel(std::vector<int> classes, int points, int rebirths = 0, state::RoleDiyAttr confirmed = {}) {
    // The points argument replaces any sumCount in the confirmed set, so callers give only the
    // spent counts. The heroes are level 50, which the reset tests rely on for their totals.
    OpenHeroTab([&](state::PlayerEntity& p) {
      for (int n : classes) p.roles.push_back(Hero(n, 50));
      confirmed.sumCount = points;
      p.roles[0]->mrDiyCount = confirmed;
      p.roles[0]->mrPowerLevel = rebirths;
    });
    ASSERT_TRUE(Click("RolesPanel/toolPanel/roleAttrBtn"));
    ASSERT_TRUE(MeRoleAttrs::pd);
  }
  // The stat's name occurs twice in the path: "TG" with "Add" clicks TGRow/TGAdd under the panel.
  // The result says whether the button took the click, not whether a point moved.
  static ::testing::AssertionResult Tap(const std::string& stat, const char* what) {
    return Click(kPanel + stat + "Row/" + stat + what);
  }
  static std::string Left() { return ReadText(kPanel + "sumCountTxt").value_or(""); }
  static std::string Count(const std::string& stat) {
    return ReadText(kPanel + stat + "Row/" + stat + "ValTxt").value_or("");
  }
};

struct GainCase {
  int heroClass;
  int rebirths;
  const char* stat;
  // The expected texts as Pending returns them, so a value absent here must be hidden on the
  // sheet.
  std::map<std::string, std::string> pending;
};

TEST_F(AttrPointsTest, OnePointGainsByStatClassAndRebirths) {
  // Class and rebirths both shape a gain. Class 2's agility gives 7 attack with no rebirth and 8
  // with two, while its miss and speed gains stay the same.
  const GainCase cases[] = {
      {1, 0, "TG", {{"hp", "13"}, {"bk", "4"}}},
      {5, 3, "TG", {{"hp", "19.5"}, {"bk", "7.5"}}},
      {4, 0, "LL", {{"ak", "4"}, {"bk", "1.5"}}},
      {5, 0, "LL", {{"ak", "5"}, {"bk", "5"}}},
      {3, 2, "JS", {{"mak", "11"}, {"mbk", "6"}}},
      {6, 1, "JS", {{"mak", "8"}, {"mbk", "6.5"}}},
      {2, 0, "MJ", {{"miss", "0.1"}, {"speed", "0.15"}, {"ak", "7"}}},
      {2, 2, "MJ", {{"miss", "0.1"}, {"speed", "0.15"}, {"ak", "8"}}},
      // Agility adds physical attack only for the archer; its text is shown all the same.
      {1, 4, "MJ", {{"miss", "0.3"}, {"speed", "0.2"}, {"ak", "0"}}},
      {4, 0, "MJ", {{"miss", "0.3"}, {"speed", "0.3"}, {"ak", "0"}}},
      {2, 0, "WX", {{"mbk", "5"}, {"mmiss", "0.4"}}},
      {3, 1, "WX", {{"mbk", "8.5"}, {"mmiss", "0.3"}}},
  };
  for (const GainCase& c : cases) {
    SCOPED_TRACE(std::string(c.stat) + " class " + std::to_string(c.heroClass) + " rebirths " + std::to_string(c.rebirths));
    NextCase();
    OpenPanel({c.heroClass}, 3, c.rebirths);
    ASSERT_TRUE(Tap(c.stat, "Add"));
    auto pending = Pending();
    // A pending "0" is shown only for the archer's attack: other zero texts stay hidden.
    if (c.pending.count("ak") && c.pending.at("ak") == "0") {
      EXPECT_TRUE(FindPath(kPanel + "Sheet/tmpakVal")->activeSelf());
      pending["ak"] = ReadText(kPanel + "Sheet/tmpakVal").value_or("");
    }
    EXPECT_EQ(pending, c.pending);
    EXPECT_EQ(Left(), "剩余点数:2");
    EXPECT_EQ(Count(c.stat), "1");
  }
}

TEST_F(AttrPointsTest, ConfirmingMovesThePendingGainsIntoThePointLayer) {
  OpenPanel({1}, 2);
  // Taken before any tap, so the check after confirming shows that the hero's total rose by
  // exactly the two points' gains.
  const float hpBefore = RosterHero(0).mrAttr.hp;
  ASSERT_TRUE(Tap("TG", "Add"));
  ASSERT_TRUE(Tap("TG", "Add"));
  // The button still takes the click, but the gains stay at two points' worth: 2 x 13 hp and 2 x 4
  // bk.
  ASSERT_TRUE(Tap("TG", "Add")) << "a third tap with no point left";
  EXPECT_EQ(Pending(), (std::map<std::string, std::string>{{"hp", "26"}, {"bk", "8"}}));
  EXPECT_EQ(Left(), "剩余点数:0");
  // Read after the taps, so the later comparison shows that confirming itself saves.
  const auto saves = Saves();
  ASSERT_TRUE(Click(kPanel + "confirmBtn"));
  const state::MeRoleEntity& hero = RosterHero(0);
  EXPECT_FLOAT_EQ(hero.mrDiyAttr.hp, 26);
  EXPECT_FLOAT_EQ(hero.mrDiyAttr.bk, 8);
  EXPECT_EQ(hero.mrDiyCount->sumCount, 0);
  EXPECT_EQ(hero.mrDiyCount->tgCount, 2);
  EXPECT_EQ(hero.diySum, 2);
  EXPECT_FLOAT_EQ(hero.mrAttr.hp, hpBefore + 26);
  EXPECT_GT(Saves(), saves);
  EXPECT_EQ(Toast(), "属性增加成功!");
  EXPECT_TRUE(Pending().empty());
  EXPECT_EQ(Count("TG"), "2");
}

TEST_F(AttrPointsTest, ConfirmingWithNothingPendingChangesNothing) {
  OpenPanel({1}, 2);
  const auto saves = Saves();
  // The click lands, yet there is no save and no toast, and both unspent points remain.
  ASSERT_TRUE(Click(kPanel + "confirmBtn"));
  EXPECT_EQ(Saves(), saves);
  EXPECT_EQ(Toast(), "");
  EXPECT_EQ(RosterHero(0).mrDiyCount->sumCount, 2);
}

TEST_F(AttrPointsTest, APendingPointComesBackWithItsGains) {
  OpenPanel({3}, 2);
  ASSERT_TRUE(Tap("MJ", "Add"));
  ASSERT_TRUE(Tap("MJ", "Diff"));
  EXPECT_TRUE(Pending().empty());
  EXPECT_EQ(Left(), "剩余点数:2");
  EXPECT_EQ(Count("MJ"), "0");

  NextCase();
  OpenPanel({1}, 2);
  ASSERT_TRUE(Tap("TG", "Add"));
  ASSERT_TRUE(Tap("LL", "Add"));
  ASSERT_TRUE(Tap("TG", "Diff"));
  // Both stats raise bk, by 4 for TG and 3 for LL. Taking TG back must remove just its own share,
  // 7 - 4 = 3. The hp gain drops to zero, so its label is hidden and no longer counted as pending,
  // though it still reads "0".
  EXPECT_EQ(Pending(), (std::map<std::string, std::string>{{"ak", "7"}, {"bk", "3"}}));
  EXPECT_EQ(ReadText(kPanel + "Sheet/tmphpVal"), "0");
}

struct TakeBackCase {
  const char* what;
  int heroClass;
  state::RoleDiyAttr confirmed;
  // Two letters of stat, then the button's suffix; the loop splits each entry at that point.
  std::vector<std::string> taps;  // "TGAdd", "LLDiff", ...
  const char* diff;               // the stat taken back last
  bool taken;
};

TEST_F(AttrPointsTest, OnlyAPointSpentOnTheScreenComesBack) {
  const TakeBackCase cases[] = {
      // The archer's agility fills the attack and the constitution the defence that strength
      // raises: the texts alone would let a point be made from nothing.
      {"strength never spent", 2, {}, {"MJAdd", "TGAdd"}, "LL", false},
      {"confirmed strength stays", 1, {.llCount = 3}, {"TGAdd", "JSAdd"}, "LL", false},
      {"confirmed strength with nothing pending", 1, {.llCount = 3}, {}, "LL", false},
      {"strength spent here on top of confirmed points", 1, {.llCount = 3}, {"LLAdd"}, "LL", true},
  };
  for (const TakeBackCase& c : cases) {
    SCOPED_TRACE(c.what);
    NextCase();
    OpenPanel({c.heroClass}, 5, 0, c.confirmed);
    for (const std::string& tap : c.taps) ASSERT_TRUE(Tap(tap.substr(0, 2), tap.substr(2).c_str())) << tap;
    // The baseline is read after the preparing taps and just before the take-back, so any
    // difference comes from that one click.
    const std::string before = Left();
    const std::string count = Count(c.diff);
    const auto pending = Pending();
    // The click must land in every case, including those where the point is refused; the refusal
    // shows in the unchanged texts, not in the result of Tap.
    ASSERT_TRUE(Tap(c.diff, "Diff"));
    if (c.taken) {
      EXPECT_NE(Left(), before);
      EXPECT_EQ(Count(c.diff), std::to_string(std::stoi(count) - 1));
    } else {
      EXPECT_EQ(Left(), before);
      EXPECT_EQ(Count(c.diff), count);
      EXPECT_EQ(Pending(), pending);
    }
    // Whatever happened, confirming never leaves more points than the hero had.
    ASSERT_TRUE(Click(kPanel + "confirmBtn"));
    const state::RoleDiyAttr& points = *RosterHero(0).mrDiyCount;
    // Points move between the unspent sum and the five stats but their total is fixed: 5 in the
    // first case, and 5 + 3 = 8 in those with confirmed strength. A point taken back without being
    // spent here would raise it.
    EXPECT_EQ(points.sumCount + points.tgCount + points.llCount + points.jsCount + points.mjCount + points.wxCount,
              5 + c.confirmed.llCount);
    EXPECT_GE(points.llCount, c.confirmed.llCount);
  }
}

TEST_F(AttrPointsTest, TheResetReturnsEveryPointForFree) {
  OpenPanel({1}, 4, 2, {.tgCount = 10, .mjCount = 3});
  // OpenPanel sets the counts but not what they earned, so the test fills in the layer by hand:
  // 130 hp for 10 points at 13 each, and 10 + 3 = 13 points spent.
  RosterHero(0).mrDiyAttr.hp = 130;
  RosterHero(0).diySum = 13;
  Player().gem = 77;
  // Leaves a pending point on the screen, which the reset has to drop along with the confirmed
  // ones.
  ASSERT_TRUE(Tap("TG", "Add"));
  ASSERT_TRUE(Click(kPanel + "resetBtn"));
  const state::MeRoleEntity& hero = RosterHero(0);
  // The sum is worked out afresh from level and rebirths, 49 x 7 = 343, and not from the 4 + 13
  // points the hero held.
  EXPECT_EQ(hero.mrDiyCount->sumCount, 49 * 7) << "(level - 1) x (rebirths + 5)";
  EXPECT_EQ(hero.mrDiyCount->tgCount, 0);
  EXPECT_EQ(hero.mrDiyCount->mjCount, 0);
  EXPECT_EQ(hero.diySum, 0);
  EXPECT_FLOAT_EQ(hero.mrDiyAttr.hp, 0);
  // The reset leaves its reason in the shared state; the next test sends the same value through
  // the dispatcher.
  EXPECT_EQ(PubData::clickType, 3);
  EXPECT_EQ(Player().gem, 77);
  EXPECT_EQ(Toast(), "属性点重置成功!");
  EXPECT_TRUE(Pending().empty());
  EXPECT_EQ(Left(), "剩余点数:343");
}

TEST_F(AttrPointsTest, TheRewardDispatchersResetReasonResetsTheHeroShown) {
  OpenPanel({1, 2}, 0, 0, {.llCount = 49});
  // Going right and back left makes the first hero the one shown again, so the reset has to follow
  // the current selection after browsing.
  ASSERT_TRUE(Click(kPanel + "RightBtn"));
  ASSERT_TRUE(Click(kPanel + "LeftBtn"));
  PubData::clickType = 3;
  PubData::OnReward();
  // With no rebirths the factor is 5, so 49 x 5 = 245.
  EXPECT_EQ(RosterHero(0).mrDiyCount->sumCount, 49 * 5);
  EXPECT_EQ(RosterHero(0).mrDiyCount->llCount, 0);
  EXPECT_EQ(Left(), "剩余点数:245");
}

TEST_F(AttrPointsTest, BrowsingMovesTheHeroScreenAlongAndDropsThePendingPoints) {
  OpenPanel({1, 2, 3}, 2);
  ASSERT_TRUE(Tap("TG", "Add"));
  ASSERT_TRUE(Click(kPanel + "RightBtn"));
  // The panel, the shared selection and the hero screen must all point to the same hero object
  // after browsing, or the screens would act on different heroes.
  EXPECT_EQ(MeRoleAttrs::pd->currSelMR, Player().roles[1]);
  EXPECT_EQ(PubData::currSelMREntity, Player().roles[1]);
  EXPECT_EQ(Screen().currMRE, Player().roles[1]) << "the hero screen shows the same hero";
  EXPECT_EQ(Screen().currMREIndex, 1);
  EXPECT_TRUE(Pending().empty());
  EXPECT_EQ(RosterHero(0).mrDiyCount->sumCount, 2) << "the pending point changed nothing";
  // The first of these clicks reaches the third hero; the second has nowhere to go and must not
  // wrap round to the first.
  ASSERT_TRUE(Click(kPanel + "RightBtn"));
  ASSERT_TRUE(Click(kPanel + "RightBtn"));
  EXPECT_EQ(MeRoleAttrs::pd->currSelMR, Player().roles[2]) << "the last hero stays";
  ASSERT_TRUE(Click(kPanel + "CloseBtn"));
  // Once the panel closes, the screen beneath names the hero browsed to, not the one it was opened
  // with.
  EXPECT_EQ(engine::testing::ReadText("RolesPanel/Sheet/nameTxt"), "法师");
}

TEST_F(AttrPointsTest, TheSheetShowsEveryValueWithItsOffset) {
  OpenHeroTab([](state::PlayerEntity& p) {
    // A team of one bond, whose speed bonus the sheet adds.
    auto hero = Hero(1, 50);
    // Values go into the level layer, and the sheet shows them after its own adjustments.
    state::RoleAttr& l = hero->mrLevelAttr;
    l.hp = 1000;
    l.ak = 100;
    l.miss = 2.5f;
    l.bob = 95;
    l.fullHPN = 20;
    l.speed = 3;
    l.hpnAdd = 35;
    l.subhpn = 4;
    hero->mrExp = 12;
    hero->mrNextExp = 3400;
    p.roles.push_back(hero);
    for (int n : {2, 3, 5}) p.roles.push_back(Hero(n, 50));
  });
  ASSERT_TRUE(Click("RolesPanel/toolPanel/roleAttrBtn"));
  // The texts differ from the stored values: 1000 hp reads 1003 and 100 ak reads 102. The
  // percentages fit adding 5 and dividing by 10, so a bob of 95 reads 10.00%. hpnAdd and subhpn
  // appear as stored.
  const std::map<std::string, std::string> expected = {
      {"hpTxt", "1003"},        {"akTxt", "102"},       {"missTxt", "8"},       {"hitTxt", "5"},
      {"bobTxt", "10.00%"},     {"mbobTxt", "0.50%"},   {"fullHPNTxt", "2.00%"}, {"speedTxt", "68"},
      {"hpnAddTxt", "35"},      {"subhpnTxt", "4"},     {"missResHpTxt", "0"},  {"hpnByDamageTxt", "10"},
  };
  for (const auto& [name, text] : expected) EXPECT_EQ(ReadText(kPanel + "Sheet/" + name), text) << name;
  EXPECT_EQ(ReadText(kPanel + "cexpTxt"), "12");
  // Despite its name, this label holds the experience needed for the next level.
  EXPECT_EQ(ReadText(kPanel + "rnameTxt"), "3400");
  EXPECT_EQ(ReadText(kPanel + "addExpTxt"), "100.00%");
}

TEST_F(AttrPointsTest, OpeningClearsTheHerosDotAndThePointTextDrawsAttention) {
  // Just the first hero gets points; the second has none, which is what turns the text black after
  // browsing.
  OpenPanel({1, 2}, 3);
  EXPECT_FALSE(FindPath("RolesPanel/RolePlaces/Point1/role1Img")->activeSelf());
  auto* sum = FindPath(kPanel + "sumCountTxt")->GetComponent<engine::ui::Text>();
  EXPECT_EQ(sum->color.To32(), PubData::GetColorByLevel(1, 255));
  EXPECT_TRUE(engine::Tweens::IsTweening(sum->gameObject()));
  ASSERT_TRUE(Click(kPanel + "RightBtn"));
  EXPECT_EQ(sum->color.To32(), (engine::Color32{0, 0, 0, 255})) << "no point left: black";

  // A player created in this run gets a longer pulse, once.
  NextCase();
  OpenHeroTab([](state::PlayerEntity& p) { p.roles.push_back(Hero(1, 5)); });
  PubData::isFirst = true;
  // The points and the first-run flag are set after the hero tab is open but before the attribute
  // panel opens, since opening the panel reads the flag and clears it.
  Player().roles[0]->mrDiyCount->sumCount = 20;
  ASSERT_TRUE(Click("RolesPanel/toolPanel/roleAttrBtn"));
  EXPECT_FALSE(PubData::isFirst);
  // The scale rises and falls during the pulse, so the test keeps the largest value seen over 60
  // frames. The tolerance allows for a peak that falls between two frames.
  float largest = 0;
  for (int frame = 0; frame < 60; ++frame) {
    engine::testing::RunFrames(1);
    largest = std::max(largest, FindPath(kPanel + "sumCountTxt")->localScale.x);
  }
  EXPECT_NEAR(largest, 1.3f, 0.01f);
}

}  // namespace
}  // namespace heroes
