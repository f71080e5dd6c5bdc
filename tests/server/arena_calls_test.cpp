// The arena and ranking calls against canned answers, with the arena's screens built: the season
// and its counters, the own rank (asked at most once per showing of the lobby), the candidates,
// the opponent's team and the start of the match, the counters' upload, both rankings and the
// season reward.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "battle/battle_templates.h"
#include "battle/pk_attack_manager.h"
#include "battle/pk_panel.h"
#include "battle/pk_rank.h"
#include "engine/testing/testing.h"
#include "server/net_work_utils.h"
#include "server_test_fixture.h"

namespace server {
namespace {

using nlohmann::ordered_json;
using state::PubData;

// SetUp and Serve give these paths a bare success answer, so a screen that asks for something a
// test does not care about still gets a valid reply. A new arena call that the screens make by
// themselves belongs here too.
constexpr const char* kArenaPaths[] = {"/Qev/GetPKMsg",   "/Qev/GetMyPKRank", "/Qev/GetSortRank10",
                                       "/Qev/GetRolesByUser", "/Qev/UploadPKMsg", "/Qev/GetPKRank",
                                       "/Qev/GetSkyRank", "/Qev/GetPKRankRaw"};

// A download sheet with plain values: the keys the server maps from the upload form.
ordered_json Sheet(const char* roleNo) {
  ordered_json s = ordered_json::object();
  s["roleNo"] = roleNo;
  s["roleLevel"] = "30";
  s["powerLevel"] = "0";
  // The values are strings, as in a form. The loop also sets hp and speed to "10"; the assignments
  // after it replace them with "2000" and "500", so they have to stay below the loop.
  for (const char* k : {"hp", "resthp", "hpn", "ak", "mak", "bk", "mbk", "bob", "mbob", "hit", "mhit", "miss",
                        "mmiss", "nobk", "nombk", "mmissreshp", "missreshp", "absorbhp", "absorbmhp",
                        "hpnbydamage", "doubleattack", "diffdamage", "mdiffdamage", "fullhpn", "hpnadd", "speed",
                        "rhpn", "fetterControlTime", "fetterEffe", "fetterSpeed"})
    s[k] = "10";
  s["hp"] = "2000";
  s["speed"] = "500";
  for (const char* k : {"subhpn", "enemyms", "absorbhpn", "jshpn", "fetterDamaHpn", "fetterHitHpn"}) s[k] = "0";
  s["skillstr"] = "";
  s["skillpro"] = "";
  return s;
}

// The tests drive the real panels against a loopback server. OpenArena builds the panel and lets
// its opening requests finish; Serve then moves the client to a fresh server whose record starts
// empty, so the paths checked afterwards come from the step under test alone. Tests that check the
// opening requests themselves call Serve before OpenArena. PubData and the player are shared
// static state, so the loops over cases put back the fields they depend on.
class ArenaCalls : public ServerTest {
 protected:
  void SetUp() override {
    ServerTest::SetUp();
    ASSERT_TRUE(state::FileUtils::GetInstance().InitDir().done());
    ASSERT_TRUE(state::FileUtils::GetInstance().InitJsonFiles().done());
    battle::RegisterBattleTemplates();
    state::PlayerEntity& p = *PubData::playerEntity;
    p.meName = "我";
    // Five matches a day: the refusal test reaches this limit by setting pkDoneCount to 5.
    p.count.pkCount = 5;
    p.roles.push_back(std::make_shared<state::MeRoleEntity>());
    p.roles.back()->mrNO = "Player001";
    p.roles.back()->mrName = "战士";
    p.roles.back()->mrLevel = 20;
    p.roles.back()->mrAttr.hp = 500;
    p.roles.back()->mrAttr.speed = 300;
    // These answers carry neither season, rank nor candidates, so opening the arena on them leaves
    // the counters, meRank and pkList as the test set them.
    for (const char* path : kArenaPaths) loopback.Answer(path, 200, Seal(R"({"isSuccess":true})"));
  }

