// The arena's and the activities' screens in the main scene, filled with the longest texts they
// can get (a twelve-character name from the server, large counts and season numbers): every label
// fits its box.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "battle/pk_attack.h"
#include "battle/pk_attack_manager.h"
#include "battle/pk_rank.h"
#include "engine/testing/testing.h"
#include "engine/ui/canvas.h"
#include "main_scene_fixture.h"
#include "server/answer_reader.h"
#include "state/red_point_manager.h"

namespace shell {
namespace {

using state::PubData;

constexpr const char* kLongName = "一二三四五六七八九十甲乙";

// Measures every text now drawn against its box and returns the texts it measured. A label that is
// not on screen cannot fail, so the tests also look for some texts in the result to prove that the
// screen was really showing.
std::set<std::string> CheckLabels() {
  std::set<std::string> seen;
  for (const engine::ui::Drawable& d : engine::ui::CollectDrawables()) {
    const engine::ui::Text* label = d.text();
    if (!label || label->text.empty()) continue;
    // The fighters' floating numbers rise out of their boxes on purpose.
    if (label->horizontalOverflow == engine::ui::HorizontalWrapMode::Overflow) continue;
    seen.insert(label->text);
    // Half a unit of slack absorbs rounding: a box 100 wide accepts a text of 100.5 but not of
    // 101.
    EXPECT_LE(label->preferredWidth(), d.rect.width + 0.5f) << d.object->Path() << " \"" << label->text << "\"";
    EXPECT_LE(label->preferredHeight(), d.rect.height + 0.5f) << d.object->Path();
  }
  return seen;
}

class ArenaScreens : public MainSceneTest {
 protected:
  // Fills the player record through the callback of Open with four heroes of level 120 and the
  // longest values, so the screens take them from the record as in play.
  void OpenWithTeam() {
    Open([](state::PlayerEntity& p) {
      for (const char* no : {"Player001", "Player002", "Player003", "Player004"}) p.roles.push_back(TestHero(no, 120));
      p.meName = kLongName;
      p.PKRankCount = 99999;
      p.count.pkCount = 999;
      p.count.wlimitCount = p.count.mlimitCount = p.count.flimitCount = p.count.alimitCount = 999;
      p.meMaxSkyLevel = 99999;
      // These are factors: 2.0 is shown as "200%".
      p.skyExp = p.skyGem = p.skyGlod = 2.0f;
      p.skyEntity.lev = 99999;
      // The number after the underscore is the percentage in the label, here 35%.
      p.skyEntity.pow = "mbob_35";
      p.skyEntity.res = "glod_5%";
    });
  }
};

TEST_F(ArenaScreens, TheArenaPanelBoardFightAndResultFit) {
  OpenWithTeam();
  ASSERT_TRUE(engine::testing::Click("MainCanvas/TabBar/pkBtn"));
  // Called after the tab has been opened; the first argument becomes the season number in the
  // title.
  battle::PKAttackManager::pd->ShowPKMsg("9999", "20241231", "20250106");
  engine::testing::RunFrames(1);
  std::set<std::string> seen = CheckLabels();
  EXPECT_TRUE(seen.contains("第9999赛季"));
  EXPECT_TRUE(seen.contains("今日竞技次数:999 / 999"));

  engine::GameObject* board = engine::testing::FindPath("MainCanvas/Content/PkPanel/PKRank");
  board->SetActive(true);
  std::string rows = "[";
  for (int i = 1; i <= 12; ++i)
    rows += std::string(i > 1 ? "," : "") + R"({"rid":")" + std::to_string(i * 1111) + R"(","userID":"1","userName":")" +
            kLongName + R"(","pkWinCount":"99999"})";
  rows += "]";
  // The rows go through the same answer reader as a server's reply, so the board gets the type it
  // expects.
  battle::PKRank::pd->ShowRank(server::AnswerArray(server::ParseKeepingNumberText(rows, "rank"), "rank"), "99999",
                               "2024-03-06 10:0005");
  engine::testing::RunFrames(2);
  seen = CheckLabels();
  EXPECT_TRUE(seen.contains(kLongName));
  // Hidden again, so its labels are not measured with those of the fight.
  board->SetActive(false);

  // A match against four opponents, and its result.
  PubData::currPKUserName = kLongName;
  // The opponents are put in place before the fight panel is activated, which shows them.
  PubData::pkCombos.clear();
  for (const char* no : {"Player005", "Player006", "Player001", "Player002"}) {
    state::ComboEntity c;
    c.mrNO = no;
    c.mrName = PubData::GetRoleNameByNo(no);
    c.mrLevel = 120;
    c.hp = c.maxhp = 999999;
    PubData::pkCombos.push_back(c);
  }
  engine::testing::FindPath("MainCanvas/Content/PkPanel/PKAttackPanel")->SetActive(true);
  engine::testing::RunFrames(2);
  seen = CheckLabels();
  EXPECT_TRUE(seen.contains("180"));
  // Stops the fight, so that the totals written next stay as they are until the result panel shows
  // them.
  battle::PKAttack::pd->enabled = false;
  for (auto& [key, t] : *PubData::restAttack) t.attack = t.hit = t.rehp = 9999999;
  PubData::currPlayerSuccess = true;
  engine::testing::FindPath("MainCanvas/Content/PkPanel/PKSuccessPanel")->SetActive(true);
  engine::testing::RunFrames(2);
  seen = CheckLabels();
  EXPECT_TRUE(seen.contains("9999999"));
}

TEST_F(ArenaScreens, TheActivitiesLimitChallengesAndLadderFit) {
  OpenWithTeam();
  ASSERT_TRUE(engine::testing::Click("MainCanvas/TabBar/coreBtn"));
  PubData::LimitAdd(99);
  engine::testing::RunFrames(1);
  CheckLabels();
  ASSERT_TRUE(engine::testing::Click("MainCanvas/Content/CorePanel/ActiPanel/limitBtn"));
  engine::testing::RunFrames(1);
  EXPECT_TRUE(CheckLabels().contains("今日次数:999 / 999"));
  // The panel is closed before the next button is clicked, so the ladder is measured without it.
  ASSERT_TRUE(engine::testing::Click("MainCanvas/Content/CorePanel/LimitPanel/closeBtn"));
  ASSERT_TRUE(engine::testing::Click("MainCanvas/Content/CorePanel/ActiPanel/skyBtn"));
  engine::testing::RunFrames(1);
  const std::set<std::string> seen = CheckLabels();
  EXPECT_TRUE(seen.contains("第 99999 关"));
  EXPECT_TRUE(seen.contains("强化:法术暴击增加 35%"));
  EXPECT_TRUE(seen.contains("200%"));
}

}  // namespace
}  // namespace shell
