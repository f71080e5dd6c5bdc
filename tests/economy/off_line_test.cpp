// The offline panel: the amounts and the bar for the minutes away, one row per team hero, the claim
// once and twice (also when the day's offers are used up), and a second tap that claims nothing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "economy/off_line.h"
#include "economy_fixture.h"

namespace economy {
namespace {

using engine::GameObject;
using engine::testing::FindPath;
using engine::testing::ReadText;
using state::PubData;

// Creates the offline window for a chosen absence and checks both what it displays and what it
// pays out. Show writes the team, the maps and the seconds away first, since the window is made
// from them by PubData::CreateOffLine, and then runs two frames before anything is read. The
// window is found by its path under BGMain, so one from an earlier case has to be gone before the
// next opens. The claims are judged by the player's gems, gold and advert count.
state::RolePtr Hero(const char* no) {
  auto hero = std::make_shared<state::MeRoleEntity>();
  hero->mrNO = no;
  hero->mrLevel = 10;
  hero->mrDiyCount = state::RoleDiyAttr{};
  hero->mrNextExp = state::DataManager::GetInstance().AFM001(10);
  return hero;
}

class OffLineTest : public EconomyTest {
 protected:
  // Replaces the new player's own team and maps, so the expected amounts rest on known input.
  void Show(std::int64_t secondsAway, std::vector<const char*> heroes = {"Player001", "Player002"}) {
    Player().roles.clear();
    for (const char* no : heroes) Player().roles.push_back(Hero(no));
    Player().maps = {1, 5};
    PubData::unLineTime = secondsAway;
    PubData::CreateOffLine();
    engine::testing::RunFrames(2);
  }
  static std::string Text(const std::string& name) { return ReadText("BGMain/OffLine(Clone)/BG/" + name).value_or(""); }
};

TEST_F(OffLineTest, ThePanelShowsWhatTheMinutesAwayEarned) {
  // Whole minutes count: 119 seconds give 1, like 60. With these maps a minute earns 66 gems and
  // 588 gold, so 300 minutes give 19800 and 176400. The bar is minutes over 600, hence 0.5 at 300
  // and full at 600.
  struct Case {
    std::int64_t seconds;
    const char *minutes, *gems, *gold;
    float bar;
  } cases[] = {
      {300 * 60, "300", "19800", "176400", 0.5f},
      {36000, "600", "39600", "352800", 1.0f},
      {119, "1", "66", "588", 1.0f / 600},
      {60, "1", "66", "588", 1.0f / 600},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.seconds);
    for (GameObject* w : GameObject::Find("BGMain")->children()) GameObject::Destroy(w);
    // Lets the destruction finish, so that the paths below find the new window and not the old
    // one.
    engine::testing::RunFrames(1);
    Show(c.seconds);
    EXPECT_EQ(Text("offTimeTxt"), std::string("当前离线") + c.minutes + "分钟");
    EXPECT_EQ(Text("item1Txt"), c.gems);
    EXPECT_EQ(Text("item2Txt"), c.gold);
    auto* slider = FindPath("BGMain/OffLine(Clone)/BG/offTimeSlider")->GetComponent<engine::ui::Slider>();
    EXPECT_FLOAT_EQ(slider->value(), c.bar);
    EXPECT_EQ(std::to_string(PubData::OfflineUT), c.minutes);
    EXPECT_EQ(std::to_string(PubData::OffLineGem), c.gems);
    EXPECT_EQ(std::to_string(PubData::OffLineGlod), c.gold);
  }
}

TEST_F(OffLineTest, EachTeamHeroHasARowWithItsHeadAndExperience) {
  Show(100 * 60, {"Player003", "Player001", "Player002", "Player004", "Player005"});
  GameObject* rows = FindPath("BGMain/OffLine(Clone)/BG/parent");
  ASSERT_EQ(rows->childCount(), 4) << "the first four heroes";
  const char* heads[] = {"Player003", "Player001", "Player002", "Player004"};
  for (int i = 0; i < 4; ++i) {
    auto* row = rows->GetChild(i)->GetComponent<OffLineExp>();
    // The rows keep the order of the team, so the third hero of the numbering stands first here.
    EXPECT_EQ(row->rimg->sprite, std::string("PlayerHeadImg/") + heads[i]);
    // The last factor is the 100 minutes away; each row shows the full 225000, not a share of it.
    EXPECT_EQ(row->expTxt->text, std::to_string(5 * 3 * 150 * 100));
  }
}

TEST_F(OffLineTest, TheClaimGrantsOnceAndASecondTapClaimsNothing) {
  Show(10 * 60);
  Player().gem = 0;
  Player().glod = 0;
  auto* panel = FindPath("BGMain/OffLine(Clone)")->GetComponent<OffLine>();
  panel->OnClick();
  // Called directly and in the same frame, so the second tap arrives before a frame has run to
  // remove the window.
  panel->OnClick();
  engine::testing::RunFrames(1);
  // 10 minutes at 66 gems and 588 gold are paid once; a second payment would show 1320 and 11760.
  EXPECT_EQ(Player().gem, 660);
  EXPECT_EQ(Player().glod, 5880);
  EXPECT_EQ(FindPath("BGMain/OffLine(Clone)"), nullptr);
}

TEST_F(OffLineTest, TheDoubleClaimGrantsTwiceAndCountsAnOfferEvenWhenTheDaysOffersAreUsedUp) {
  Show(10 * 60);
  Player().gem = 0;
  Player().count.ggCount = 60;
  Player().count.ggDoneCount = 60;
  ASSERT_TRUE(engine::testing::Click("BGMain/OffLine(Clone)/BG/DoubleBtn"));
  EXPECT_EQ(Player().gem, 1320);
  EXPECT_EQ(Player().glod, 11760);
  // The count goes past the allowance, from 60 to 61, and the payment is still twice 660 gems and
  // 5880 gold.
  EXPECT_EQ(Player().count.ggDoneCount, 61);
  EXPECT_EQ(Toast(), "当前广告次数:61/60");
  EXPECT_EQ(FindPath("BGMain/OffLine(Clone)"), nullptr);
}

}  // namespace
}  // namespace economy
