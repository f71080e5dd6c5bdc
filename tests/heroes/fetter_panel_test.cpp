// The bonds panel: the hero's two bonds with their heads and bonus lines, and browsing the roster.
#include <gtest/gtest.h>

#include <string>

#include "engine/ui/graphic.h"
#include "hero_screen_fixture.h"

namespace heroes {
namespace {

using engine::testing::Click;
using engine::testing::FindPath;
using engine::testing::ReadText;

const std::string kPanel = "RolesPanel/RoleFetterPanel/";

// The image name joins section and position, so HeadOf(1, 2) reads "Fetter1/rImg12". The panel
// must exist, as the result of FindPath is used unchecked.
std::string HeadOf(int section, int i) {
  return FindPath(kPanel + "Fetter" + std::to_string(section) + "/rImg" + std::to_string(section) + std::to_string(i))
      ->GetComponent<engine::ui::Image>()
      ->sprite;
}

// A missing label reads as "", the same as a bond without bonus lines.
std::string Lines(int section) {
  return ReadText(kPanel + "Fetter" + std::to_string(section) + "/fetterMsgTxt" + std::to_string(section)).value_or("");
}

class FetterPanelTest : public HeroScreenTest {
 protected:
  // `selected` is a place number counted from 1, matching the Point names, while the roster index
  // starts at 0. The hero has to be selected before the panel is opened, since the panel starts
  // from that hero.
  void OpenWith(std::vector<int> classes, int selected) {
    OpenHeroTab([&](state::PlayerEntity& p) {
      for (int n : classes) p.roles.push_back(Hero(n, 10));
    });
    ASSERT_TRUE(Click("RolesPanel/RolePlaces/Point" + std::to_string(selected)));
    ASSERT_TRUE(Click("RolesPanel/toolPanel/roleLiuBtn"));
  }
};

TEST_F(FetterPanelTest, TheSupportBelongsToTheRageAndTheErosionBonds) {
  // The roster holds classes 1 and 4 only, yet the bond still shows its four heads, including 002
  // and 006, which the player does not have.
  OpenWith({1, 4}, 2);
  EXPECT_EQ(FindPath(kPanel + "roleImg")->GetComponent<engine::ui::Image>()->sprite, "PlayerHeadImg/Player004");
  EXPECT_EQ(ReadText(kPanel + "Fetter1/fetterNameTxt1"), "怒气流");
  EXPECT_EQ(HeadOf(1, 1), "PlayerHeadImg/Player001");
  EXPECT_EQ(HeadOf(1, 2), "PlayerHeadImg/Player002");
  EXPECT_EQ(HeadOf(1, 3), "PlayerHeadImg/Player004");
  EXPECT_EQ(HeadOf(1, 4), "PlayerHeadImg/Player006");
  EXPECT_EQ(Lines(1),
            "全体出手速度增加:<color=red>30</color>\r\n全体攻击怒气增加:<color=red>5</color>\r\n"
            "全体受击怒气增加:<color=red>5</color>\r\n");
  EXPECT_EQ(ReadText(kPanel + "Fetter2/fetterNameTxt2"), "侵蚀流");
  EXPECT_EQ(Lines(2),
            "全体出手速度增加:<color=red>90</color>\r\n全体持续伤敌(灼烧,中毒)效果增加:<color=red>50%</color>\r\n");
}

TEST_F(FetterPanelTest, BrowsingShowsTheNextHerosBondsAndStopsAtTheEnds) {
  OpenWith({1, 3}, 1);
  EXPECT_EQ(ReadText(kPanel + "Fetter1/fetterNameTxt1"), "控制流");
  EXPECT_EQ(Lines(1), "全体出手速度增加:<color=red>60</color>\r\n全体控制效果(晕眩,减速)时间增加:<color=red>50%</color>\r\n");
  EXPECT_EQ(ReadText(kPanel + "Fetter2/fetterNameTxt2"), "怒气流");
  // At the first hero the left button still takes the click but leaves the warrior shown.
  ASSERT_TRUE(Click(kPanel + "LeftBtn"));
  EXPECT_EQ(FindPath(kPanel + "roleImg")->GetComponent<engine::ui::Image>()->sprite, "PlayerHeadImg/Player001");
  ASSERT_TRUE(Click(kPanel + "RightBtn"));
  EXPECT_EQ(FindPath(kPanel + "roleImg")->GetComponent<engine::ui::Image>()->sprite, "PlayerHeadImg/Player003");
  EXPECT_EQ(ReadText(kPanel + "Fetter2/fetterNameTxt2"), "侵蚀流");
  // Browsing also moves the selection of the screen behind the panel and the shared one in
  // PubData, so what is opened next works on the hero last shown.
  EXPECT_EQ(Screen().currMREIndex, 1) << "the hero screen follows";
  EXPECT_EQ(state::PubData::currSelMREntity, Player().roles[1]);
  // The second hero is the last, so this click must neither wrap round to the warrior nor run past
  // the roster.
  ASSERT_TRUE(Click(kPanel + "RightBtn"));
  EXPECT_EQ(FindPath(kPanel + "roleImg")->GetComponent<engine::ui::Image>()->sprite, "PlayerHeadImg/Player003");
}

}  // namespace
}  // namespace heroes
