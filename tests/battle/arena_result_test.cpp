// The arena result: the season counters and their toasts, the tally rows with the MVP mark, and
// the two sorts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "arena_fixture.h"
#include "engine/testing/testing.h"
#include "shell/rest_panel.h"

namespace battle {
namespace {

using state::PubData;

// The helper sets no hero number or position, so rows built from these tallies can be told apart
// just by name and values.
state::SuccessEntity Tally(const char* name, float attack, float hit, float rehp = 0) {
  state::SuccessEntity t;
  t.mrName = name;
  t.attack = attack;
  t.hit = hit;
  t.rehp = rehp;
  return t;
}

class ArenaResult : public testing::ArenaScene {
 protected:
  void SetUp() override {
    ArenaScene::SetUp();
    BuildArena(Team(1), Opponents(1));
  }
  PKAttackSuccess& panel() { return *result()->GetComponent<PKAttackSuccess>(); }
  // The outcome and the tallies must be in PubData before the panel is activated, because showing
  // it is what books the result and builds the rows.
  void Show(bool win, Tallies tallies) {
    PubData::currPlayerSuccess = win;
    PubData::restAttack = std::move(tallies);
    result()->SetActive(true);
    engine::testing::RunFrames(1);
  }
  // Reporting each open window's fade as complete clears the toasts, so the next case cannot find
  // a toast left by this one.
  void Hide() {
    result()->SetActive(false);
    for (const std::string& name : engine::testing::WindowsUnder("BGMain")) PubData::OnFadeComplete(name);
    engine::testing::RunFrames(1);
  }
  struct Row {
    std::string name, attack, hit, rehp;
    bool mvp;
    bool black;
  };
  // Rows replaced by a sort may still hang under the content while they wait for destruction.
  // Counting them would show the same fighter twice, so they are skipped.
  std::vector<Row> Rows() {
    std::vector<Row> rows;
    for (engine::GameObject* o : panel().content->children()) {
      if (o->destroyPending()) continue;
      auto* r = o->GetComponent<shell::RestPanel>();
      rows.push_back({r->nameTxt->text, r->attackTxt->text, r->hitTxt->text, r->reHpTxt->text,
                      r->mvpImg->go().activeSelf(), r->nameTxt->color == engine::Color{0, 0, 0, 1}});
    }
    return rows;
  }
};

TEST_F(ArenaResult, TheMatchChangesTheSeasonCounters) {
  struct Case {
    const char* name;
    bool win;
    std::int32_t starsBefore;
    std::int32_t starsAfter, winsAfter;
    const char* toast;
  };
  // The third case guards the lower bound: with 0 stars a loss must not reach -1, and its toast
  // names no deduction.
  const Case cases[] = {
      {"a win adds a star and a win", true, 0, 1, 1, "战斗胜利,获得荣耀星*1"},
      {"a loss takes a star", false, 3, 2, 0, "战斗失败,扣减荣耀星*1"},
      {"a loss without stars leaves none", false, 0, 0, 0, "战斗失败"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    state::PlayerEntity& p = *PubData::playerEntity;
    p.PKCount = 4;
    p.PKWinCount = 0;
    p.PKRankCount = c.starsBefore;
    Show(c.win, Tallies{});
    EXPECT_EQ(p.PKRankCount, c.starsAfter);
    EXPECT_EQ(p.PKWinCount, c.winsAfter);
    EXPECT_EQ(p.PKCount, 5) << "every match counts";
    EXPECT_TRUE(PubData::isPKAttack) << "the tabs stay shut until the continue button";
    EXPECT_TRUE(Shows(WindowTexts(), c.toast));
    EXPECT_EQ(panel().succImg->go().activeSelf(), c.win);
    Hide();
  }
}

// The fighters are inserted in key order, so the first rows can be checked by index. The values
// 120.4 and 7.5 appear as "120" and "8", which shows rounding and not truncation.
TEST_F(ArenaResult, RowsMarkTheFirstBestDamageDealer) {
  Tallies t;
  t.insert_or_assign("p1Player0011", Tally("(我方)战士", 120.4f, 50, 7.5f));
  t.insert_or_assign("p1Player0022", Tally("(我方)射手", 300, 10));
  t.insert_or_assign("p2Player0021", Tally("(敌方)射手", 300, 90));
  t.insert_or_assign("p2Player0032", Tally("(敌方)法师", 0, 400));
  Show(true, t);
  const std::vector<Row> rows = Rows();
  ASSERT_EQ(rows.size(), 4u);
  EXPECT_EQ(rows[0].name, "(我方)战士");
  EXPECT_EQ(rows[0].attack, "120");
  EXPECT_EQ(rows[0].rehp, "8");
  EXPECT_FALSE(rows[0].mvp);
  EXPECT_TRUE(rows[1].mvp) << "the first of two equal best";
  EXPECT_FALSE(rows[2].mvp);
  EXPECT_TRUE(rows[0].black && rows[1].black) << "the player's own rows in black";
  EXPECT_FALSE(rows[2].black || rows[3].black);

  // By hit taken the order becomes 400, 90, 50, 10. The opponent's archer now stands before the
  // player's, so the mark for 300 damage moves to it.
  panel().SortHit();
  engine::testing::RunFrames(1);
  std::vector<std::string> order;
  for (const Row& r : Rows()) order.push_back(r.hit);
  EXPECT_EQ(order, (std::vector<std::string>{"400", "90", "50", "10"}));
  EXPECT_TRUE(Rows()[2].mvp == false && Rows()[1].mvp) << "the MVP found again in the new order";

  // The sort starts from the order SortHit left. Started from the first order, the player's archer
  // would lead the tie at 300.
  panel().SortAttack();
  engine::testing::RunFrames(1);
  order.clear();
  for (const Row& r : Rows()) order.push_back(r.name);
  EXPECT_EQ(order, (std::vector<std::string>{"(敌方)射手", "(我方)射手", "(我方)战士", "(敌方)法师"}))
      << "equal damage keeps the order before the sort";
  EXPECT_TRUE(Rows()[0].mvp);
}

// Nine tallies exceed the limit by one, and all have 0 damage, so the best value is itself 0 and
// earns no mark.
TEST_F(ArenaResult, AtMostEightRowsAndNoMvpWithoutDamage) {
  Tallies t;
  for (int i = 1; i <= 9; ++i) t.insert_or_assign("k" + std::to_string(i), Tally("(敌方)坦克", 0, 1));
  Show(false, t);
  const std::vector<Row> rows = Rows();
  EXPECT_EQ(rows.size(), 8u);
  for (const Row& r : rows) EXPECT_FALSE(r.mvp);
  EXPECT_EQ(MvpKey(t), "");
}

}  // namespace
}  // namespace battle
