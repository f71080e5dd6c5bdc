// Registration, the daily notice, the summary upload and the restore report.
#include <gtest/gtest.h>

#include <cctype>

#include "server_fixture.h"
#include "sheet_forms.h"

namespace localserver::testing {
namespace {

// Follows an account through the calls a game makes at its start: registration, the notice, the
// summary upload and the report that a restore is done. Each test checks the answer and then the
// account as the server stored it, because a refused call must also leave the stored data alone.
// The clock stays at kStartMs until a test moves it, so times are compared exactly. Most tests
// create their account through NewPlayer; those about a first notice or an unknown account leave
// that out.
class StartupCallsTest : public ServerTest {
 protected:
  FormEntries NoticeForm(const std::string& id, int maxLevel = 30) {
    return With(Identity(kArea, id, maxLevel), {{"GlodCount", "12345"}, {"GemCount", "678"}});
  }
};

TEST_F(StartupCallsTest, RegistrationAddsThenUpdatesTheAccount) {
  FormEntries form = {{"Area", kArea},      {"RVersion", "V1.2"},    {"UserID", "601"}, {"UserName", "无名氏"},
                      {"UserPhone", "138"}, {"UserCpuNo", "device"}, {"UserPID", ""}};
  ASSERT_TRUE(Succeeds("/Qev/AddUser", form));
  auto a = server->FindAccount(kArea, "601");
  ASSERT_TRUE(a);
  EXPECT_EQ(a->name, "无名氏");
  EXPECT_EQ(a->phone, "138");
  EXPECT_EQ(a->version, "V1.2");
  EXPECT_EQ(a->createdMs, kStartMs);
  EXPECT_EQ(a->isRead, 1);

  // Time moves on before the second registration, so an update that rewrote the creation time
  // would show.
  server->clock().Advance(60000);
  // Entries are changed by position: index 4 is UserPhone in the list above.
  form[4].second = "139";
  ASSERT_TRUE(Succeeds("/Qev/AddUser", form));
  a = server->FindAccount(kArea, "601");
  EXPECT_EQ(a->phone, "139");
  EXPECT_EQ(a->createdMs, kStartMs);
}

TEST_F(StartupCallsTest, AccountKeysAndNamesAreChecked) {
  // Each row breaks one field and leaves the other two valid, so the refusal can only come from
  // that field. The long id has 21 digits, and the long name has 13 characters where 12 are
  // allowed.
  const struct {
    const char* area;
    const char* id;
    const char* name;
  } refused[] = {
      {"", "601", "无名氏"},      {"0 01", "601", "无名氏"},   {"../x", "601", "无名氏"},
      {kArea, "", "无名氏"},      {kArea, "60a", "无名氏"},    {kArea, "1;DROP TABLE accounts", "无名氏"},
      {kArea, "123456789012345678901", "无名氏"},             {kArea, "601", "无"},
      {kArea, "601", "管理员"},   {kArea, "601", "一二三四五六七八九十一二三"},
  };
  for (const auto& c : refused) {
    const Json a = Answer("/Qev/AddUser", {{"Area", c.area}, {"RVersion", "V1.2"}, {"UserID", c.id},
                                           {"UserName", c.name}, {"UserPhone", ""}, {"UserCpuNo", ""}, {"UserPID", ""}});
    EXPECT_EQ(a["isSuccess"], false) << c.area << " " << c.id << " " << c.name;
    EXPECT_TRUE(a["message"].is_string());
  }
  // Several rows use the id 601 with a bad area or name; none of them may have left an account
  // behind.
  EXPECT_FALSE(server->FindAccount(kArea, "601"));
}

TEST_F(StartupCallsTest, FirstNoticeOfTheDayCarriesAllowancesAndGifts) {
  const Json first = Answer("/Qev/NewNotice", NoticeForm("602"));
  EXPECT_EQ(first["isSuccess"], true);
  EXPECT_EQ(first["vipReward"], server->Config("notice.vipReward"));
  EXPECT_EQ(first["vipReward"]["pkCount"], 10);
  EXPECT_EQ(first["items"], server->Config("notice.items"));
  EXPECT_EQ(first["maxGems"], 50000000);
  EXPECT_EQ(first["maxGlods"], 2000000000);
  EXPECT_EQ(first["qq"], "123456789");
  EXPECT_TRUE(first["notice"].is_string());
  EXPECT_EQ(first["utcTime"], std::to_string(kStartMs));
  // Never seen before: no last-seen time, so the game credits no time away.
  EXPECT_EQ(first["user"], (Json{{"isRead", 1}, {"isWrite", 0}, {"lastPantTime", ""}, {"loginCount", "0"}}));
  // The members come in the order the game reads them.
  std::vector<std::string> keys;
  // The expected order is not alphabetical, so this holds only if Json keeps its members in the
  // order they were written and read.
  for (auto it = first.begin(); it != first.end(); ++it) keys.push_back(it.key());
  EXPECT_EQ(keys, (std::vector<std::string>{"isSuccess", "vipReward", "maxGems", "maxGlods", "items", "user", "qq",
                                            "notice", "utcTime"}));

  // No registration came first: the notice itself created the account, with the default name and
  // the gold, gems and level from its form.
  const auto account = server->FindAccount(kArea, "602");
  ASSERT_TRUE(account);
  EXPECT_EQ(account->name, "无名氏");
  EXPECT_EQ(account->gold, 12345);
  EXPECT_EQ(account->gems, 678);
  EXPECT_EQ(account->maxLevel, 30);
}

TEST_F(StartupCallsTest, LaterNoticesOfTheSameDayCarryNoAllowances) {
  Answer("/Qev/NewNotice", NoticeForm("603"));
  // The last second of the same local day, almost fourteen hours after the first notice. Time
  // passed does not matter, only the day number.
  const int64_t later = LocalMs(2024, 3, 6, 23, 59, 59);
  server->clock().Set(later);
  const Json again = Answer("/Qev/NewNotice", NoticeForm("603"));
  EXPECT_EQ(again["isSuccess"], true);
  EXPECT_FALSE(again.contains("vipReward"));
  EXPECT_FALSE(again.contains("items"));
  // The answer gives the time of the notice before this one, not of the current call.
  EXPECT_EQ(again["user"]["lastPantTime"], std::to_string(kStartMs));
  EXPECT_EQ(again["utcTime"], std::to_string(later));
}

TEST_F(StartupCallsTest, DaysBeginAtMidnightOfTheConfiguredZone) {
  Answer("/Qev/NewNotice", NoticeForm("604"));
  // 00:00:01 in UTC+8 is still the previous day in UTC.
  server->clock().Set(LocalMs(2024, 3, 7, 0, 0, 1));
  // Both notices fall on 6 March in UTC, at 02:00 and 16:00:01. Days counted in UTC would
  // therefore give no allowances here.
  const Json nextDay = Answer("/Qev/NewNotice", NoticeForm("604"));
  EXPECT_TRUE(nextDay.contains("vipReward"));
  EXPECT_TRUE(nextDay.contains("items"));
}

TEST_F(StartupCallsTest, NoticeRefusesABadIdentity) {
  // In turn: a letter in the id, a level above 120, a count that is not whole, and a form with
  // most fields left out.
  const FormEntries bad[] = {
      Identity(kArea, "60x"),
      Identity(kArea, "605", 121),
      With(Identity(kArea, "605"), {{"GlodCount", "1.5"}}),
      {{"Area", kArea}, {"UserID", "605"}},
  };
  for (const auto& form : bad) EXPECT_EQ(Answer("/Qev/NewNotice", form)["isSuccess"], false);
  // A first notice normally creates the account, so the checks have to come before anything is
  // stored.
  EXPECT_FALSE(server->FindAccount(kArea, "605"));
}

TEST_F(StartupCallsTest, SummaryUploadStoresSummaryAndSheets) {
  NewPlayer("606");
  // Moves past the notice sent by NewPlayer, so the last-seen time below can only come from the
  // upload.
  server->clock().Advance(1000);
  const Json a = Answer("/Qev/SaveUser", SaveUserForm(kArea, "606", 4, 17));
  EXPECT_EQ(a, (Json{{"isSuccess", true}, {"movestr", ""}}));
  const auto account = server->FindAccount(kArea, "606");
  ASSERT_EQ(account->sheets.size(), 4u);
  // Compared as parsed JSON, so the layout of the stored text does not matter.
  EXPECT_EQ(Json::parse(account->sheets[0]), Sheet(kArea, "606", 1, 30));
  EXPECT_EQ(Json::parse(*account->summary)["SkyGlod"], "1.234568E+07");
  EXPECT_EQ(account->maxSkyLevel, 17);
  EXPECT_EQ(account->lastSeenMs, kStartMs + 1000);

  // A later upload replaces the sheets, fewer ones too.
  ASSERT_TRUE(Succeeds("/Qev/SaveUser", SaveUserForm(kArea, "606", 1)));
  EXPECT_EQ(server->FindAccount(kArea, "606")->sheets.size(), 1u);
}

// Unlike the notice, an upload does not create the account it names.
TEST_F(StartupCallsTest, SummaryUploadOfAnUnknownAccountIsRefused) {
  EXPECT_EQ(Answer("/Qev/SaveUser", SaveUserForm(kArea, "607"))["isSuccess"], false);
  EXPECT_FALSE(server->FindAccount(kArea, "607"));
}

TEST_F(StartupCallsTest, SheetsThatDoNotFitTheGameAreRefusedWhole) {
  NewPlayer("608");
  // Two stored sheets serve as the mark: every later upload in this test must leave exactly these.
  ASSERT_TRUE(Succeeds("/Qev/SaveUser", SaveUserForm(kArea, "608", 2)));
  // Replaces one value of an otherwise valid sheet, so a refusal can be put down to that member
  // alone.
  auto changed = [](const char* key, const char* value) {
    Json s = Sheet(kArea, "608");
    s[key] = value;
    return s;
  };
  Json missing = Sheet(kArea, "608");
  missing.erase("SKILLPRO");
  Json number = Sheet(kArea, "608");
  // The value itself would be fine; it is refused because sheets hold text, not JSON numbers.
  number["HP"] = 500;
  const struct {
    const char* what;
    Json sheet;
  } cases[] = {
      {"another account's sheet", Sheet(kArea, "609")},
      {"another area's sheet", Sheet("T02", "608")},
      {"level above 120", changed("RoleLevel", "121")},
      {"level 0", changed("RoleLevel", "0")},
      {"level with a fraction", changed("RoleLevel", "30.0")},
      {"unknown hero number", changed("RoleNo", "Player007")},
      {"negative health", changed("HP", "-1")},
      {"negative speed", changed("SPEED", "-610")},
      {"negative bond speed", changed("fetterSpeed", "-5")},
      {"negative control time", changed("fetterControlTime", "-0.5")},
      {"not a number", changed("AK", "NaN")},
      {"infinity", changed("AK", "Infinity")},
      {"hexadecimal", changed("AK", "0x10")},
      {"padded number", changed("AK", " 10")},
      {"whole number as float text", changed("SUBHPN", "5.0")},
      {"skill list piece", changed("SKILLSTR", "SKILL001,")},
      {"skill bonus piece", changed("SKILLPRO", "SKILL001_0_0.5,")},
      {"negative bonus time", changed("SKILLPRO", "SKILL001_0_0.5_-2,")},
      {"missing member", missing},
      {"number instead of text", number},
  };
  for (const auto& c : cases) {
    // A valid sheet goes first and the bad one second. Storing sheets one by one until an error
    // would leave one sheet instead of two, and the count at the end would show it.
    const Json a = Answer("/Qev/SaveUser", SaveUserForm(UserSummary(kArea, "608"), {Sheet(kArea, "608"), c.sheet}));
    EXPECT_EQ(a["isSuccess"], false) << c.what;
    EXPECT_TRUE(a["message"].is_string()) << c.what;
  }
  // One sheet more than the four an upload is seen to carry above.
  const std::vector<Json> five(5, Sheet(kArea, "608"));
  EXPECT_EQ(Answer("/Qev/SaveUser", SaveUserForm(UserSummary(kArea, "608"), five))["isSuccess"], false);
  EXPECT_EQ(server->FindAccount(kArea, "608")->sheets.size(), 2u) << "a refused upload keeps the stored sheets";
}

// A strong player's own totals pass 600; the sheet is stored at 600, as the game's own fights count
// it, and other players' games download that.
TEST_F(StartupCallsTest, PerMilleValuesAbove600AreStoredAs600) {
  NewPlayer("615");
  // Only values above 600 change. Those at or below it keep the exact text sent, "5E-05" and "-3"
  // included, so the cap must not rewrite every number. 3.4E+38 still fits a float and is capped,
  // while 1E+39 further down does not fit and is refused.
  const struct {
    const char* key;
    const char* sent;
    const char* stored;
  } cases[] = {
      {"BOB", "600.5", "600"},          {"MBOB", "1.234568E+07", "600"}, {"NOBK", "601", "600"},
      {"NOMBK", "600", "600"},          {"ABSORBHP", "599.5", "599.5"},  {"ABSORBMHP", "3.4E+38", "600"},
      {"DOUBLEATTACK", "5E-05", "5E-05"}, {"DIFFDAMAGE", "700", "600"}, {"MDIFFDAMAGE", "-3", "-3"},
  };
  Json s = Sheet(kArea, "615");
  for (const auto& c : cases) s[c.key] = c.sent;
  // Not a per-mille value: passed through above 600.
  s["HIT"] = "900";
  ASSERT_TRUE(Succeeds("/Qev/SaveUser", SaveUserForm(UserSummary(kArea, "615"), {s})));

  const Json stored = Json::parse(server->FindAccount(kArea, "615")->sheets.at(0));
  FormEntries form = Identity(kArea, "616");
  // With its third entry set to 615 the form asks for that account's sheets, so the test sees what
  // another player's game would download.
  form[2].second = "615";
  const Json served = Answer("/Qev/GetRolesByUser", form)["userRoles"].at(0);
  for (const auto& c : cases) {
    EXPECT_EQ(stored[c.key], c.stored) << c.key;
    std::string lower = c.key;
    // The served members have lower-case names. The cast to unsigned char is needed because
    // tolower is undefined for negative values.
    for (char& ch : lower) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    EXPECT_EQ(served[lower], c.stored) << c.key;
  }
  EXPECT_EQ(stored["HIT"], "900");

  // The rest of a capped sheet is still checked: one bad value refuses the upload whole.
  const struct {
    const char* what;
    const char* key;
    const char* value;
  } refused[] = {
      {"per-mille that is not a number", "BOB", "NaN"},
      {"per-mille beyond the float range", "NOBK", "1E+39"},
      {"negative health beside a capped value", "HP", "-1"},
      {"level above 120 beside a capped value", "RoleLevel", "121"},
  };
  for (const auto& c : refused) {
    Json bad = Sheet(kArea, "615");
    // A value that would be capped stands beside each bad one, so capping must not end the checks
    // early or excuse the rest. In the BOB row both values are per-mille ones.
    bad["MBOB"] = "900";
    bad[c.key] = c.value;
    EXPECT_FALSE(Succeeds("/Qev/SaveUser", SaveUserForm(UserSummary(kArea, "615"), {bad}))) << c.what;
  }
  Json other = Sheet(kArea, "617");
  other["BOB"] = "900";
  EXPECT_FALSE(Succeeds("/Qev/SaveUser", SaveUserForm(UserSummary(kArea, "615"), {other})))
      << "another account's sheet stays refused";
  // Compares the whole sheet with the one read before the refusals, so a partial change would show
  // as well.
  EXPECT_EQ(Json::parse(server->FindAccount(kArea, "615")->sheets.at(0)), stored) << "refused uploads keep the stored sheet";
}

TEST_F(StartupCallsTest, SheetsInTheGamesNumberFormsAreAccepted) {
  NewPlayer("610");
  Json s = Sheet(kArea, "610");
  s["HP"] = "1.234568E+07";
  s["HPN"] = "5E-05";
  // Exactly 600 is the highest value that needs no capping.
  s["BOB"] = "600";
  // A hero without skills is valid: the list may be empty.
  s["SKILLSTR"] = "";
  // Each piece has four parts joined by underscores and ends with a comma, the last one too. The
  // same skill may occur twice, and a number may use the exponent form.
  s["SKILLPRO"] = "SKILL001_0_0.05_2,SKILL001_1_1E-05_0,";
  ASSERT_TRUE(Succeeds("/Qev/SaveUser", SaveUserForm(UserSummary(kArea, "610"), {s})));
  // The text is stored as it was sent, not rewritten as 12345680.
  EXPECT_EQ(Json::parse(server->FindAccount(kArea, "610")->sheets[0])["HP"], "1.234568E+07");
}

TEST_F(StartupCallsTest, SummaryUploadHandsOutBroadcastLinesOnce) {
  // The account has to exist before the lines are queued, as the second half of the test shows
  // with 612.
  NewPlayer("611");
  server->QueueBroadcast("全服公告一");
  server->QueueBroadcast("全服公告二");
  server->QueueAccountBroadcast(kArea, "611", "给你的消息");
  std::vector<std::string> lines;
  // Each upload hands out one line. The account's own line comes first although it was queued
  // last, then the shared ones from oldest to newest; the fourth upload finds nothing left.
  for (int i = 0; i < 4; ++i) lines.push_back(Answer("/Qev/SaveUser", SaveUserForm(kArea, "611"))["movestr"]);
  EXPECT_EQ(lines, (std::vector<std::string>{"给你的消息", "全服公告一", "全服公告二", ""}));

  // An account that appears later does not get the lines queued before it.
  NewPlayer("612");
  EXPECT_EQ(Answer("/Qev/SaveUser", SaveUserForm(kArea, "612"))["movestr"], "");
}

TEST_F(StartupCallsTest, RestoreReportClosesTheRestoreSwitch) {
  NewPlayer("613");
  EXPECT_EQ(server->FindAccount(kArea, "613")->isRead, 1);
  // The switch starts at 1 and the report sets it to 0. The notice that follows must pass on the 0
  // and not open it again.
  ASSERT_TRUE(Succeeds("/Qev/UpdateLoadDone", Identity(kArea, "613")));
  EXPECT_EQ(server->FindAccount(kArea, "613")->isRead, 0);
  EXPECT_EQ(Answer("/Qev/NewNotice", NoticeForm("613"))["user"]["isRead"], 0);
  EXPECT_EQ(Answer("/Qev/UpdateLoadDone", Identity(kArea, "614"))["isSuccess"], false);
}

}  // namespace
}  // namespace localserver::testing
