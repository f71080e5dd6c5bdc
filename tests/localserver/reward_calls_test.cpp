// Sign-in, gift and redeem codes, the free chest, the online reward and renaming.
#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "server_fixture.h"

namespace localserver::testing {
namespace {

// Drives the reward and rename calls over HTTP against an in-process server and checks the
// answers, and in places the stored account. The small helpers each add one call's own field to
// the identity form of an account in the tests' area. Tests create their accounts with NewPlayer
// first. Waiting times are tested by moving the server's stopped clock, so nothing sleeps and
// limits can be checked to the millisecond.
class RewardCallsTest : public ServerTest {
 protected:
  FormEntries SignIn(const std::string& id, int count) {
    return With(Identity(kArea, id), {{"LoginCount", std::to_string(count)}});
  }
  FormEntries Code(const std::string& id, const std::string& code) { return With(Identity(kArea, id), {{"rawno", code}}); }
  FormEntries Chest(const std::string& id, const std::string& position) {
    return With(Identity(kArea, id), {{"chestpoint", position}});
  }
  FormEntries Rename(const std::string& id, const std::string& name) {
    return With(Identity(kArea, id), {{"UserName", name}});
  }
};

TEST_F(RewardCallsTest, SignInTakesOnlyTheNextCountOnceADay) {
  NewPlayer("701");
  const struct {
    // The steps share one account, so their order matters: after count 1 is accepted, only 2 can
    // follow, and only on a later local day. The 3 sent just after midnight is refused and does
    // not use up that day, so the 2 sent at the same moment still succeeds.
    int64_t at;
    int count;
    bool accepted;
  } steps[] = {
      {kStartMs, 2, false},                         // skips a day
      {kStartMs, 0, false},                         // repeats the stored count
      {kStartMs, 1, true},                          // the next count
      {LocalMs(2024, 3, 6, 23, 59), 2, false},      // the same day again
      {LocalMs(2024, 3, 7, 0, 1), 3, false},        // the next day, but not the next count
      {LocalMs(2024, 3, 7, 0, 1), 2, true},
  };
  for (const auto& s : steps) {
    // The clock is set, not advanced, so each row stands for an absolute moment.
    server->clock().Set(s.at);
    EXPECT_EQ(Succeeds("/Qev/RewardWeek", SignIn("701", s.count)), s.accepted) << s.count;
  }
  const auto a = server->FindAccount(kArea, "701");
  EXPECT_EQ(a->loginCount, 2);
  EXPECT_EQ(Answer("/Qev/NewNotice", Identity(kArea, "701"))["user"]["loginCount"], "2");
  EXPECT_EQ(Answer("/Qev/RewardWeek", With(Identity(kArea, "701"), {{"LoginCount", "3.0"}}))["isSuccess"], false);
}

TEST_F(RewardCallsTest, GiftCodesAreClaimedOncePerAccountByExactMatch) {
  NewPlayer("702");
  NewPlayer("703");
  server->AddGiftCode("qevtest01", Json::array({Json{{"itemCode", "0"}, {"itemCount", 100}}}));
  const Json first = Answer("/Qev/GetRawByNo", Code("702", "qevtest01"));
  EXPECT_EQ(first, (Json{{"isSuccess", true}, {"items", Json::array({Json{{"itemCode", "0"}, {"itemCount", 100}}})}}));
  const Json again = Answer("/Qev/GetRawByNo", Code("702", "qevtest01"));
  // A claim is remembered per account: 702 is refused the second time, while 703 can still claim
  // the same code below.
  EXPECT_EQ(again["isSuccess"], false);
  EXPECT_TRUE(again["message"].is_string());
  EXPECT_TRUE(Succeeds("/Qev/GetRawByNo", Code("703", "qevtest01"))) << "another account claims it too";
  // Near misses of a real code: other case, one character short, a trailing space, and a quote
  // that would match every row if the text were pasted into SQL.
  for (const char* other : {"QEVTEST01", "qevtest0", "qevtest01 ", "qevtest01' OR '1'='1", "nosuchcode"})
    EXPECT_FALSE(Succeeds("/Qev/GetRawByNo", Code("703", other))) << other;
  EXPECT_TRUE(Succeeds("/Qev/GetRawByNo", Code("703", "qevwelcome"))) << "the seeded codes work";
}

TEST_F(RewardCallsTest, RedeemCodesHaveOneClaimer) {
  NewPlayer("704");
  NewPlayer("705");
  server->AddRedeemCode("ABCDEFGHIJK", Json::array({Json{{"itemCode", "1"}, {"itemCount", 5000}}}));
  const Json won = Answer("/Qev/GetRawByCode", Code("704", "ABCDEFGHIJK"));
  EXPECT_EQ(won["isSuccess"], true);
  EXPECT_EQ(won["items"][0]["itemCount"], 5000);
  // Unlike a gift code, a redeem code is used up for everyone by its first claim, the winner
  // included.
  EXPECT_FALSE(Succeeds("/Qev/GetRawByCode", Code("704", "ABCDEFGHIJK")));
  EXPECT_FALSE(Succeeds("/Qev/GetRawByCode", Code("705", "ABCDEFGHIJK")));
  EXPECT_FALSE(Succeeds("/Qev/GetRawByCode", Code("705", "abcdefghijk")));
  EXPECT_FALSE(Succeeds("/Qev/GetRawByCode", Code("705", "JHLOCAL001"))) << "ten characters";
  EXPECT_TRUE(Succeeds("/Qev/GetRawByCode", Code("705", "JHLOCAL0001")));
}

TEST_F(RewardCallsTest, ConcurrentClaimsOfOneRedeemCodeHaveOneWinner) {
  // The accounts exist before any thread starts, so the threads race on the claim alone.
  for (int i = 0; i < 8; ++i) NewPlayer("71" + std::to_string(i));
  std::atomic<int> wins{0};
  std::vector<std::thread> threads;
  for (int i = 0; i < 8; ++i)
    threads.emplace_back([&, i] {
      // Each thread has its own client, so the calls travel on separate connections and can
      // overlap in the server.
      TestClient c(server->apiPort(), kKey);
      const Reply r = c.Call("/Qev/GetRawByCode", Code("71" + std::to_string(i), "JHLOCAL0002"));
      // The counter is atomic because threads may report at the same time. Checking and marking
      // the code in two separate steps on the server could let it pass 1.
      if (r.answer && (*r.answer)["isSuccess"] == true) ++wins;
    });
  for (auto& t : threads) t.join();
  EXPECT_EQ(wins, 1);
}

TEST_F(RewardCallsTest, FreeChestIsPermissiveByDefault) {
  NewPlayer("706");
  // The clock stands still, so three successes in a row show that no waiting time applies by
  // default. Only the exact texts "1", "2" and "3" name a chest; "1.0" does not.
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(Succeeds("/Qev/FreeChest", Chest("706", "1")));
  for (const char* bad : {"0", "4", "", "1.0", "-1", "one"}) EXPECT_FALSE(Succeeds("/Qev/FreeChest", Chest("706", bad))) << bad;
}

TEST_F(RewardCallsTest, StrictFreeChestWaitsPerPosition) {
  NewPlayer("707");
  server->SetConfig("freeChest.strict", true);
  const struct {
    const char* position;
    int64_t gapMs;
  } positions[] = {{"1", 3600000}, {"2", 7200000}, {"3", 14400000}};
  // The gaps are one, two and four hours. Every round goes back to kStartMs, which is earlier than
  // the last claim of the round before; the first claim still succeeds because each position keeps
  // its own last time.
  for (const auto& p : positions) {
    server->clock().Set(kStartMs);
    EXPECT_TRUE(Succeeds("/Qev/FreeChest", Chest("707", p.position))) << "the first claim of " << p.position;
    // One millisecond short of the gap is refused and the exact gap is enough. The refused try
    // must not restart the wait, or the claim one millisecond later would fail.
    server->clock().Set(kStartMs + p.gapMs - 1);
    const Json early = Answer("/Qev/FreeChest", Chest("707", p.position));
    EXPECT_EQ(early["isSuccess"], false) << p.position;
    EXPECT_TRUE(early["message"].is_string());
    server->clock().Set(kStartMs + p.gapMs);
    EXPECT_TRUE(Succeeds("/Qev/FreeChest", Chest("707", p.position))) << p.position;
  }
}

TEST_F(RewardCallsTest, OnlineRewardGivesTheConfiguredListWithAnOptionalInterval) {
  NewPlayer("708");
  const Json a = Answer("/Qev/GetAFM002", Identity(kArea, "708"));
  EXPECT_EQ(a["isSuccess"], true);
  EXPECT_EQ(a["items"], server->Config("onlineReward.items"));
  EXPECT_TRUE(Succeeds("/Qev/GetAFM002", Identity(kArea, "708")));

  server->SetConfig("onlineReward.minIntervalSeconds", 600);
  // The new interval counts from the last successful claim, which happened at this same stopped
  // moment; 600 seconds are the 600000 ms added next.
  EXPECT_FALSE(Succeeds("/Qev/GetAFM002", Identity(kArea, "708")));
  server->clock().Advance(600000);
  EXPECT_TRUE(Succeeds("/Qev/GetAFM002", Identity(kArea, "708")));
  EXPECT_FALSE(Succeeds("/Qev/GetAFM002", Identity(kArea, "709"))) << "unknown account";
}

TEST_F(RewardCallsTest, RenameChecksLengthBannedWordsAndUniqueness) {
  NewPlayer("720");
  NewPlayer("721");
  ASSERT_TRUE(Succeeds("/Qev/ReName", Rename("721", "剑客")));
  // Names run from 2 to 12 characters, counted as characters: the twelve Chinese ones take 36
  // bytes in UTF-8 and still pass, the thirteenth is too many. All rows rename account 720 in
  // turn, so the last accepted row is the name it ends with.
  const struct {
    std::string name;
    bool accepted;
  } cases[] = {
      {"剑", false},
      {"一二三四五六七八九十一二", true},
      {"一二三四五六七八九十一二三", false},
      {"管理员", false},
      {"管理员甲", true},  // a banned word is a whole-name match, as in the game
      {"剑客", false},     // another account of the area has it
      {"tab\there", false},
      {"O'Neil\"; DROP TABLE accounts;--", false},  // 31 characters
      {"x'); --", true},
  };
  for (const auto& c : cases) EXPECT_EQ(Succeeds("/Qev/ReName", Rename("720", c.name)), c.accepted) << c.name;
  EXPECT_EQ(server->FindAccount(kArea, "720")->name, "x'); --");
  EXPECT_EQ(server->FindAccount(kArea, "721")->name, "剑客");
  EXPECT_TRUE(Succeeds("/Qev/ReName", Rename("721", "剑客"))) << "keeping one's own name";
}

TEST_F(RewardCallsTest, NamesWithQuotesAreStoredAndServedLiterally) {
  NewPlayer("722");
  NewPlayer("723");
  const std::string name = "a'b\"c;--";
  ASSERT_TRUE(Succeeds("/Qev/ReName", Rename("722", name)));
  EXPECT_FALSE(Succeeds("/Qev/ReName", Rename("723", name))) << "the quoted name is found as taken";
  const Json board = Answer("/Qev/GetPKRank", Identity(kArea, "723"));
  bool listed = false;
  // The name may stand in any row of the board, so one match is enough.
  for (const Json& row : board["rank"]) listed |= row["userName"] == name;
  EXPECT_TRUE(listed);
  // A refused rename leaves the name from registration in place.
  EXPECT_EQ(server->FindAccount(kArea, "723")->name, "无名氏");
}

}  // namespace
}  // namespace localserver::testing