  // The arena tab's panel, shown: the arena panel asks for the season, the lobby for the rank.
  void OpenArena() {
    // The panel hangs under MainCanvas, so a test that resets the engine has to create that canvas
    // again before calling this.
    pkPanel = engine::GameObject::Create("PkPanel", engine::GameObject::Find("MainCanvas"));
    pkPanel->sizeDelta = {720, 1060};
    battle::BuildPKPanel(pkPanel, nullptr, nullptr);
    engine::testing::RunFrames(1);
    ASSERT_TRUE(RunUntilIdle());
  }

  // A server of its own for one case, answering `answers` (path -> answer text) and success
  // elsewhere.
  std::unique_ptr<test_support::LoopbackServer> Serve(const std::vector<std::pair<std::string, std::string>>& answers) {
    // The caller owns the server and has to hold on to it until the requests are through, which is
    // why tests keep the result in a variable even when they never read it.
    auto s = std::make_unique<test_support::LoopbackServer>();
    // The given answers are registered before the defaults, and the second loop registers the same
    // paths once more. The tests rely on the given text being the one served, so the two loops
    // must not change places.
    for (const auto& [path, text] : answers) s->Answer(path, 200, Seal(text));
    for (const char* path : kArenaPaths) s->Answer(path, 200, Seal(R"({"isSuccess":true})"));
    UseServer(*s);
    return s;
  }
  static std::string Form(const test_support::LoopbackServer& s, std::size_t n) {
    // Decrypts the body of the n-th request, counted from 0 and including season requests. A body
    // that does not decrypt reads as "?", and an index past the last request throws from at().
    return state::SecurityHelper::AESDecrypt(s.received().at(n).body, kKey).text.value_or("?");
  }
  // The paths asked for, in order, leaving out the season: the arena panel asks for it in the same
  // frame as the lobby asks for its own, so the two may arrive either way round.
  static std::vector<std::string> PathsOf(const test_support::LoopbackServer& s) {
    std::vector<std::string> out;
    for (const auto& r : s.received())
      if (r.path != "/Qev/GetPKMsg") out.push_back(r.path);
    return out;
  }
  static std::string FormFor(const test_support::LoopbackServer& s, const std::string& path) {
    // The first request to the path wins. The marker returned below when there is none makes a
    // failed comparison say that the request was never sent.
    for (const auto& r : s.received())
      if (r.path == path) return state::SecurityHelper::AESDecrypt(r.body, kKey).text.value_or("?");
    return "<not asked for>";
  }
  static std::vector<std::string> Shown() {
    // One frame runs first so that windows and texts changed by the last answer are in place
    // before they are collected.
    engine::testing::RunFrames(1);
    return engine::testing::Texts("BGMain");
  }
  static std::string Read(const std::string& path) { return engine::testing::ReadText(path).value_or("<none>"); }
  // Tests compare this count before and after a step to tell whether the player was saved.
  std::int64_t Saves() const { return state::FileUtils::GetInstance().writeCount(); }

