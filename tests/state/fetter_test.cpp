// Team bonds: the bond check over any order of the battle team, heroes outside it, a short roster,
// and the bond texts.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/log.h"
#include "state/file_utils.h"
#include "state/pub_data.h"
#include "state/records_player.h"

#include "service_test_fixture.h"

namespace state {
namespace {

// Sets up a roster, runs the bond check and compares the bond fields left on each hero, then
// checks the bond search and the bond texts. The tests share the static player in PubData: Roster
// refills its hero list, CheckFetter reads the first four positions as the team, and ExpectBond
// compares the six bond fields. SetUp has to install the player and wake the service before a
// check can run, because the bond table is built on waking. The redraw hook counts how often a
// check asks for the hero screen.
class FetterTest : public ServiceTest {
 protected:
  void SetUp() override {
    ServiceTest::SetUp();
    PubData::playerEntity = NewPlayerEntity("001", "1");
    // The service builds its bond table when it wakes.
    engine::GameObject::Create("PubData")->AddComponent<PubData>();
    PubData::selPoint1Hook = [this] { ++redraws_; };
  }
  void TearDown() override {
    // The hook is static and holds this fixture's address, so it must be cleared before the
    // fixture goes away.
    PubData::selPoint1Hook = nullptr;
    ServiceTest::TearDown();
  }

  static void Roster(const std::vector<std::string>& numbers) {
    auto& roles = PubData::playerEntity->roles;
    roles.clear();
    for (const auto& no : numbers) {
      auto hero = std::make_shared<MeRoleEntity>();
      hero->mrNO = no;
      // Stale values from an earlier check.
      hero->fetterNo = "Fetter03";
      hero->fetterSpeed = 90;
      hero->fetterEffe = 0.5f;
      // No bond gives 7 here. The three stale values above equal those of kErosion, so without
      // this one a check that wrote nothing would pass for an erosion team.
      hero->fetterHitHpn = 7;
      roles.push_back(hero);
    }
  }

