// The server forms (number texts, identity form, summary, hero sheets) and the arena opponents rebuilt
// from downloaded sheets, hostile sheets included.
#include "state/pub_forms.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/random.h"
#include "server/answer_reader.h"
#include "state/pub_data.h"
#include "state/records_player.h"

#include "service_test_fixture.h"

namespace state {
namespace {

using nlohmann::ordered_json;

// Keeps the form's own iteration order, so comparing the result with a vector checks the order of
// the keys as well as their presence.
std::vector<std::string> Keys(const Form& f) {
  std::vector<std::string> out;
  for (const auto& [k, v] : f) out.push_back(k);
  return out;
}

// Sets only the number and the level. Everything else stays at the record's defaults, so the sheet
// of such a hero has no skills and an empty SKILLSTR.
RolePtr Hero(const std::string& no, int level) {
  auto r = std::make_shared<MeRoleEntity>();
  r->mrNO = no;
  r->mrLevel = level;
  return r;
}

// The fixed seFHit of 1 and seAttrTime of 2 are the bases that the expected bonus sums start from,
// for example 1 + 0.5 and 2 + 1 + 2 in the opponent test.
SkillEntity CatalogueSkill(const std::string& no, int level, float wHit) {
  SkillEntity s;
  s.seNO = no;
  s.seLevel = level;
  s.seWHit = wHit;
  s.seFHit = 1;
  s.seAttrTime = 2;
  return s;
}

// Gives each test a known area, player and skill catalogue in the PubData statics, which the form
// builders and the sheet reader take as their input.
class FormsTest : public ServiceTest {
 protected:
  void SetUp() override {
    ServiceTest::SetUp();
    PubData::area = "001";
    PubData::playerEntity = NewPlayerEntity("001", "240315123045123");
    PubData::playerEntity->meCpuSer = "device";
    // SKILL003 is listed at two levels, so a lookup has to match both number and level. The order
    // matters too: the unchanged-catalogue test reads level 2, with its seWHit of 20, as element
    // 1.
    PubData::skList = std::vector<SkillEntity>{CatalogueSkill("SKILL003", 1, 10), CatalogueSkill("SKILL003", 2, 20),
                                               CatalogueSkill("SKILL010", 1, 30)};
  }
};

TEST(FormNumbersTest, FloatTextHasSevenSignificantDigitsAndTheExponentForm) {
  struct Case {
    float value;
    const char* text;
  };
  // The cases sit on both sides of each switch. 9999999 has seven digits and stays plain, while
  // 10000000 has eight and takes the exponent even though one digit is enough to write it.
  // 12345678 is rounded to seven digits, giving 1.234568E+07. At the small end 0.0001 is still
  // plain and 0.00005 is not. Negative zero loses its sign.
  const Case cases[] = {
      {0.05f, "0.05"},      {120, "120"},        {12345678, "1.234568E+07"}, {10000000, "1E+07"},
      {9999999, "9999999"}, {0.0001f, "0.0001"}, {0.00005f, "5E-05"},       {-2.5f, "-2.5"},
      {1.0f / 3, "0.3333333"}, {0, "0"},         {-0.0f, "0"},              {600.5f, "600.5"},
      {std::numeric_limits<float>::infinity(), "Infinity"},
  };
  for (const Case& c : cases) EXPECT_EQ(FloatText(c.value), c.text) << c.value;
  // This is -(2^53 + 1), which a double can't hold. A conversion that went through floating point
  // would end in 2 instead of 3.
  EXPECT_EQ(IntText(-9007199254740993LL), "-9007199254740993");
}

TEST_F(FormsTest, IdentityFormTakesTheHighestLevelOfAllHeroes) {
  EXPECT_EQ(PubData::GetPlayerEntity2Dic().at("MaxLevel"), "0") << "no heroes";
  auto& roles = PubData::playerEntity->roles;
  // The highest level stands last, after more heroes than the four that the upload sends, so a
  // scan that stopped early would give 30. Comparing the levels as text would give 9.
  for (int level : {12, 30, 7, 9, 8, 41}) roles.push_back(Hero("Player001", level));
  const Form f = PubData::GetPlayerEntity2Dic();
  EXPECT_EQ(Keys(f), (std::vector<std::string>{"Area", "RVersion", "UserID", "UserCpuNo", "MaxLevel"}));
  EXPECT_EQ(f.at("RVersion"), "BuildV1.1Final");
  EXPECT_EQ(f.at("UserID"), "240315123045123");
  EXPECT_EQ(f.at("UserCpuNo"), "device");
  EXPECT_EQ(f.at("MaxLevel"), "41") << "the sixth hero counts too";
}

TEST_F(FormsTest, SummaryKeysAndNumberTexts) {
  PlayerEntity& p = *PubData::playerEntity;
  // Too large for 32 bits, so the count has to stay 64 bits wide from the record to the text.
  p.gem = 5000000000LL;
  p.glod = -3;
  p.luck = 50;
  p.meMaxSkyLevel = 12;
  // A float holds 12345678 exactly, so the shortened text expected below comes from the
  // seven-digit rule of FloatText and not from a loss in storage.
  p.skyExp = 12345678;
  p.skyGem = 0.05f;
  const Form f = PubData::GetUserDic();
  EXPECT_EQ(Keys(f), (std::vector<std::string>{"Area", "UserID", "GemCount", "GlodCount", "Luck", "VIPLevel",
                                               "MaxSkyLevel", "SkyExp", "SkyGem", "SkyGlod"}));
  EXPECT_EQ(f.at("GemCount"), "5000000000");
  EXPECT_EQ(f.at("GlodCount"), "-3");
  EXPECT_EQ(f.at("SkyExp"), "1.234568E+07");
  EXPECT_EQ(f.at("SkyGem"), "0.05");
  // The test never sets this amount. A zero still gets its key and the text 0 rather than being
  // left out.
  EXPECT_EQ(f.at("SkyGlod"), "0");
}

// Three sheet values are sums of an attribute and a bond part: HPNBYDAMAGE is 10 + 5 = 15, HPNADD
// is 35 + 6 = 41 and SPEED is 300 + 20.5 = 320.5. The bond parts also have keys of their own, so a
// reader of the sheet gets them twice.
TEST_F(FormsTest, HeroSheetKeysSumsAndSkillTexts) {
  RolePtr r = Hero("Player003", 42);
  r->mrPowerLevel = 2;
  r->mrAttr.hp = 1500;
  r->mrAttr.hpnByDamage = 10;
  r->mrAttr.hpnAdd = 35;
  r->mrAttr.speed = 300;
  r->mrAttr.subhpn = 4;
  r->fetterDamaHpn = 5;
  r->fetterHitHpn = 6;
  r->fetterSpeed = 20.5f;
  r->diySum = 9;
  r->skills = {CatalogueSkill("SKILL003", 2, 0), CatalogueSkill("SKILL010", 1, 0)};
  SkillPro pro;
  pro.skillNo = "SKILL003";
  pro.type = 0;
  pro.skillAttrVal = 0.05f;
  pro.skillAttrTime = 2;
  r->skillPro = {pro};
  const Form f = PubData::Role2Dic(*r);
  EXPECT_EQ(Keys(f), (std::vector<std::string>{
                         "Area", "UserID", "RoleNo", "RoleLevel", "PowerLevel", "HP", "RESTHP", "HPN", "AK", "MAK",
                         "BK", "MBK", "BOB", "MBOB", "HIT", "MHIT", "MISS", "MMISS", "NOBK", "NOMBK", "MMISSRESHP",
                         "SUBHPN", "MISSRESHP", "ABSORBHP", "ABSORBMHP", "HPNBYDAMAGE", "ENEMYMS", "DOUBLEATTACK",
                         "ABSORBHPN", "DIFFDAMAGE", "MDIFFDAMAGE", "FULLHPN", "HPNADD", "SPEED", "RHPN", "JSHPN",
                         "fetterControlTime", "fetterDamaHpn", "fetterEffe", "fetterHitHpn", "fetterSpeed", "diySum",
                         "SKILLSTR", "SKILLPRO"}));
  EXPECT_EQ(f.at("RoleNo"), "Player003");
  EXPECT_EQ(f.at("RoleLevel"), "42");
  EXPECT_EQ(f.at("HP"), "1500");
  EXPECT_EQ(f.at("HPNBYDAMAGE"), "15");
  EXPECT_EQ(f.at("HPNADD"), "41");
  EXPECT_EQ(f.at("SPEED"), "320.5");
  EXPECT_EQ(f.at("SUBHPN"), "4");
  // Each skill is written as number, underscore, level and a comma, so the text ends with a comma.
  // The reader of downloaded sheets takes lists with or without that last comma.
  EXPECT_EQ(f.at("SKILLSTR"), "SKILL003_2,SKILL010_1,");
  // The parts are number, type, value and time. The value is written like other floats, so 0.05f
  // appears as 0.05 and not with its binary rounding error.
  EXPECT_EQ(f.at("SKILLPRO"), "SKILL003_0_0.05_2,");
  EXPECT_EQ(PubData::Role2Dic(*Hero("Player001", 1)).at("SKILLSTR"), "") << "no skills, empty text";
}

TEST_F(FormsTest, SummaryUploadHoldsTheFirstFourSheetsAsIndentedJson) {
  auto& roles = PubData::playerEntity->roles;
  // Six heroes exceed the upload's limit of four. The levels differ from hero to hero, but it is
  // the numbers Player001 to Player006 that show which sheets were kept.
  for (int i = 1; i <= 6; ++i) roles.push_back(Hero("Player00" + std::to_string(i), i));
  EXPECT_EQ(PubData::GeRolesDic().size(), 4u);
  const Form f = PubData::GetPlayerMess2Dic();
  EXPECT_EQ(Keys(f), (std::vector<std::string>{"User", "Roles"}));
  // The value under User is itself JSON text, indented by two spaces. Searching for its first
  // lines checks the indentation and the key order together.
  EXPECT_NE(f.at("User")->find("{\n  \"Area\": \"001\",\n  \"UserID\""), std::string::npos) << *f.at("User");
  // Parsing with ordered_json keeps the keys as written. The plain json type sorts them, which
  // would put ABSORBHP first and make the check on the first key below meaningless.
  const auto sheets = ordered_json::parse(*f.at("Roles"));
  ASSERT_EQ(sheets.size(), 4u);
  EXPECT_EQ(sheets[3]["RoleNo"], "Player004");
  EXPECT_EQ(sheets[0].begin().key(), "Area");
}

// A download sheet as the server sends it (lower-case keys, every value text).
ordered_json Sheet(const std::string& roleNo) {
  // Builds a complete sheet that is accepted as it stands, so a test that changes one member knows
  // that this change caused the result.
  ordered_json s = ordered_json::object();
  // These loops only fill in the members. Several of them, such as hp, speed and hpnbydamage, are
  // overwritten further down with the values that the tests check.
  for (const char* k : {"hp", "resthp", "hpn", "ak", "mak", "bk", "mbk", "bob", "mbob", "hit", "mhit", "miss", "mmiss",
                        "nobk", "nombk", "mmissreshp", "missreshp", "absorbhp", "absorbmhp", "hpnbydamage",
                        "doubleattack", "diffdamage", "mdiffdamage", "fullhpn", "hpnadd", "speed", "rhpn",
                        "fetterControlTime", "fetterEffe", "fetterSpeed"})
    s[k] = "1";
  for (const char* k : {"subhpn", "enemyms", "absorbhpn", "jshpn", "fetterDamaHpn", "fetterHitHpn"}) s[k] = "2";
  s["powerLevel"] = "1";
  s["roleNo"] = roleNo;
  s["roleLevel"] = "30";
  s["hp"] = "2400";
  s["speed"] = "300";
  s["fetterSpeed"] = "20";
  s["hpnbydamage"] = "10";
  s["fetterDamaHpn"] = "5";
  s["skillstr"] = "SKILL003_2,";
  // Type 0 adds its value to seWHit and type 1 to seFHit, and both add their time to seAttrTime.
  // The hero hasn't learnt SKILL010, so the last entry must change nothing.
  s["skillpro"] = "SKILL003_0_5_1,SKILL003_1_0.5_2,SKILL010_0_9_9,";
  return s;
}

// AnswerArray is built from the plain json type, so the ordered list is written out and parsed
// again. The name given here appears in error messages, where the hostile-sheet test looks for
// userRoles[1].
server::AnswerArray Array(const ordered_json& list) { return server::AnswerArray(nlohmann::json::parse(list.dump()), "userRoles"); }

TEST_F(FormsTest, OpponentSheetBecomesACombatant) {
  PubData::CreateComboEntitys(Array(ordered_json::array({Sheet("Player002")})));
  ASSERT_EQ(PubData::pkCombos.size(), 1u);
  const ComboEntity& c = PubData::pkCombos[0];
  EXPECT_EQ(c.mrNO, "Player002");
  // The sheet holds no name, so this one has to be found through the hero number.
  EXPECT_EQ(c.mrName, "射手");
  EXPECT_EQ(c.mrid, "");
  EXPECT_EQ(c.mrLevel, 30);
  EXPECT_EQ(c.maxhp, 2400);
  // Current health starts at the full hp value. The sheet's resthp is 1 and must not be used for
  // it.
  EXPECT_EQ(c.hp, 2400);
  // The bond speed is added before the scaling: (300 + 20) / 1000 = 0.32.
  EXPECT_FLOAT_EQ(c.speed, 0.32f);
  EXPECT_EQ(c.hpnByDamage, 15) << "the bond part counts again on top of the sheet";
  EXPECT_EQ(c.fetterDamaHpn, 5);
  ASSERT_EQ(c.skills.size(), 1u);
  EXPECT_EQ(c.skills[0].seLevel, 2);
  EXPECT_EQ(c.skills[0].seWHit, 25) << "20 + 5";
  EXPECT_EQ(c.skills[0].seFHit, 1.5f) << "1 + 0.5";
  EXPECT_EQ(c.skills[0].seAttrTime, 5) << "2 + 1 + 2";
}

// A combatant's skills have to be copies of the catalogue entries. If the bonus were written into
// the entry itself, the catalogue would hold 25 after the first opponent and the second would get
// 30.
TEST_F(FormsTest, CatalogueSkillsStayUnchangedAcrossOpponents) {
  PubData::CreateComboEntitys(Array(ordered_json::array({Sheet("Player002")})));
  PubData::CreateComboEntitys(Array(ordered_json::array({Sheet("Player004")})));
  EXPECT_EQ((*PubData::skList)[1].seWHit, 20);
  // The second call replaces the team instead of adding to it, so one combatant is left.
  ASSERT_EQ(PubData::pkCombos.size(), 1u);
  EXPECT_EQ(PubData::pkCombos[0].skills.at(0).seWHit, 25) << "the first opponent's bonuses are not added again";
}

TEST_F(FormsTest, SkillListTexts) {
  struct Case {
    const char* skillstr;
    std::vector<std::string> skills;
  };
  const Case cases[] = {
      {"", {}},
      {"SKILL003_2,", {"SKILL003_2"}},
      {"SKILL010_1,SKILL003_1", {"SKILL010_1", "SKILL003_1"}},
      {"SKILL999_1,SKILL003_2,", {"SKILL003_2"}},  // not in the catalogue: skipped
      {"SKILL003_3,", {}},                         // no such level
      {"ab,SKILL003_1,", {"SKILL003_1"}},          // pieces under three characters are ignored
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.skillstr);
    ordered_json s = Sheet("Player001");
    s["skillstr"] = c.skillstr;
    // Without bonuses the result depends on the skill list alone.
    s["skillpro"] = "";
    PubData::CreateComboEntitys(Array(ordered_json::array({s})));
    std::vector<std::string> got;
    // Puts number and level back together in the order of the combatant's skills. The case with
    // SKILL010 first shows that this order follows the sheet and not the catalogue.
    for (const SkillEntity& k : PubData::pkCombos.at(0).skills) got.push_back(*k.seNO + "_" + std::to_string(k.seLevel));
    EXPECT_EQ(got, c.skills);
  }
}

// The second of two sheets is spoilt. A refused team is emptied; a malformed sheet keeps the first
// combatant and stops; the rest are taken as sent.
TEST_F(FormsTest, HostileSheets) {
  // Refused and Malformed both throw MalformedAnswer. They differ in what is left in pkCombos
  // afterwards: no combatant for Refused, the first one for Malformed. Taken doesn't throw and
  // leaves both.
  enum Outcome { Refused, Malformed, Taken };
  struct Case {
    const char* name;
    std::function<void(ordered_json&)> spoil;
    Outcome outcome;
  };
  // Some values pass one check and fail another. 1e39 parses but is beyond the float range, so it
  // counts as infinite. The two speeds of 3e38 each fit in a float, but their sum doesn't, so the
  // sum has to be checked too. The skill bonus gives a duration of 2 - 9 = -7. The limit of 600 is
  // itself allowed, levels run from 1 to 120, and a finite negative attack is accepted. A bonus
  // with too few parts matters only if the hero has learnt that skill.
  const Case cases[] = {
      {"path in the hero number", [](auto& s) { s["roleNo"] = "../../Prefabs/Boss"; }, Refused},
      {"unknown hero number", [](auto& s) { s["roleNo"] = "Player007"; }, Refused},
      {"empty hero number", [](auto& s) { s["roleNo"] = ""; }, Refused},
      {"negative health", [](auto& s) { s["hp"] = "-1"; }, Refused},
      {"infinite health", [](auto& s) { s["hp"] = "1e39"; }, Refused},
      {"negative speed", [](auto& s) { s["speed"] = "-5000"; }, Refused},
      {"infinite speed", [](auto& s) { s["fetterSpeed"] = "3e38"; s["speed"] = "3e38"; }, Refused},
      {"negative control time", [](auto& s) { s["fetterControlTime"] = "-0.5"; }, Refused},
      {"skill bonus making a duration negative", [](auto& s) { s["skillpro"] = "SKILL003_0_1_-9,"; }, Refused},
      {"health not a number", [](auto& s) { s["hp"] = "NaN"; }, Malformed},
      {"member missing", [](auto& s) { s.erase("mbk"); }, Malformed},
      {"level 3.0", [](auto& s) { s["roleLevel"] = "3.0"; }, Malformed},
      {"bond int as fraction", [](auto& s) { s["fetterHitHpn"] = "2.5"; }, Malformed},
      {"skill level not a number", [](auto& s) { s["skillstr"] = "SKILL003_x,"; }, Malformed},
      {"skill without level", [](auto& s) { s["skillstr"] = "SKILL003,"; }, Malformed},
      {"short bonus for a learnt skill", [](auto& s) { s["skillpro"] = "SKILL003_0_5,"; }, Malformed},
      {"short bonus for another skill", [](auto& s) { s["skillpro"] = "SKILL010_0,"; }, Taken},
      {"attack below zero", [](auto& s) { s["ak"] = "-5"; }, Taken},
      {"chance above the server's 600 per mille", [](auto& s) { s["nombk"] = "900"; }, Refused},
      {"chance at 600 per mille", [](auto& s) { s["bob"] = "600"; }, Taken},
      {"level above 120", [](auto& s) { s["roleLevel"] = "121"; }, Refused},
      {"level 0", [](auto& s) { s["roleLevel"] = "0"; }, Refused},
      {"negative rebirth count", [](auto& s) { s["powerLevel"] = "-1"; }, Refused},
      {"infinite attack", [](auto& s) { s["mak"] = "-1e39"; }, Refused},
      {"zero health", [](auto& s) { s["hp"] = "0"; }, Taken},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Three old entries differ from each expected size of 0, 1 or 2, so a call that left the older
    // team in place would be noticed.
    PubData::pkCombos.assign(3, ComboEntity{});  // an older team
    // A fresh sheet for each case keeps one case's damage out of the next.
    ordered_json second = Sheet("Player005");
    c.spoil(second);
    bool threw = false;
    try {
      PubData::CreateComboEntitys(Array(ordered_json::array({Sheet("Player001"), second})));
    } catch (const server::MalformedAnswer& e) {
      threw = true;
      // The index counts from zero, so the message has to name the second sheet, the one that was
      // spoilt.
      EXPECT_NE(std::string(e.what()).find("userRoles[1]"), std::string::npos) << e.what();
    }
    EXPECT_EQ(threw, c.outcome != Taken);
    const std::size_t size = c.outcome == Refused ? 0 : c.outcome == Malformed ? 1 : 2;
    EXPECT_EQ(PubData::pkCombos.size(), size);
  }
}

// Each candidate is stored as one text, the ID and the name joined by an underscore. The draw
// leaves out the player's own ID, which the fixture sets to 240315123045123, and splits the chosen
// text at underscores: 77_剑_客 gives the ID 77 and the name 剑.
TEST_F(FormsTest, CandidateListAndTheOpponentDraw) {
  PubData::SetPKList(server::AnswerArray(nlohmann::json::parse(
      R"([{"userID":"240315123045123","userName":"我"},{"userID":"77","userName":"剑_客"}])"), "rankList"));
  EXPECT_EQ(PubData::pkList, (std::vector<std::string>{"240315123045123_我", "77_剑_客"}));
  // A fixed seed makes the draws the same on each run.
  engine::Random::InitState(7);
  for (int i = 0; i < 20; ++i) {
    EXPECT_EQ(PubData::GetPKUserData(), "77") << "never the player";
    EXPECT_EQ(PubData::currPKUserName, "剑") << "a name holding _ is cut there";
  }

  // With only the player in the list there is nobody to draw. The result is empty and the name
  // from the last draw must stay as it was.
  PubData::pkList = {"240315123045123_我"};
  PubData::currPKUserName = "无名氏";
  EXPECT_EQ(PubData::GetPKUserData(), std::nullopt);
  EXPECT_EQ(PubData::currPKUserName, "无名氏");

  PubData::pkList = {"1_a", "2_b", "3_c"};
  std::set<std::string> drawn;
  // None of these IDs is the player's, so the result can be dereferenced each time. With even
  // draws, the chance of missing one of three candidates in 60 tries is below one in a billion.
  for (int i = 0; i < 60; ++i) drawn.insert(*PubData::GetPKUserData());
  EXPECT_EQ(drawn, (std::set<std::string>{"1", "2", "3"}));
}

// Entries are added as they are read. The second has no userName and throws, so the first stays in
// the list and the third is never reached.
TEST_F(FormsTest, CandidateWithoutANameStopsTheList) {
  EXPECT_THROW(PubData::SetPKList(server::AnswerArray(
                   nlohmann::json::parse(R"([{"userID":"1","userName":"a"},{"userID":"2"},{"userID":"3","userName":"c"}])"),
                   "rankList")),
               server::MalformedAnswer);
  EXPECT_EQ(PubData::pkList, std::vector<std::string>{"1_a"});
}

}  // namespace
}  // namespace state
