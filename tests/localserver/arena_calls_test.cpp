// Seasons by the clock, the season counters, ranks, opponents, leaderboards and season rewards.
#include <gtest/gtest.h>

#include "server_fixture.h"
#include "sheet_forms.h"
#include "tools/localserver/sheets.h"

namespace localserver::testing {
namespace {

// Calls the server's arena and ladder paths directly and checks the answers against a clock that
// the tests set. Accounts are made first, their match counters are uploaded, and the ranks,
// candidates, boards and rewards are then read from what the server stored. The season follows
// from the clock at the moment of a call, so a match belongs to whatever season the clock shows
// when it is uploaded. Ranks are kept per level bracket, which comes from the level sent with the
// identity.
class ArenaCallsTest : public ServerTest {
 protected:
  // The three numbers are the season's totals after the match and not what the match added.
  FormEntries Counters(const std::string& id, int count, int stars, int wins, int maxLevel = 30) {
    return With(Identity(kArea, id, maxLevel), {{"PKCount", std::to_string(count)},
                                                {"PKRankCount", std::to_string(stars)},
                                                {"PKWinCount", std::to_string(wins)}});
  }
  // Plays `wins` won matches in a row for the account.
  void Win(const std::string& id, int wins, int maxLevel = 30) {
    // Goes on from the counters the server holds, because it accepts only the very next match.
    // Once the season has changed those counters no longer lead on, so the tests then upload
    // through Counters directly.
    const auto a = server->FindAccount(kArea, id);
    PkCounters c = a && a->pkSeason ? a->pk : PkCounters{};
    for (int i = 0; i < wins; ++i) {
      // A win raises all three: two wins from nothing upload 1/1/1 and then 2/2/2.
      ++c.count, ++c.rankCount, ++c.winCount;
      ASSERT_TRUE(Succeeds("/Qev/UploadPKMsg", Counters(id, c.count, c.rankCount, c.winCount, maxLevel)));
      // Gives each upload a time of its own, so that equal results can be ordered by who came
      // first.
      server->clock().Advance(1000);
    }
  }
  // The level goes out with the request and settles the bracket, so asking with another level also
  // moves the account there.
  int MyRank(const std::string& id, int maxLevel = 30) {
    return Answer("/Qev/GetMyPKRank", Identity(kArea, id, maxLevel))["myRank"]["rid"].get<int>();
  }
};

// A season runs from Monday to Saturday, and the Sunday after it is for settlement. That Sunday
// still belongs to the season that is ending.
TEST_F(ArenaCallsTest, SeasonDataFollowsTheCalendar) {
  // The number counts weeks from Monday 1 January 2024. 4 March is 63 days later, nine full weeks,
  // hence season 10; 30 December is 364 days later, 52 weeks, hence 53. The number runs on over
  // the new year and does not start again at 1.
  const struct {
    int64_t at;
    const char* pkNo;
    const char* first;
    const char* last;
    const char* reward;
    // The text "1" on the settlement day and "0" on the others.
    const char* israw;
  } days[] = {
      {LocalMs(2024, 1, 1), "1", "20240101", "20240106", "20240107", "0"},
      {LocalMs(2024, 3, 4), "10", "20240304", "20240309", "20240310", "0"},
      {LocalMs(2024, 3, 9, 23, 59, 59), "10", "20240304", "20240309", "20240310", "0"},
      {LocalMs(2024, 3, 10), "10", "20240304", "20240309", "20240310", "1"},  // settlement: the ending season
      {LocalMs(2024, 3, 10, 23, 59, 59), "10", "20240304", "20240309", "20240310", "1"},
      {LocalMs(2024, 3, 11), "11", "20240311", "20240316", "20240317", "0"},
      {LocalMs(2025, 1, 1), "53", "20241230", "20250104", "20250105", "0"},
  };
  for (const auto& d : days) {
    server->clock().Set(d.at);
    const Json a = Answer("/Qev/GetPKMsg", {});
    EXPECT_EQ(a["isSuccess"], true);
    EXPECT_EQ(a["pkmsg"], (Json{{"pkNo", d.pkNo}, {"pkgDate", d.reward}, {"pksDate", d.first}, {"pkeDate", d.last}}))
        << d.pkNo << " " << d.israw;
    EXPECT_EQ(a["israw"], d.israw);
  }
  // The week that holds the given day becomes season 1, so the date that was in season 10 above is
  // now in the first.
  server->SetSeasonEpoch("20240306");
  server->clock().Set(kStartMs);
  EXPECT_EQ(Answer("/Qev/GetPKMsg", {})["pkmsg"]["pkNo"], "1");
  // 30 February does not exist, so the date is rejected with an exception.
  EXPECT_THROW(server->SetSeasonEpoch("20240230"), std::invalid_argument);
}

// Each upload must raise the match count by exactly one. A win adds one win and one star; a loss
// leaves the wins alone and takes one star, but never goes below 0.
TEST_F(ArenaCallsTest, CountersAreAcceptedOneMatchAtATime) {
  NewPlayer("801");
  // All rows go to the same account, and a refused one changes nothing. That is why 4/1/2 is still
  // accepted at the end: the last accepted state was 3/0/1, and this is a win on top of it.
  const struct {
    int count, stars, wins;
    bool accepted;
  } steps[] = {
      {1, 1, 1, true},   // a win
      {2, 0, 1, true},   // a loss takes the star
      {3, 0, 1, true},   // a loss at no stars keeps 0
      {5, 0, 1, false},  // skips a match
      {4, 1, 1, false},  // a star without a win
      {4, 2, 2, false},  // two stars for one win
      {4, 0, 2, false},  // a win without its star
      {3, 0, 1, false},  // the same counters again
      {4, 1, 2, true},
  };
  for (const auto& s : steps)
    EXPECT_EQ(Succeeds("/Qev/UploadPKMsg", Counters("801", s.count, s.stars, s.wins)), s.accepted)
        << s.count << "/" << s.stars << "/" << s.wins;
  const auto a = server->FindAccount(kArea, "801");
  EXPECT_EQ(a->pk, (PkCounters{4, 1, 2}));
  EXPECT_EQ(a->pkSeason, 10);
  // The match count would be the right one, but PKWinCount is missing from the form.
  EXPECT_FALSE(Succeeds("/Qev/UploadPKMsg", With(Identity(kArea, "801"), {{"PKCount", "5"}, {"PKRankCount", "2"}})));
  EXPECT_FALSE(Succeeds("/Qev/UploadPKMsg", Counters("802", 1, 1, 1))) << "unknown account";
}

TEST_F(ArenaCallsTest, CountersAreRefusedOnTheSettlementDayAndStartAfreshNextSeason) {
  NewPlayer("803");
  Win("803", 2);
  // 10 March is the Sunday of season 10. The counters would be the next in order, so the day alone
  // is the reason for the refusal.
  server->clock().Set(LocalMs(2024, 3, 10, 12));
  EXPECT_FALSE(Succeeds("/Qev/UploadPKMsg", Counters("803", 3, 3, 3)));
  server->clock().Set(LocalMs(2024, 3, 11, 12));
  EXPECT_FALSE(Succeeds("/Qev/UploadPKMsg", Counters("803", 3, 3, 3))) << "last season's counters do not go on";
  // The first match of a season counts from 0 again, whatever the season before ended with.
  EXPECT_TRUE(Succeeds("/Qev/UploadPKMsg", Counters("803", 1, 1, 1)));
  EXPECT_EQ(server->FindAccount(kArea, "803")->pkSeason, 11);
}

// The order is wins, then stars, then the earlier upload. 812 and 811 are level on both, so 812
// comes first because Win moves the clock on after each match.
TEST_F(ArenaCallsTest, RanksPutUploadsFirstByWinsThenStars) {
  for (const char* id : {"811", "812", "813", "814", "815"}) NewPlayer(id);
  Win("813", 2);
  Win("812", 1);
  Win("811", 1);  // as many wins and stars as 812, but later
  ASSERT_TRUE(Succeeds("/Qev/UploadPKMsg", Counters("814", 1, 0, 0)));  // a loss: an upload without a win
  EXPECT_EQ(MyRank("813"), 1);
  EXPECT_EQ(MyRank("812"), 2);
  EXPECT_EQ(MyRank("811"), 3);
  EXPECT_EQ(MyRank("814"), 4);
  EXPECT_EQ(MyRank("815"), 5) << "no upload: after every account with one";
  // Five accounts are ranked, so one the server does not know is placed after them, at 6.
  EXPECT_EQ(MyRank("899"), 6) << "an unknown account still gets a rank of at least 1";
  // Ranks are kept per level bracket: the only account above level 60 is first there.
  EXPECT_EQ(MyRank("815", 61), 1);
  EXPECT_EQ(MyRank("899"), 5) << "815 left the bracket";
}

TEST_F(ArenaCallsTest, CandidatesAreTheTenNearestRanksWithSheets) {
  for (int i = 0; i < 14; ++i) {
    // Gives the ids 820 to 833, each with one saved sheet.
    const std::string id = std::to_string(820 + i);
    NewPlayer(id);
    ASSERT_TRUE(Succeeds("/Qev/SaveUser", SaveUserForm(kArea, id, 1)));
  }
  NewPlayer("850");  // no sheets: never a candidate
  NewPlayer("851");
  // Takes the rank as a parameter, because the server looks around the rank sent in the form; the
  // ids come back in the order of the list.
  auto candidates = [&](int myRank) {
    const Json a = Answer("/Qev/GetSortRank10", With(Identity(kArea, "851"), {{"myRank", std::to_string(myRank)}}));
    std::vector<std::string> ids;
    for (const Json& e : a["rankList"]) {
      // An entry carries the name and the id and nothing else.
      EXPECT_EQ(e.size(), 2u);
      EXPECT_TRUE(e["userName"].is_string());
      ids.push_back(e["userID"]);
    }
    return ids;
  };
  // Without uploads the order is by id, so ranks 1 to 14 are 820 to 833.
  EXPECT_EQ(candidates(7), (std::vector<std::string>{"821", "822", "823", "824", "825", "826", "827", "828", "829", "830"}));
  // Rank 7 gives ranks 2 to 11. Rank 16 lies beyond the last account with sheets, so the list
  // moves back to the last ten of them, ranks 5 to 14.
  EXPECT_EQ(candidates(16), (std::vector<std::string>{"824", "825", "826", "827", "828", "829", "830", "831", "832", "833"}));
  EXPECT_EQ(candidates(1).front(), "820");
  // A rank that is not a number is refused and not read as 0.
  EXPECT_FALSE(Succeeds("/Qev/GetSortRank10", With(Identity(kArea, "851"), {{"myRank", "x"}})));
}

TEST_F(ArenaCallsTest, OpponentSheetsComeInTheDownloadForm) {
  NewPlayer("860");
  Json s = Sheet(kArea, "860", 3, 44);
  // Set to a value of its own, so the check below can see that this field is carried over.
  s["fetterSpeed"] = "20";
  ASSERT_TRUE(Succeeds("/Qev/SaveUser", SaveUserForm(UserSummary(kArea, "860"), {s})));
  FormEntries form = Identity(kArea, "861");
  // Relies on the user id being the third entry of the form that Identity makes; the last test of
  // this file does the same.
  form[2].second = "860";  // the opponent's id in place of the sender's
  const Json a = Answer("/Qev/GetRolesByUser", form);
  ASSERT_EQ(a["userRoles"].size(), 1u);
  const Json& role = a["userRoles"][0];
  std::vector<std::string> keys;
  for (auto it = role.begin(); it != role.end(); ++it) keys.push_back(it.key());
  // Names and order are both compared. The order is not alphabetical, so Json has to keep its keys
  // as they were put in.
  EXPECT_EQ(keys, (std::vector<std::string>{
                      "Area",        "UserID",       "roleNo",     "roleLevel",   "powerLevel",  "hp",
                      "resthp",      "hpn",          "ak",         "mak",         "bk",          "mbk",
                      "bob",         "mbob",         "hit",        "mhit",        "miss",        "mmiss",
                      "nobk",        "nombk",        "mmissreshp", "subhpn",      "missreshp",   "absorbhp",
                      "absorbmhp",   "hpnbydamage",  "enemyms",    "doubleattack", "absorbhpn",  "diffdamage",
                      "mdiffdamage", "fullhpn",      "hpnadd",     "speed",       "rhpn",        "jshpn",
                      "fetterControlTime", "fetterDamaHpn", "fetterEffe", "fetterHitHpn", "fetterSpeed", "diySum",
                      "skillstr",    "skillpro"}));
  EXPECT_EQ(role["roleNo"], "Player003");
  EXPECT_EQ(role["roleLevel"], "44");
  // The upload names the field HP and the download hp; the value goes through unchanged. The same
  // holds for SKILLSTR and skillstr.
  EXPECT_EQ(role["hp"], s["HP"]);
  EXPECT_EQ(role["fetterSpeed"], "20");
  EXPECT_EQ(role["skillstr"], s["SKILLSTR"]);

  form[2].second = "862";
  EXPECT_EQ(Answer("/Qev/GetRolesByUser", form), (Json{{"isSuccess", true}})) << "no sheets: no userRoles";
}

TEST_F(ArenaCallsTest, ArenaBoardListsTheBracketWithTextNumbers) {
  for (const char* id : {"870", "871", "872"}) NewPlayer(id);
  Win("871", 3);
  // 872 has counters of an older season only: it shows 0 wins now.
  server->clock().Set(LocalMs(2024, 2, 28, 10));
  // The clock is set back for these two uploads, which puts them in season 9, the week from 26
  // February.
  Win("872", 2);
  server->clock().Set(kStartMs);
  const Json a = Answer("/Qev/GetPKRank", Identity(kArea, "870"));
  EXPECT_EQ(a["rank"][0], (Json{{"rid", "1"}, {"userID", "871"}, {"userName", "无名氏"}, {"pkWinCount", "3"}}));
  // 870 has never uploaded and still stands before 872: counters of an older season count as no
  // upload, and accounts without one are ordered by id.
  EXPECT_EQ(a["rank"][1]["userID"], "870");
  EXPECT_EQ(a["rank"][2], (Json{{"rid", "3"}, {"userID", "872"}, {"userName", "无名氏"}, {"pkWinCount", "0"}}));
  EXPECT_EQ(a["myRank"], (Json{{"rid", "2"}}));
  EXPECT_EQ(a["time"], "2024-03-06 10:0000");

  // Three accounts are in the bracket, so the list is now cut to the first two.
  server->SetConfig("rank.listSize", 2);
  EXPECT_EQ(Answer("/Qev/GetPKRank", Identity(kArea, "870"))["rank"].size(), 2u);
}

TEST_F(ArenaCallsTest, LadderBoardOrdersByHighestFloorWithinItsBracket) {
  // The levels lie on both sides of the bracket limits. 882 and 883 have the highest floors, yet
  // must be missing from the board because 101 and 60 fall outside 61 to 100.
  const struct {
    const char* id;
    int level, floor;
  } players[] = {{"880", 99, 10}, {"881", 100, 50}, {"882", 101, 99}, {"883", 60, 70}};
  for (const auto& p : players) {
    NewPlayer(p.id, kArea, p.level);
    ASSERT_TRUE(Succeeds("/Qev/SaveUser", SaveUserForm(kArea, p.id, 1, p.floor)));
  }
  const Json sky = Answer("/Qev/GetSkyRank", Identity(kArea, "880", 99));
  ASSERT_EQ(sky["rank"].size(), 2u) << "ladder bracket 61 to 100";
  EXPECT_EQ(sky["rank"][0], (Json{{"rid", "1"}, {"userID", "881"}, {"userName", "无名氏"}, {"maxSkyLevel", "50"}}));
  EXPECT_EQ(sky["rank"][1]["userID"], "880");
  EXPECT_EQ(sky["myRank"]["rid"], "2");
  EXPECT_GE(sky["time"].get<std::string>().size(), 2u);
  // The arena's brackets differ: 100 goes with 101 there.
  const Json arena = Answer("/Qev/GetPKRank", Identity(kArea, "881", 100));
  // Nobody has uploaded a match, so the order is by id. 880 is missing because its level, 99,
  // belongs to a lower arena bracket.
  std::vector<std::string> ids;
  for (const Json& r : arena["rank"]) ids.push_back(r["userID"]);
  EXPECT_EQ(ids, (std::vector<std::string>{"881", "882"}));
}

TEST_F(ArenaCallsTest, SeasonRewardOnceOnTheSettlementDayByFrozenRank) {
  for (const char* id : {"890", "891", "892"}) NewPlayer(id);
  Win("890", 2);
  Win("891", 1);
  // The clock still stands before the settlement day, so the claim is refused and the message
  // names the day to come back.
  const Json early = Answer("/Qev/GetPKRankRaw", Identity(kArea, "890"));
  EXPECT_EQ(early["isSuccess"], false);
  EXPECT_EQ(early["message"], "结算领奖日期是 20240310");

  server->clock().Set(LocalMs(2024, 3, 10, 9));
  // The expected items are read from the server's own table: the first entry goes to rank 1, the
  // second to rank 2.
  const Json rewards = server->Config("season.rewards");
  const Json first = Answer("/Qev/GetPKRankRaw", Identity(kArea, "890"));
  EXPECT_EQ(first, (Json{{"isSuccess", true}, {"items", rewards[0]["items"]}, {"pkNo", "10"}}));
  EXPECT_EQ(Answer("/Qev/GetPKRankRaw", Identity(kArea, "890"))["isSuccess"], false) << "claimed once";
  EXPECT_EQ(Answer("/Qev/GetPKRankRaw", Identity(kArea, "891"))["items"], rewards[1]["items"]);
  EXPECT_EQ(Answer("/Qev/GetPKRankRaw", Identity(kArea, "892"))["isSuccess"], false) << "no match this season";

  server->clock().Set(LocalMs(2024, 3, 11, 9));
  EXPECT_EQ(Answer("/Qev/GetPKRankRaw", Identity(kArea, "891"))["isSuccess"], false);
}

TEST_F(ArenaCallsTest, FinalStandingsAreFrozenBeforeTheNextSeasonsFirstUpload) {
  for (const char* id : {"893", "894"}) NewPlayer(id);
  Win("893", 1);
  Win("894", 3);
  // Nobody calls on the settlement day; the next season's first upload comes first.
  server->clock().Set(LocalMs(2024, 3, 12, 9));
  // This upload replaces the counters 893 had in season 10, so the final standings must be stored
  // before it is taken in.
  ASSERT_TRUE(Succeeds("/Qev/UploadPKMsg", Counters("893", 1, 1, 1)));
  // The first upload of the new season is 1/1/1, the same as the old season's result of 893. Only
  // after 2/2/2 can the archived counters be told from the current ones.
  ASSERT_TRUE(Succeeds("/Qev/UploadPKMsg", Counters("893", 2, 2, 2)));
  const auto archive = server->SeasonArchive(kArea, 10);
  ASSERT_EQ(archive.size(), 2u);
  EXPECT_EQ(archive[0].userId, "894");
  EXPECT_EQ(archive[0].rank, 1);
  EXPECT_EQ(archive[0].pk, (PkCounters{3, 3, 3}));
  EXPECT_EQ(archive[1].userId, "893");
  EXPECT_EQ(archive[1].pk, (PkCounters{1, 1, 1}));
  EXPECT_TRUE(server->SeasonArchive(kArea, 11).empty()) << "the running season is not frozen";
}

// The number and ids of the computer-made accounts are left open here, so the rank and the length
// of the list are checked only against lower limits.
TEST_F(ArenaCallsTest, ANewPlayerFindsComputerMadeOpponentsWithUsableTeams) {
  NewPlayer("250306100000000", "001", 20);
  const int myRank = Answer("/Qev/GetMyPKRank", Identity("001", "250306100000000", 20))["myRank"]["rid"];
  EXPECT_GE(myRank, 1);
  const Json list = Answer("/Qev/GetSortRank10",
                           With(Identity("001", "250306100000000", 20), {{"myRank", std::to_string(myRank)}}))["rankList"];
  ASSERT_GE(list.size(), 5u);
  for (const Json& entry : list) {
    // The form is made anew for each opponent: the player's own identity with the opponent's id
    // put in its place.
    FormEntries form = Identity("001", "250306100000000", 20);
    form[2].second = entry["userID"].get<std::string>();
    const Json team = Answer("/Qev/GetRolesByUser", form);
    // Every opponent must bring a full team of four.
    ASSERT_EQ(team["userRoles"].size(), 4u) << entry["userID"];
    for (const Json& role : team["userRoles"]) {
      // Numbers come as text, so a level that does not begin with a number makes stoi throw, which
      // fails the test as well.
      const int level = std::stoi(role["roleLevel"].get<std::string>());
      // The player's level is 20, and the arena's next bracket begins at 61.
      EXPECT_LE(level, 60) << "an opponent of the player's bracket";
      EXPECT_GT(std::stof(role["hp"].get<std::string>()), 0);
      EXPECT_GT(std::stof(role["speed"].get<std::string>()), 0);
    }
  }
}

}  // namespace
}  // namespace localserver::testing