  int redraws_ = 0;
};

// The constants below fill this by position, so the order of the members matters; members left out
// stay 0.
struct BondValues {
  std::string no;
  float speed = 0;
  float controlTime = 0;
  int hitHpn = 0;
  int damaHpn = 0;
  float effe = 0;
};

void ExpectBond(const MeRoleEntity& hero, const BondValues& v) {
  EXPECT_EQ(hero.fetterNo, v.no);
  EXPECT_EQ(hero.fetterSpeed, v.speed);
  EXPECT_EQ(hero.fetterControlTime, v.controlTime);
  EXPECT_EQ(hero.fetterHitHpn, v.hitHpn);
  EXPECT_EQ(hero.fetterDamaHpn, v.damaHpn);
  EXPECT_EQ(hero.fetterEffe, v.effe);
}

const BondValues kNone{""};
const BondValues kControl{"Fetter01", 60, 0.5f, 0, 0, 0};
const BondValues kRage{"Fetter02", 30, 0, 5, 5, 0};
const BondValues kErosion{"Fetter03", 90, 0, 0, 0, 0.5f};

TEST_F(FetterTest, TheTeamGetsABondWhenItIsExactlyThatBondsHeroesInAnyOrder) {
  struct Case {
    std::vector<std::string> team;
    BondValues bond;
  };
  // The last three teams are near misses: each shares three heroes with two different bonds.
  // Player001 to Player004, for example, has three of the control team and three of the rage team,
  // and still gets nothing.
  const std::vector<Case> cases = {
      {{"Player001", "Player002", "Player003", "Player005"}, kControl},
      {{"Player002", "Player005", "Player001", "Player003"}, kControl},
      {{"Player005", "Player003", "Player002", "Player001"}, kControl},
      {{"Player001", "Player002", "Player004", "Player006"}, kRage},
      {{"Player006", "Player004", "Player002", "Player001"}, kRage},
      {{"Player004", "Player001", "Player006", "Player002"}, kRage},
      {{"Player003", "Player004", "Player005", "Player006"}, kErosion},
      {{"Player006", "Player005", "Player004", "Player003"}, kErosion},
      {{"Player001", "Player002", "Player003", "Player004"}, kNone},
      {{"Player001", "Player002", "Player003", "Player006"}, kNone},
      {{"Player003", "Player004", "Player005", "Player001"}, kNone},
  };
  for (const auto& c : cases) {
    std::string names;
    for (const auto& no : c.team) names += no + " ";
    SCOPED_TRACE(names);
    Roster(c.team);
    // The count is per case, and a team without a bond must redraw once too.
    redraws_ = 0;
    PubData::CheckFetter();
    for (const auto& hero : PubData::playerEntity->roles) ExpectBond(*hero, c.bond);
    EXPECT_EQ(redraws_, 1) << "the hero screen redraws after every check of a full team";
  }
}

TEST_F(FetterTest, HeroesOutsideTheTeamNeverCarryBondValues) {
  // Positions 4 and 5 hold bond heroes of the team's own bond.
  Roster({"Player002", "Player005", "Player001", "Player003", "Player004", "Player006"});
  PubData::CheckFetter();
  // This refers to the list itself, which Roster clears and refills in place, so the last loop
  // sees the five new heroes.
  const auto& roles = PubData::playerEntity->roles;
  for (std::size_t i = 0; i < 4; ++i) ExpectBond(*roles[i], kControl);
  ExpectBond(*roles[4], kNone);
  ExpectBond(*roles[5], kNone);

  // A fifth hero of the right bond does not replace a wrong fourth.
  Roster({"Player001", "Player002", "Player003", "Player004", "Player005"});
  PubData::CheckFetter();
  for (const auto& hero : roles) ExpectBond(*hero, kNone);
}

TEST_F(FetterTest, WithThreeHeroesTheCheckOnlyClears) {
  Roster({"Player001", "Player002", "Player003"});
  PubData::CheckFetter();
  for (const auto& hero : PubData::playerEntity->roles) ExpectBond(*hero, kNone);
  // The stale values are gone, yet a roster of fewer than four asks for no redraw.
  EXPECT_EQ(redraws_, 0);
}

TEST_F(FetterTest, TheSearchNarrowsTheWorkingListToTheMatchingHeroList) {
  PubData::InitFetterKeys();
  EXPECT_EQ(PubData::pd->fetterKeys.size(), 3u);
  // Two numbers are enough to match: the result is the first hero list that holds both. The
  // control list lacks them and is dropped, taking the working list from 3 to 2.
  EXPECT_EQ(PubData::IsContansNo("Player004,Player006"), "Player001,Player002,Player004,Player006");
  EXPECT_EQ(PubData::pd->fetterKeys.size(), 2u) << "both lists with the support and the tank remain";
  // A search leaves the working list narrowed, so it must be refilled or the next search would
  // start from two lists.
  PubData::InitFetterKeys();
  EXPECT_FALSE(PubData::IsContansNo("Player001,Player002,Player003,Player004").has_value());
  EXPECT_TRUE(PubData::pd->fetterKeys.empty());
}

TEST_F(FetterTest, BondTexts) {
  struct Line {
    const char* att;
    float val;
    const char* text;
  };
  // The addTime and continue values are shown as percentages, so 0.5 becomes 50%; the others are
  // shown as they are, and an unknown code gives an empty text. Seven significant digits are kept:
  // 12345678 becomes 1.234568E+07, and 123456.78 reaches the same digits after the multiplication
  // by 100.
  for (const Line l : {
           Line{"speed", 60, "全体出手速度增加:<color=red>60</color>"},
           Line{"addTime", 0.5f, "全体控制效果(晕眩,减速)时间增加:<color=red>50%</color>"},
           Line{"hpnAdd", 5, "全体攻击怒气增加:<color=red>5</color>"},
           Line{"hpnByDamage", 2.5f, "全体受击怒气增加:<color=red>2.5</color>"},
           Line{"continue", 0.35f, "全体持续伤敌(灼烧,中毒)效果增加:<color=red>35%</color>"},
           Line{"hp", 5, ""},
           // Large values in the general number format of every text.
           Line{"speed", 12345678, "全体出手速度增加:<color=red>1.234568E+07</color>"},
           Line{"addTime", 123456.78f, "全体控制效果(晕眩,减速)时间增加:<color=red>1.234568E+07%</color>"},
       }) {
    SCOPED_TRACE(l.att);
    EXPECT_EQ(PubData::GetFetterAttrs(l.att, l.val), l.text);
  }

  EXPECT_EQ(PubData::GetFetterTxtByNo("Fetter01"), "控制流");
  EXPECT_EQ(PubData::GetFetterTxtByNo("Fetter02"), "怒气流");
  EXPECT_EQ(PubData::GetFetterTxtByNo("Fetter03"), "侵蚀流");
  EXPECT_EQ(PubData::GetFetterTxtByNo("Fetter04"), "");
  EXPECT_EQ(PubData::GetFetterTxtByNo(""), "");

  const auto numbers = [](const std::vector<Fetter>& bonds) {
    std::vector<std::string> out;
    for (const auto& b : bonds) out.push_back(*b.fetterNo);
    return out;
  };
  // A hero may belong to several bonds; they come back in the order Fetter01, Fetter02, Fetter03.
  EXPECT_EQ(numbers(PubData::GetFettersByPlayerNo("Player004")), (std::vector<std::string>{"Fetter02", "Fetter03"}));
  EXPECT_EQ(numbers(PubData::GetFettersByPlayerNo("Player001")), (std::vector<std::string>{"Fetter01", "Fetter02"}));
  EXPECT_TRUE(PubData::GetFettersByPlayerNo("Player009").empty());
  // The panel lists the values in the bond's own order.
  const auto rage = PubData::GetFettersByPlayerNo("Player006").front();
  std::vector<std::string> codes;
  for (const auto& [code, val] : rage.fetterAddAttr) codes.push_back(code);
  // A container sorted by code would put hpnAdd first, so this fails if the bond's own order is
  // lost.
  EXPECT_EQ(codes, (std::vector<std::string>{"speed", "hpnAdd", "hpnByDamage"}));
}

}  // namespace
}  // namespace state
