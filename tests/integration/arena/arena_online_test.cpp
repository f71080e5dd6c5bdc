// The arena against the real local server: a second player uploads a team and the first fights
// it through the arena tab to the result and the counters' upload; a new player finds a
// computer-made opponent; the season follows the server's clock (mid-season, the settlement day
// refusing the match after the team was fetched, the season reward claimed once, the day after);
// and both leaderboards list what the server ranks.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "arena_fixture.h"
#include "battle/pk_rank.h"
#include "engine/ui/rich_text.h"

namespace arena_online {
namespace {

// The second player: a team of level 30 uploaded, under a name that carries markup.
constexpr const char* kRivalName = "<color=red>乙</color>";

class ArenaMatches : public ArenaOnline {
 protected:
  // Registers the rival, uploads its team and gives it its name on the server.
  void MakeRival() {
    StartRun("rival", [](state::PlayerEntity& p) { p.roles = Team(30); });
    UploadTeam();
    rivalId = PlayerId();
    std::optional<localserver::Account> a = server->FindAccount("001", rivalId);
    ASSERT_TRUE(a.has_value());
    ASSERT_EQ(a->sheets.size(), 4u) << "the server stored the rival's four sheets";
    a->name = kRivalName;
    server->PutAccount(*a);
  }
  std::string rivalId;
};

TEST_F(ArenaMatches, ThePlayerFightsTheTeamAnotherPlayerUploaded) {
  MakeRival();
  BenchTheComputerMadeAccounts();
  StartRun("player", [](state::PlayerEntity& p) { p.roles = Team(32); });
  // A name chosen since (a rename).
  PubData::playerEntity->meName = "甲";
  std::optional<localserver::Account> me = Account();
  ASSERT_TRUE(me.has_value());
  me->name = "甲";
  server->PutAccount(*me);
  OpenArena();
  EXPECT_EQ(Text("MainCanvas/Content/PkPanel/PKMainPanel/pkNoTxt"), "第10赛季");
  EXPECT_EQ(Text("MainCanvas/Content/PkPanel/PKMainPanel/pkMsgTxt"), "2024-03-04 - 2024-03-09");
  EXPECT_EQ(Text("MainCanvas/Content/PkPanel/PKMainPanel/countTxt"), "今日竞技次数:10 / 10");
  EXPECT_GT(PubData::playerEntity->meRank, 0) << "the server ranked the player";
  ASSERT_EQ(PubData::pkList, (std::vector<std::string>{rivalId + "_" + kRivalName}));

  TapMatch();
  ASSERT_TRUE(PubData::isPKAttack) << "the rival's team arrived and the match started";
  ASSERT_EQ(Match().playScs2.size(), 4u);
  EXPECT_EQ(Match().P2Txt->text, engine::ui::EscapeRichText(kRivalName)) << "the server's name shows as it is";
  EXPECT_EQ(Match().P1Txt->text, "甲");
  EXPECT_EQ(PubData::playerEntity->count.pkDoneCount, 1);
  EXPECT_TRUE(engine::testing::Click("MainCanvas/TabBar/mapBtn"));
  EXPECT_EQ(PubData::currOpenPanel.get(), engine::testing::FindPath("MainCanvas/Content/PkPanel"))
      << "no tab opens during the match";

  ASSERT_TRUE(RunMatchToResult());
  const state::PlayerEntity& p = *PubData::playerEntity;
  EXPECT_EQ(p.PKCount, 1);
  EXPECT_EQ(p.PKWinCount, PubData::currPlayerSuccess ? 1 : 0);
  const std::optional<localserver::Account> stored = Account();
  ASSERT_TRUE(stored.has_value());
  EXPECT_EQ(stored->pk.count, 1) << "the server took the counters' upload";
  EXPECT_EQ(stored->pk.winCount, p.PKWinCount);
  EXPECT_EQ(stored->pk.rankCount, p.PKRankCount);

  CloseWindows();
  ASSERT_TRUE(engine::testing::Click("MainCanvas/Content/PkPanel/PKSuccessPanel/continueBtn"));
  EXPECT_FALSE(PubData::isPKAttack);
  EXPECT_EQ(Text("MainCanvas/Content/PkPanel/PKMainPanel/countTxt"), "今日竞技次数:9 / 10");

  // The arena board lists both players, the rival's name as it is.
  ASSERT_TRUE(engine::testing::Click("MainCanvas/Content/PkPanel/PKMainPanel/rankBtn"));
  ASSERT_TRUE(Idle());
  engine::testing::RunFrames(1);
  std::vector<std::string> names;
  for (engine::GameObject* row : engine::testing::FindPath("MainCanvas/Content/PkPanel/PKRank/RankView/rankPanel")->children())
    names.push_back(row->GetComponent<battle::RankRow>()->rname);
  EXPECT_NE(std::find(names.begin(), names.end(), "甲"), names.end());
  EXPECT_EQ(Text("MainCanvas/Content/PkPanel/PKRank/myRankTxt"),
            "即时竞技排名: 第 " + std::to_string(p.meRank) + " 名");
  EXPECT_EQ(Text("MainCanvas/Content/PkPanel/PKRank/timeTxt"), "排名日期:2024-03-06 10:00");
  EXPECT_EQ(Text("MainCanvas/Content/PkPanel/PKRank/rankLev"), "新手榜");
}

TEST_F(ArenaMatches, ANewPlayerFindsAComputerMadeOpponent) {
  StartRun("player", [](state::PlayerEntity& p) { p.roles = Team(45); });
  OpenArena();
  ASSERT_FALSE(PubData::pkList.empty());
  TapMatch();
  ASSERT_TRUE(PubData::isPKAttack);
  EXPECT_FALSE(Match().playScs2.empty());
  ASSERT_TRUE(RunMatchToResult());
  ASSERT_TRUE(Account().has_value());
  EXPECT_EQ(Account()->pk.count, 1);
}

TEST_F(ArenaMatches, TheSeasonFollowsTheServersClock) {
  MakeRival();
  BenchTheComputerMadeAccounts();
  const auto team = [](state::PlayerEntity& p) { p.roles = Team(32); };
  const std::string arena = "MainCanvas/Content/PkPanel/PKMainPanel/";

  // Mid-season: a save from an older season starts this one from nothing, and a match counts.
  StartRun("player", [&](state::PlayerEntity& p) {
    team(p);
    p.PKNO = "9";
    p.PKCount = 12;
    p.PKWinCount = 8;
    p.PKRankCount = 6;
  });
  OpenArena();
  EXPECT_EQ(PubData::playerEntity->PKNO, "10");
  EXPECT_EQ(PubData::playerEntity->PKCount, 0);
  EXPECT_EQ(Text(arena + "StarPanel/pcountTxt"), "X 0");
  EXPECT_EQ(PubData::IsPKRun, "0");
  TapMatch();
  ASSERT_TRUE(RunMatchToResult());
  CloseWindows();
  ASSERT_TRUE(engine::testing::Click("MainCanvas/Content/PkPanel/PKSuccessPanel/continueBtn"));
  ASSERT_TRUE(engine::testing::Click(arena + "rawBtn"));
  EXPECT_TRUE(ShowsAfterAFrame("结算领奖日期是 2024-03-10"));
  CloseWindows();
  EXPECT_EQ(Calls("/Qev/GetPKRankRaw"), 0u);

  // The settlement day: the counters start again, the team is fetched and the start refuses.
  server->clock().Set(LocalMs(2024, 3, 10, 10));
  StartRun("player");
  OpenArena();
  EXPECT_EQ(PubData::IsPKRun, "1");
  EXPECT_EQ(PubData::playerEntity->PKCount, 0);
  const std::size_t teams = Calls("/Qev/GetRolesByUser");
  TapMatch();
  EXPECT_EQ(Calls("/Qev/GetRolesByUser"), teams + 1);
  EXPECT_FALSE(PubData::isPKAttack);
  EXPECT_TRUE(ShowsAfterAFrame("今天是结算领奖日期 , 系统未开放竞技!"));
  EXPECT_EQ(PubData::playerEntity->count.pkDoneCount, 0) << "no match is counted";
  CloseWindows();

  // The season's reward, once: the first rank of the season's standings gets the table's first row.
  const std::int64_t gems = PubData::playerEntity->gem;
  ASSERT_TRUE(engine::testing::Click(arena + "rawBtn"));
  ASSERT_TRUE(Idle());
  EXPECT_EQ(PubData::playerEntity->pkraws, (std::vector<std::string>{"10"}));
  EXPECT_EQ(PubData::playerEntity->gem - gems, 50000);
  CloseWindows();
  ASSERT_TRUE(engine::testing::Click(arena + "rawBtn"));
  EXPECT_TRUE(ShowsAfterAFrame("第 10 赛季的奖励已领取"));
  EXPECT_EQ(Calls("/Qev/GetPKRankRaw"), 1u) << "the second claim asks nothing";
  CloseWindows();

  // The day after: a new season.
  server->clock().Set(LocalMs(2024, 3, 11, 10));
  StartRun("player");
  OpenArena();
  EXPECT_EQ(PubData::playerEntity->PKNO, "11");
  EXPECT_EQ(PubData::IsPKRun, "0");
  EXPECT_EQ(Text(arena + "pkNoTxt"), "第11赛季");
  EXPECT_EQ(Text(arena + "pkMsgTxt"), "2024-03-11 - 2024-03-16");
  TapMatch();
  ASSERT_TRUE(RunMatchToResult());
  EXPECT_EQ(Account()->pk.count, 1) << "the new season's first match";
  EXPECT_EQ(Account()->pkSeason, 11);
}

TEST_F(ArenaMatches, TheLadderBoardRanksBySummaries) {
  MakeRival();
  StartRun("player", [](state::PlayerEntity& p) { p.roles = Team(70); });
  ASSERT_TRUE(engine::testing::Click("MainCanvas/TabBar/coreBtn"));
  ASSERT_TRUE(engine::testing::Click("MainCanvas/Content/CorePanel/ActiPanel/skyBtn"));
  ASSERT_TRUE(engine::testing::Click("MainCanvas/Content/CorePanel/SkyPanel/rankBtn"));
  ASSERT_TRUE(Idle());
  engine::testing::RunFrames(1);
  EXPECT_EQ(Text("MainCanvas/Content/CorePanel/SkyPanel/SkyRank/rankLev"), "高手榜");
  EXPECT_FALSE(engine::testing::FindPath("MainCanvas/Content/CorePanel/SkyPanel/SkyRank/RankView/rankPanel")
                   ->children()
                   .empty())
      << "the computer-made accounts of the bracket";
  EXPECT_EQ(Text("MainCanvas/Content/CorePanel/SkyPanel/SkyRank/timeTxt"), "排名日期:2024-03-06 10:00");
}

}  // namespace
}  // namespace arena_online
