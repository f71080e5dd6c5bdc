// The sign-in panel: what each day slot shows, the claimed and claimable marks for the sign-in count
// and today's mark, the claim's refusals, and a claim through the server that redraws the panel.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "economy/reward_week_loop.h"
#include "economy/reward_week_screen.h"
#include "economy_fixture.h"

namespace economy {
namespace {

using engine::GameObject;
using engine::testing::FindPath;

// Checks the sign-in panel by squeezing its seven slots into a short string of marks and by
// tapping slots to claim. Open writes the sign-in count and today's mark into the player before it
// builds the panel, as the panel draws from them. A test that changes these values later calls
// InitLoginReward to have them drawn again. A successful claim runs from the tap through the
// client to the loopback server, and its answer updates the player and the panel.
class RewardWeekTest : public EconomyTest {
 protected:
  // Opens the panel for the count and today's mark.
  void Open(int loginCount, bool doneToday) {
    Player().loginCount = loginCount;
    Player().count.loginDoneCount = doneToday ? 1 : 0;
    BuildRewardWeekLoop(panel);
    engine::testing::RunFrames(2);
  }
  static GameObject* Slot(int day) {
    // Day 7 is a fixed child of the panel, while days 1 to 6 are searched by index among the
    // content's slots.
    if (day == 7) return FindPath("MainCanvas/Panel/RewardWeekLoop/Day7");
    GameObject* content = FindPath("MainCanvas/Panel/RewardWeekLoop/content");
    // Slots waiting for destruction are passed over, so the lookup cannot return one that is about
    // to vanish.
    for (GameObject* slot : content->children())
      if (auto* week = slot->GetComponent<RewardWeek>(); week && week->index == day && !slot->destroyPending()) return slot;
    return nullptr;
  }
  static bool Mark(int day, const char* name) {
    GameObject* slot = Slot(day);
    GameObject* mark = slot ? slot->FindChild(name) : nullptr;
    // A missing slot or mark also gives false, so in Marks it looks the same as a hidden one.
    return mark && mark->activeSelf();
  }
  static std::string Marks() {
    std::string out;
    for (int day = 1; day <= 7; ++day) out += Mark(day, "selImg") ? (Mark(day, "getImg") ? 'B' : 'S') : (Mark(day, "getImg") ? 'G' : '-');
    return out;
  }
};

// Per day 1..7: S claimable, G claimed, B both, - neither.
TEST_F(RewardWeekTest, TheMarksFollowTheSignInCountAndTodaysMark) {
  // The count wraps after 7 days. 8 leaves 1, so day 1 is claimed and day 2 is next; 13 leaves 6,
  // so day 7 is next. A sign-in made today carries both marks on its day. On day 7 itself the
  // slots of days 1 to 6 show no marks.
  struct Case {
    int loginCount;
    bool done;
    const char* marks;
  } cases[] = {
      {0, false, "S------"}, {2, false, "GGS----"}, {3, true, "GGB----"}, {6, false, "------S"},
      {6, true, "GGGGGB-"},  {7, true, "------B"},  {13, false, "------S"}, {8, false, "GS-----"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.loginCount) + (c.done ? " signed in today" : " not yet today"));
    engine::Engine::Reset();
    // Resetting the engine removed the scene that pd belonged to, so the pointer is cleared, and
    // canvas and panel are created anew before Open uses them.
    RewardWeekLoop::pd = nullptr;
    canvas = GameObject::Create("MainCanvas");
    canvas->AddComponent<engine::ui::Canvas>();
    panel = GameObject::Create("Panel", canvas);
    panel->sizeDelta = {720, 1060};
    state::BuildWindowHost(canvas);
    Open(c.loginCount, c.done);
    EXPECT_EQ(Marks(), c.marks);
  }
}

TEST_F(RewardWeekTest, EachSlotShowsItsPrizeAndDaySevenTurnsToGemsAfterTheFirstWeek) {
  Open(2, false);
  struct Case {
    int day;
    const char* icon;
    const char* title;
    const char* amount;
    bool tinted;
  } cases[] = {
      {1, "FMGUI/icon_color_gold_01", "DAY1", "300000", false}, {2, "FMGUI/icon_color_gem_01", "DAY2", "10000", false},
      {3, "FMGUI/pictoicon_custume_top", "DAY3", "1", true},    {4, "FMGUI/icon_color_gem_01", "DAY4", "20000", false},
      {5, "FMGUI/icon_color_gold_01", "DAY5", "500000", false}, {6, "FMGUI/pictoicon_dagger", "DAY6", "1", true},
  };
  // Days 3 and 6 carry the colour of level 4; the gold and gem icons must not have it.
  const engine::Color tint = engine::Color::From32(state::PubData::GetColorByLevel(4, 255));
  for (const auto& c : cases) {
    auto* week = Slot(c.day)->GetComponent<RewardWeek>();
    EXPECT_EQ(week->iconImg->sprite, c.icon);
    EXPECT_EQ(week->dayTxt->text, c.title);
    EXPECT_EQ(week->countTxt->text, c.amount);
    EXPECT_EQ(week->iconImg->color == tint, c.tinted) << "day " << c.day;
  }
  auto* loop = RewardWeekLoop::pd;
  EXPECT_EQ(loop->day7Img->sprite, "FMGUI/itemicon_hand");
  EXPECT_EQ(loop->day7Txt->text, "1");
  // 13 sign-ins put the panel at day 7 of the second week, where the prize becomes 100000 gems.
  Player().loginCount = 13;
  loop->InitLoginReward();
  EXPECT_EQ(loop->day7Img->sprite, "FMGUI/icon_color_gem_01");
  EXPECT_EQ(loop->day7Txt->text, "100000");
}

TEST_F(RewardWeekTest, AClaimIsRefusedOnASlotThatCannotBeClaimedOrWithAFullBag) {
  Open(3, true);
  // Day 3 was claimed today, and days 5 and 7 are not yet reached.
  for (int day : {3, 5, 7}) {
    ASSERT_TRUE(engine::testing::Click(Slot(day)));
    EXPECT_EQ(Toast(), "无法领取!") << "day " << day;
    // The toast lies over the slots; the player taps it away.
    ASSERT_TRUE(engine::testing::Click("BGMain/Message(Clone)/ConTxt"));
    engine::testing::RunFrames(1);
  }

  // With today's mark cleared, the count of 3 makes day 4 claimable, so the full bag is the one
  // reason left to refuse.
  Player().count.loginDoneCount = 0;
  RewardWeekLoop::pd->InitLoginReward();
  engine::testing::RunFrames(1);
  for (int i = 0; i < 18; ++i)
    state::PubData::EBag->bagContent.insert_or_assign("X" + std::to_string(i), std::make_shared<state::Item>());
  ASSERT_TRUE(engine::testing::Click(Slot(4)));
  EXPECT_EQ(Toast(), "背包已满 , 无法获取签到奖励!");
  // Gives a wrongly sent request time to reach the server before the checks that none did.
  engine::testing::RunFrames(3);
  EXPECT_TRUE(loopback.received().empty());
  EXPECT_EQ(client->pendingCalls(), 0u);
}

TEST_F(RewardWeekTest, AClaimAsksForTheNextCountAndTheAnswerRedrawsThePanel) {
  // The answer has to be registered before the tap, and sealed because the client expects
  // encrypted text.
  loopback.Answer("/Qev/RewardWeek", 200, Seal(R"({"isSuccess":true})"));
  Open(1, false);
  const std::int64_t gems = Player().gem;
  ASSERT_TRUE(engine::testing::Click(Slot(2)));
  ASSERT_TRUE(RunUntilIdle());
  engine::testing::RunFrames(2);
  ASSERT_EQ(loopback.received().size(), 1u);
  // The request carries the count after the claim, 2, and not the current 1.
  EXPECT_NE(RequestText(0).find(R"("LoginCount":"2")"), std::string::npos) << RequestText(0);
  EXPECT_EQ(Player().loginCount, 2);
  EXPECT_EQ(Player().gem, gems + 10000);
  // Day 1 stays claimed and day 2 shows both marks, the sign of a sign-in made today.
  EXPECT_EQ(Marks(), "GB-----");
}

}  // namespace
}  // namespace economy