  engine::GameObject* pkPanel = nullptr;
};

TEST_F(ArenaCalls, TheSeasonFollowsTheServer) {
  OpenArena();
  EXPECT_EQ(FormFor(loopback, "/Qev/GetPKMsg"), "{}") << "the season is asked for with an empty form";
  struct Case {
    const char* name;
    const char* heldSeason;
    std::string answer;
    bool reset;
    const char* shownSeason;
  };
  // The two answers hold the same season and dates. They differ in israw, and in pkmsg being an
  // object here and a string holding JSON in the settlement answer, so both forms go through the
  // same handling.
  const std::string mid =
      R"({"isSuccess":true,"israw":"0","pkmsg":{"pkNo":"12","pkgDate":"20240317","pksDate":"20240311","pkeDate":"20240316"}})";
  const std::string settlement =
      R"({"isSuccess":true,"israw":"1","pkmsg":"{\"pkNo\":\"12\",\"pkgDate\":\"20240317\",\"pksDate\":\"20240311\",\"pkeDate\":\"20240316\"}"})";
  // The order of the rows matters. The last one has no season data and follows the settlement day,
  // so the season and date texts, IsPKRun and PKRaw checked for it are those the row before left
  // behind.
  const Case cases[] = {
      {"the same season on a play day keeps the counters", "12", mid, false, "第12赛季"},
      {"a new season resets them", "11", mid, true, "第12赛季"},
      {"the settlement day resets them at every answer", "12", settlement, true, "第12赛季"},
      {"no season data changes nothing", "12", R"({"isSuccess":true})", false, "第12赛季"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    state::PlayerEntity& p = *PubData::playerEntity;
    // The counters start from 7, 4 and 3 in each row, so a reset to 0 cannot be confused with what
    // an earlier row left.
    p.PKNO = c.heldSeason;
    p.PKCount = 7;
    p.PKWinCount = 4;
    p.PKRankCount = 3;
    auto server = Serve({{"/Qev/GetPKMsg", c.answer}});
    const std::int64_t saves = Saves();
    client->GetPKMsg(state::Form{});
    ASSERT_TRUE(RunUntilIdle());
    EXPECT_EQ(p.PKCount, c.reset ? 0 : 7);
    EXPECT_EQ(p.PKWinCount, c.reset ? 0 : 4);
    EXPECT_EQ(p.PKRankCount, c.reset ? 0 : 3);
    EXPECT_EQ(p.PKNO, c.reset ? "12" : c.heldSeason);
    // A save is expected exactly when the counters were reset; an answer that changes nothing for
    // the player must not write.
    EXPECT_EQ(Saves() > saves, c.reset);
    EXPECT_EQ(Read("PkPanel/PKMainPanel/pkNoTxt"), c.shownSeason);
    // The range runs from pksDate to pkeDate, with "20240311" shown as "2024-03-11". The third
    // date, pkgDate, is not part of it and ends up in PKRaw.
    EXPECT_EQ(Read("PkPanel/PKMainPanel/pkMsgTxt"), "2024-03-11 - 2024-03-16");
    if (c.reset) { EXPECT_EQ(Read("PkPanel/PKMainPanel/StarPanel/pcountTxt"), "X 0"); }
  }
  EXPECT_EQ(PubData::IsPKRun, "1") << "the last answer with season data was the settlement day's";
  EXPECT_EQ(PubData::PKRaw, "2024-03-17");
}

// pkgDate is one digit short here. The checks fix the order of the handling: israw is stored
// first, then pkgDate is converted, and the counters are reset only after that. So IsPKRun is
// already "1", while PKRaw stays unset and PKCount stays 2, although a settlement answer would
// otherwise reset it.
TEST_F(ArenaCalls, AMalformedSeasonDateStopsWhereItStands) {
  OpenArena();
  auto server = Serve({{"/Qev/GetPKMsg",
                        R"({"isSuccess":true,"israw":"1","pkmsg":{"pkNo":"3","pkgDate":"2024031","pksDate":"20240311","pkeDate":"20240316"}})"}});
  PubData::playerEntity->PKCount = 2;
  client->GetPKMsg(state::Form{});
  ASSERT_TRUE(RunUntilIdle());
  EXPECT_EQ(PubData::IsPKRun, "1") << "written before the break";
  EXPECT_FALSE(PubData::PKRaw.has_value());
  EXPECT_EQ(PubData::playerEntity->PKCount, 2);
  EXPECT_TRUE(Logged("pkgDate"));
}

TEST_F(ArenaCalls, TheOwnRankIsAskedAtMostOncePerShowingOfTheLobby) {
  struct Case {
    const char* name;
    std::string rankAnswer;
    std::int32_t rank;
    std::vector<std::string> paths;  // after the arena opened
  };
  // A rank above 0 leads on to the candidates. Without one the chain ends after the first request,
  // and a rank of 0, which is also the value for "not known yet", must not set off a second
  // request while the lobby stays open.
  const Case cases[] = {
      {"a rank, then the candidates near it", R"({"isSuccess":true,"myRank":{"rid":"42"}})", 42,
       {"/Qev/GetMyPKRank", "/Qev/GetSortRank10"}},
      {"no rank: nothing more", R"({"isSuccess":true})", 0, {"/Qev/GetMyPKRank"}},
      {"rank 0: not asked again in this showing", R"({"isSuccess":true,"myRank":{"rid":0}})", 0,
       {"/Qev/GetMyPKRank"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case needs a lobby that has not asked yet, so the whole scene is thrown away and the
    // canvas, the window host and the client are built again. pkList and meRank are static state
    // outside the scene and are cleared by hand.
    engine::Engine::Reset();
    state::PubData::pkList.clear();
    PubData::playerEntity->meRank = 0;
    auto* canvas = engine::GameObject::Create("MainCanvas");
    canvas->AddComponent<engine::ui::Canvas>();
    state::BuildWindowHost(canvas);
    client = BuildNetWorkUtils();
    // Serve comes before OpenArena because the requests under test are the ones the lobby sends
    // while it opens.
    auto server = Serve({{"/Qev/GetMyPKRank", c.rankAnswer}});
    OpenArena();
    ASSERT_TRUE(RunUntilIdle());
    EXPECT_EQ(PathsOf(*server), c.paths);
    EXPECT_EQ(PubData::playerEntity->meRank, c.rank);
    if (c.rank > 0) {
      const std::string form = FormFor(*server, "/Qev/GetSortRank10");
      // The rank just received is passed on as text: rid "42" becomes myRank "42" in the form for
      // the candidates.
      EXPECT_NE(form.find(R"("myRank":"42")"), std::string::npos) << form;
    }
  }
  // The next showing asks again.
  auto server = Serve({{"/Qev/GetMyPKRank", R"({"isSuccess":true,"myRank":{"rid":"5"}})"}});
  // The last case left meRank at 0 and pkList empty. Hiding and showing the panel starts a new
  // showing, so the rank is asked for again, and rank 5 then brings the candidates.
  pkPanel->SetActive(false);
  pkPanel->SetActive(true);
  ASSERT_TRUE(RunUntilIdle());
  EXPECT_EQ(PathsOf(*server), (std::vector<std::string>{"/Qev/GetMyPKRank", "/Qev/GetSortRank10"}));
  EXPECT_EQ(PubData::playerEntity->meRank, 5);
}

TEST_F(ArenaCalls, CandidatesAreLoadedOncePerRun) {
  // With a rank already known the lobby skips GetMyPKRank and goes straight to the candidates.
  PubData::playerEntity->meRank = 7;
  auto server = Serve({{"/Qev/GetSortRank10",
                        R"({"isSuccess":true,"rankList":[{"userID":"240315123045123","userName":"我"},{"userID":"900","userName":"侠客_甲"}]})"}});
  OpenArena();
  // An entry is the user's ID, "_" and the name. The name may hold a "_" itself, so "900_侠客_甲"
  // splits into three parts, and the match button further down takes only the second as the name.
  EXPECT_EQ(PubData::pkList, (std::vector<std::string>{"240315123045123_我", "900_侠客_甲"}));
  // A second showing with a filled pkList must send nothing, so the path list below still has one
  // entry.
  pkPanel->SetActive(false);
  pkPanel->SetActive(true);
  ASSERT_TRUE(RunUntilIdle());
  EXPECT_EQ(PathsOf(*server), (std::vector<std::string>{"/Qev/GetSortRank10"}));

  // The match button draws the other candidate, whose name is cut at its "_".
  ASSERT_TRUE(engine::testing::Click("PkPanel/PKMainPanel/PKManager/matchBtn"));
  ASSERT_TRUE(RunUntilIdle());
  EXPECT_EQ(PathsOf(*server).back(), "/Qev/GetRolesByUser");
  EXPECT_EQ(PubData::currPKUserName, "侠客");
  const std::string form = FormFor(*server, "/Qev/GetRolesByUser");
  EXPECT_NE(form.find(R"("UserID":"900")"), std::string::npos) << form;
}

TEST_F(ArenaCalls, TheOpponentsTeamStartsTheMatchOrEmptiesTheCandidates) {
  struct Case {
    const char* name;
    std::function<std::string()> answer;
    bool starts;
    bool keepsCandidates;
  };
  // Builds a valid answer with two sheets and lets the caller spoil one thing in it, so a refused
  // row differs from the accepted one in that point alone.
  const auto team = [](std::function<void(ordered_json&)> change) {
    ordered_json a = ordered_json::object();
    a["isSuccess"] = true;
    a["userRoles"] = ordered_json::array({Sheet("Player002"), Sheet("Player003")});
    change(a);
    return a.dump();
  };
  // One bad value in either sheet rejects the team; the good sheet is not used on its own. 1E+39
  // is beyond the largest float and reads as infinity, while 121 and 601 are one step above the
  // limits of 120 and 600.
  const Case cases[] = {
      {"two sheets: the match starts", [&] { return team([](auto&) {}); }, true, true},
      {"no stored team", [] { return std::string(R"({"isSuccess":true})"); }, false, false},
      {"an empty team", [&] { return team([](auto& a) { a["userRoles"] = ordered_json::array(); }); }, false, false},
      {"a non-finite value discards the whole team",
       [&] { return team([](auto& a) { a["userRoles"][1]["ak"] = "1E+39"; }); }, false, false},
      {"a level above 120 too", [&] { return team([](auto& a) { a["userRoles"][0]["roleLevel"] = "121"; }); }, false,
       false},
      {"a chance above 600 per mille too", [&] { return team([](auto& a) { a["userRoles"][1]["bob"] = "601"; }); },
       false, false},
  };
  PubData::playerEntity->meRank = 7;
  auto first = Serve({{"/Qev/GetSortRank10", R"({"isSuccess":true,"rankList":[{"userID":"900","userName":"乙"}]})"}});
  OpenArena();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A refused team empties pkList and a started match raises pkDoneCount and opens the attack
    // panel, so all of these are put back before the next click.
    PubData::pkList = {"900_乙"};
    PubData::playerEntity->count.pkDoneCount = 0;
    pkPanel->FindChild("PKAttackPanel")->SetActive(false);
    PubData::isPKAttack = false;
    auto server = Serve({{"/Qev/GetRolesByUser", c.answer()}});
    ASSERT_TRUE(engine::testing::Click("PkPanel/PKMainPanel/PKManager/matchBtn"));
    ASSERT_TRUE(RunUntilIdle());
    EXPECT_EQ(pkPanel->FindChild("PKAttackPanel")->activeSelf(), c.starts);
    EXPECT_EQ(PubData::playerEntity->count.pkDoneCount, c.starts ? 1 : 0) << "a match counts only when it starts";
    if (c.starts) { EXPECT_EQ(PubData::pkCombos.size(), 2u); }
    // A usable team leaves the candidates in place. An unusable one clears them, and with an empty
    // list the next click on the match button asks the server for new ones.
    EXPECT_EQ(PubData::pkList.empty(), !c.keepsCandidates);
  }
}

TEST_F(ArenaCalls, TheMatchButtonRefusesBeforeAnyRequest) {
  PubData::playerEntity->meRank = 7;
  // The default answer has no rankList, so the lobby opens without candidates and each row
  // supplies its own.
  OpenArena();
  struct Case {
    const char* name;
    std::function<void()> arrange;
    const char* toast;
    std::vector<std::string> paths;
  };
  // The first two rows must send no request at all. The third shows the same toast as the second
  // but also asks for candidates, so the list can be filled for a later click.
  const Case cases[] = {
      {"the day's matches are used up",
       [] {
         PubData::pkList = {"900_乙"};
         PubData::playerEntity->count.pkDoneCount = 5;
       },
       "今日竞技次数已用完 , 请明日再来!",
       {}},
      {"only the player among the candidates",
       [] { PubData::pkList = {"240315123045123_我"}; },
       "暂无可以挑战的对手 , 请稍后再试!",
       {}},
      {"no candidates: they are asked for again", [] { PubData::pkList.clear(); }, "暂无可以挑战的对手 , 请稍后再试!",
       {"/Qev/GetSortRank10"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Set before arrange runs, so that only the first row reaches the daily limit.
    PubData::playerEntity->count.pkDoneCount = 0;
    c.arrange();
    auto server = Serve({});
    ASSERT_TRUE(engine::testing::Click("PkPanel/PKMainPanel/PKManager/matchBtn"));
    ASSERT_TRUE(RunUntilIdle());
    EXPECT_EQ(PathsOf(*server), c.paths);
    const std::vector<std::string> texts = Shown();
    EXPECT_NE(std::find(texts.begin(), texts.end(), c.toast), texts.end());
    // Closes the toast of this row. The last two rows expect the same text, so one left open would
    // let the next row pass without showing its own.
    for (const std::string& name : Windows()) PubData::OnFadeComplete(name);
    engine::testing::RunFrames(1);
  }
}

TEST_F(ArenaCalls, OnTheSettlementDayTheTeamArrivesAndTheStartRefuses) {
  PubData::playerEntity->meRank = 7;
  // The server is in place before the arena opens, so the panel's own season request brings the
  // settlement day; the test never sets IsPKRun itself.
  auto server = Serve(
      {{"/Qev/GetPKMsg",
        R"({"isSuccess":true,"israw":"1","pkmsg":{"pkNo":"12","pkgDate":"20240317","pksDate":"20240311","pkeDate":"20240316"}})"},
       {"/Qev/GetSortRank10", R"({"isSuccess":true,"rankList":[{"userID":"900","userName":"乙"}]})"},
       {"/Qev/GetRolesByUser",
        ordered_json{{"isSuccess", true}, {"userRoles", ordered_json::array({Sheet("Player002")})}}.dump()}});
  OpenArena();
  ASSERT_TRUE(engine::testing::Click("PkPanel/PKMainPanel/PKManager/matchBtn"));
  ASSERT_TRUE(RunUntilIdle());
  // The settlement check comes after the team has arrived, not at the click. The request therefore
  // goes out, and the refusal leaves the attack panel closed and the day's match uncounted.
  EXPECT_EQ(PathsOf(*server).back(), "/Qev/GetRolesByUser") << "the team is still fetched";
  EXPECT_FALSE(pkPanel->FindChild("PKAttackPanel")->activeSelf());
  EXPECT_EQ(PubData::playerEntity->count.pkDoneCount, 0);
  const std::vector<std::string> texts = Shown();
  EXPECT_NE(std::find(texts.begin(), texts.end(), "今天是结算领奖日期 , 系统未开放竞技!"), texts.end());
}

TEST_F(ArenaCalls, TheCountersUploadAfterAMatchAndARefusalSaysSo) {
  OpenArena();
  state::PlayerEntity& p = *PubData::playerEntity;
  // The three counters start from different values, so a mix-up between them would show in the
  // form: 3, 1 and 2 become 4, 2 and 3.
  p.PKCount = 3;
  p.PKRankCount = 1;
  p.PKWinCount = 2;
  // No match is fought here. These two fields stand for the state a won match leaves, and they
  // have to be set before the success panel is shown, because showing it is what counts the match
  // and uploads the counters.
  PubData::currPlayerSuccess = true;
  PubData::restAttack.emplace();
  auto server = Serve({{"/Qev/UploadPKMsg", R"({"isSuccess":false,"message":"ignored"})"}});
  pkPanel->FindChild("PKSuccessPanel")->SetActive(true);
  ASSERT_TRUE(RunUntilIdle());
  ASSERT_EQ(PathsOf(*server), (std::vector<std::string>{"/Qev/UploadPKMsg"}));
  // Parsed as ordered_json so that the keys keep the order they were sent in; a plain json object
  // would sort them and the comparison below could not check the order.
  const auto form = ordered_json::parse(Form(*server, 0));
  std::vector<std::string> keys;
  for (const auto& [k, v] : form.items()) keys.push_back(k);
  EXPECT_EQ(keys, (std::vector<std::string>{"Area", "RVersion", "UserID", "UserCpuNo", "MaxLevel", "PKCount",
                                            "PKRankCount", "PKWinCount"}));
  EXPECT_EQ(form["PKCount"], "4");
  EXPECT_EQ(form["PKRankCount"], "2");
  EXPECT_EQ(form["PKWinCount"], "3");
  EXPECT_EQ(p.PKCount, 4) << "a refused upload keeps the counters";
  const std::vector<std::string> texts = Shown();
  // The toast is the client's own text, not the message from the answer.
  EXPECT_NE(std::find(texts.begin(), texts.end(), "上传PK信息失败,请联系管理员处理!"), texts.end());
}

TEST_F(ArenaCalls, BoardsShowTheServersRowsAndTexts) {
  OpenArena();
  // Builds the boards PKRank and SkyRank under the panel, where the loop looks them up by name.
  battle::BuildLeaderBoard(*pkPanel, {720, 1060}, false);
  struct Case {
    const char* name;
    bool arena;
    std::string answer;
    std::int32_t level;
    std::vector<std::string> rows;  // rank|name|count
    const char* own;
    const char* date;
    const char* bracket;
    std::int32_t meRank;
  };
  const std::string arenaRows =
      R"({"isSuccess":true,"rank":[{"rid":"1","userID":"9","userName":"<b>甲</b>","pkWinCount":"30"},{"rid":"2","userID":"8","userName":"乙","pkWinCount":"31"}],"myRank":{"rid":"17"},"time":"2024-03-15 12:00:00"})";
  // The levels lie on both sides of the bracket limits. In the arena 60 is still the lowest
  // bracket, 61 to 99 the middle one and 100 the top; on the ladder 100 is still the middle one
  // and 101 the top. The time loses its last two characters, so "2024" shows as "20" and "20" as
  // nothing, while "x" is too short to cut and stays whole.
  const Case cases[] = {
      {"arena, level 60", true, arenaRows, 60, {"1|<b>甲</b>|30", "2|乙|31"}, "即时竞技排名: 第 17 名",
       "排名日期:2024-03-15 12:00:", "新手榜", 17},
      {"arena, level 61", true, arenaRows, 61, {"1|<b>甲</b>|30", "2|乙|31"}, "即时竞技排名: 第 17 名",
       "排名日期:2024-03-15 12:00:", "高手榜", 17},
      {"arena, level 99", true, arenaRows, 99, {"1|<b>甲</b>|30", "2|乙|31"}, "即时竞技排名: 第 17 名",
       "排名日期:2024-03-15 12:00:", "高手榜", 17},
      {"arena, level 100", true, arenaRows, 100, {"1|<b>甲</b>|30", "2|乙|31"}, "即时竞技排名: 第 17 名",
       "排名日期:2024-03-15 12:00:", "巅峰榜", 17},
      {"ladder, level 100", false,
       R"({"isSuccess":true,"rank":[{"rid":"1","userID":"9","userName":"丙","maxSkyLevel":"88"}],"myRank":{"rid":"3"},"time":"x"})",
       100, {"1|丙|88"}, "即时天梯排名: 第 3 名", "排名日期:x", "高手榜", 4},
      {"ladder, level 101", false, R"({"isSuccess":true,"rank":[],"myRank":{"rid":"3"},"time":"2024"})", 101, {},
       "即时天梯排名: 第 3 名", "排名日期:20", "巅峰榜", 4},
      {"ladder, level 61", false, R"({"isSuccess":true,"rank":[],"myRank":{"rid":"3"},"time":"20"})", 61, {},
       "即时天梯排名: 第 3 名", "排名日期:", "高手榜", 4},
      {"a list without own rank shows nothing", true, R"({"isSuccess":true,"rank":[],"time":"2024"})", 61, {}, "", "",
       "", 4},
      {"no list shows nothing", false, R"({"isSuccess":true})", 61, {}, "", "", "", 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Starts from 4, a rank that no answer carries, so 17 afterwards can only come from the arena
    // answer and 4 means the rank was left alone.
    PubData::playerEntity->meRank = 4;
    PubData::playerEntity->roles[0]->mrLevel = c.level;
    auto server = Serve({{c.arena ? "/Qev/GetPKRank" : "/Qev/GetSkyRank", c.answer}});
    engine::GameObject* board = pkPanel->FindChild(c.arena ? "PKRank" : "SkyRank");
    // Emptied beforehand, so that an expected "" proves the answer wrote nothing, instead of
    // showing the texts of an earlier row.
    for (const char* t : {"myRankTxt", "timeTxt", "rankLev"}) board->FindChild(t)->GetComponent<engine::ui::Text>()->text.clear();
    board->SetActive(true);
    ASSERT_TRUE(RunUntilIdle());
    engine::testing::RunFrames(1);
    EXPECT_EQ(PathsOf(*server).size(), 1u) << "asked for at every showing";
    std::vector<std::string> rows;
    for (engine::GameObject* row : board->FindChild("RankView/rankPanel")->children()) {
      // Rows of the previous showing can still be among the children while they wait to be
      // destroyed; counting them would mix two answers.
      if (row->destroyPending()) continue;
      auto* r = row->GetComponent<battle::RankRow>();
      rows.push_back(r->NoTxt->text + "|" + r->nameTxt->text + "|" + r->countTxt->text);
      EXPECT_EQ(r->areaTxt->text, "中国");
    }
    std::vector<std::string> expected = c.rows;
    // A name from the server shows as it came, its tags left inert.
    for (std::string& e : expected)
      if (e.find("<b>") != std::string::npos) e = "1|" + engine::ui::EscapeRichText("<b>甲</b>") + "|30";
    EXPECT_EQ(rows, expected);
    EXPECT_EQ(board->FindChild("myRankTxt")->GetComponent<engine::ui::Text>()->text, c.own);
    EXPECT_EQ(board->FindChild("timeTxt")->GetComponent<engine::ui::Text>()->text, c.date);
    EXPECT_EQ(board->FindChild("rankLev")->GetComponent<engine::ui::Text>()->text, c.bracket);
    EXPECT_EQ(PubData::playerEntity->meRank, c.meRank) << "only the arena board takes the own rank";
    // Hidden again so that the next row for this board is a new showing and sends its request.
    board->SetActive(false);
  }
}

TEST_F(ArenaCalls, TheSeasonRewardIsClaimedOnceOnTheSettlementDay) {
  OpenArena();
  state::PlayerEntity& p = *PubData::playerEntity;
  p.PKNO = "12";
  struct Case {
    const char* name;
    const char* isRun;
    std::string answer;
    std::vector<std::string> paths;
    std::vector<std::string> claimed;
    const char* notice;
  };
  // The rows build on each other through pkraws, which is not cleared between them. The answer
  // without items must leave season 12 unclaimed, or the reward row could not claim it; the reward
  // row then records it, and the last row is refused without a request.
  const Case cases[] = {
      {"not the settlement day", "0", "", {}, {}, "结算领奖日期是 2024-03-17"},
      {"an answer without items records nothing", "1", R"({"isSuccess":true})", {"/Qev/GetPKRankRaw"}, {}, ""},
      {"the reward", "1", R"({"isSuccess":true,"items":[{"itemCode":"0","itemCount":"500"}],"pkNo":"12"})",
       {"/Qev/GetPKRankRaw"}, {"12"}, ""},
      {"claimed already", "1", "", {}, {"12"}, "第 12 赛季的奖励已领取"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PubData::IsPKRun = c.isRun;
    PubData::PKRaw = "2024-03-17";
    // Rows that expect no request have an empty answer here; the check of the paths proves that it
    // was never fetched.
    auto server = Serve({{"/Qev/GetPKRankRaw", c.answer}});
    const std::int64_t saves = Saves();
    const std::int64_t gems = p.gem;
    ASSERT_TRUE(engine::testing::Click("PkPanel/PKMainPanel/rawBtn"));
    ASSERT_TRUE(RunUntilIdle());
    EXPECT_EQ(PathsOf(*server), c.paths);
    EXPECT_EQ(p.pkraws, c.claimed);
    // Measured as a difference because the gems carry over from row to row. Item code "0" with a
    // count of 500 raises them by 500.
    EXPECT_EQ(p.gem - gems, std::string(c.name) == "the reward" ? 500 : 0) << "the reward list is granted";
    if (!c.paths.empty()) { EXPECT_GT(Saves(), saves) << "saved with or without items"; }
    // An empty notice means the row makes no claim about texts on the screen.
    if (*c.notice) {
      const std::vector<std::string> texts = Shown();
      EXPECT_NE(std::find(texts.begin(), texts.end(), c.notice), texts.end());
    }
    for (const std::string& name : Windows()) PubData::OnFadeComplete(name);
    engine::testing::RunFrames(1);
  }
}

}  // namespace
}  // namespace server
