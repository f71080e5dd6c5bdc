// The JSON codec's text form: layout, default omission, numbers, texts and the errors with paths.
#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

#include "state/json_codec.h"
#include "state/records_combat.h"
#include "state/records_player.h"

namespace state {
namespace {

// Checks ToJson and FromJson on the record types, from plain layout to hostile input. Most tests
// are tables: each case gets a fresh record, one codec call runs on it, and the text, the members
// read or the path and reason of the JsonError are compared. Where an error is expected,
// ADD_FAILURE after the call reports a codec that did not throw, and the loop goes on to the next
// case. The float tests write a value into one member of a small record and cut its text out
// again.
TEST(JsonFormatTest, IndentsByTwoSpacesAndLeavesOutTypeDefaults) {
  SkillPro pro;
  pro.skillNo = "SKILL001";
  pro.skillAttrVal = 0.05f;
  pro.type = 1;  // skillAttrTime stays 0 and is left out
  EXPECT_EQ(ToJson(pro),
            "{\n"
            "  \"skillNo\": \"SKILL001\",\n"
            "  \"skillAttrVal\": 0.05,\n"
            "  \"type\": 1\n"
            "}");

  // "" and empty maps are written; absent texts are not; an all-default record is {}.
  Bag bag;
  bag.bagName = "";
  EXPECT_EQ(ToJson(bag), "{\n  \"bagName\": \"\",\n  \"bagContent\": {}\n}");
  EXPECT_EQ(ToJson(RoleDiyAttr{}), "{}");
  EXPECT_EQ(ToJson(std::shared_ptr<PlayerEntity>()), "null");

  // Nested levels, lists, integer map keys as text.
  PlayerEntity p;
  p.maps = {1, 2};
  // An empty list is not left out the way a number at 0 is: it is written as [], which the second
  // check below looks for.
  p.pkraws = {};
  (*p.chests)[10][3][1] = std::make_shared<ChestEntity>();
  (*p.chests)[10][3][1]->ctype = 5;
  // The inner braces build a page with one default item, so the expected text shows {} two lists
  // deep. The list of pages starts empty in a plain PlayerEntity, which makes this page the only
  // one.
  p.ibags->push_back({std::make_shared<Item>()});
  const std::string json = ToJson(p);
  // The leading newline and two spaces tie the match to a member of the root object; the same name
  // deeper down would be indented further.
  EXPECT_NE(json.find("\n  \"maps\": [\n    1,\n    2\n  ],\n"), std::string::npos) << json;
  EXPECT_NE(json.find("\n  \"pkraws\": [],\n"), std::string::npos) << json;
  EXPECT_NE(json.find("\n  \"ibags\": [\n    [\n      {}\n    ]\n  ],\n"), std::string::npos)
      << json;
  // The pattern runs on to the closing brace of the root, so it also proves that chests is the
  // last member written.
  EXPECT_NE(json.find("\n  \"chests\": {\n    \"10\": {\n      \"3\": {\n        \"1\": {\n"
                      "          \"ctype\": 5\n        }\n      }\n    }\n  }\n}"),
            std::string::npos)
      << json;
}

// The text of one float member as the writer puts it.
std::string FloatText(float value) {
  SkillPro pro;
  pro.skillAttrVal = value;
  const std::string json = ToJson(pro);
  const std::string key = "\"skillAttrVal\": ";
  // The member has to be in the text for this to work. A value of 0 is left out, find would give
  // npos and the sum would wrap round, so callers pass values other than 0.
  const auto start = json.find(key) + key.size();
  // The number ends at the newline, not at a comma, because the other members keep their defaults
  // and this one is the only member written.
  return json.substr(start, json.find('\n', start) - start);
}

TEST(JsonFloatTest, WritesTheShortestTextOfTheSingleValue) {
  // The shorter of the fixed and the scientific form wins, and a tie goes to the fixed one. 10000
  // and 1e+04 both take five characters, so "10000" is kept; 100000 takes six against five for
  // 1e+05, so the exponent form is used. 123456 has no shorter scientific form and stays as it is.
  const struct {
    float value;
    const char* text;
  } cases[] = {
      {0.05f, "0.05"},       {35.0f, "35"},        {-2.25f, "-2.25"},    {0.1f + 0.2f, "0.3"},
      {1.0f / 3.0f, "0.33333334"},                 {10000.0f, "10000"},  {99999.0f, "99999"},
      {100000.0f, "1e+05"},  {123456.0f, "123456"}, {1e-7f, "1e-07"},
      {16777216.0f, "16777216"},                   {3.4028235e38f, "3.4028235e+38"},
  };
  for (const auto& c : cases) EXPECT_EQ(FloatText(c.value), c.text) << c.value;
}

TEST(JsonFloatTest, WholeValuesMatchTheGeneralShortestForm) {
  // Small whole values take a quicker path; it must give what to_chars gives.
  std::vector<float> values;
  for (int i = -1000; i <= 1000; ++i) values.push_back(static_cast<float>(i));
  // Steps of ten carry the range to both ends at 100000, where the expected text changes from
  // plain digits to 1e+05 and -1e+05. Both loops also push a 0, which produces no line and is
  // stepped over below.
  for (int i = -100000; i <= 100000; i += 10) values.push_back(static_cast<float>(i));
  MeRoleEntity role;
  // With an absent name and two zeros beside it, v is the only member of its object that gets
  // written. One call to ToJson then covers all the values, each on a line of its own with no
  // comma after it.
  for (float v : values) role.skillPro.push_back(SkillPro{std::nullopt, v, 0, 0});
  std::istringstream lines(ToJson(role));
  std::size_t next = 0;
  const std::string key = "\"skillAttrVal\": ";
  for (std::string line; std::getline(lines, line);) {
    const auto at = line.find(key);
    if (at == std::string::npos) continue;
    // next is the place in values that belongs to the line just found. Lines come in the order of
    // the list, so the two are walked side by side.
    ASSERT_LT(next, values.size());
    while (values[next] == 0) ++next;  // 0 is a default and left out
    char buf[32];
    const std::string expected(buf, std::to_chars(buf, buf + sizeof buf, values[next]).ptr);
    // Taking everything up to the end of the line works only because no comma follows the number.
    // ASSERT stops at the first difference, since one lost line would make all later pairs differ
    // too.
    ASSERT_EQ(line.substr(at + key.size()), expected) << values[next];
    ++next;
  }
  while (next < values.size() && values[next] == 0) ++next;
  // Reaching the end shows that no value other than 0 went missing from the text; the loop above
  // passes any zeros left at the end.
  EXPECT_EQ(next, values.size());
}

TEST(JsonFloatTest, EveryWrittenFloatReadsBackBitExact) {
  // The list includes the edges of the type: the neighbour of 1, the smallest normal and subnormal
  // values and both extremes. 1.0e-38f lies below the smallest normal value, about 1.18e-38, and
  // is subnormal as well. None of them is 0, which would not be written at all.
  const float values[] = {
      0.05f, 0.15f, 1.0f / 3.0f, 123.45f, -1728.3f, 99999.5f, 100001.0f, 16777215.0f,
      std::nextafter(1.0f, 2.0f), std::numeric_limits<float>::min(),
      std::numeric_limits<float>::denorm_min(), std::numeric_limits<float>::max(),
      -std::numeric_limits<float>::max(), 7.038531e-26f, 1.0e-38f,
  };
  for (float value : values) {
    RoleAttr written;
    written.speed = value;
    RoleAttr read;
    FromJson(ToJson(written), read);
    EXPECT_EQ(std::bit_cast<std::uint32_t>(read.speed), std::bit_cast<std::uint32_t>(value))
        << FloatText(value);
  }
}

TEST(JsonTextTest, EscapesAndUtf8RoundTrip) {
  PlayerEntity p;
  p.meName = "无名氏 \"引号\" \\ 换行\n\t\x01 end";
  p.pkraws = {"", "第3赛季"};
  const std::string json = ToJson(p);
  EXPECT_NE(json.find("\"meName\": \"无名氏 \\\"引号\\\" \\\\ 换行\\n\\t\\u0001 end\""),
            std::string::npos)
      << json;
  PlayerEntity read;
  FromJson(json, read);
  EXPECT_EQ(read.meName, p.meName);
  EXPECT_EQ(read.pkraws, p.pkraws);
}

TEST(JsonWriteErrorTest, UnwritableValuesNameTheirMember) {
  // Each spoil makes one member unwritable, and the path has to lead to exactly that one. Members
  // are joined by dots, list places appear as [1] and map keys as quoted text, integer keys
  // included. The byte \xff never occurs in UTF-8, and \xe6 opens a sequence of three bytes of
  // which only two are there.
  const struct {
    const char* name;
    void (*spoil)(PlayerEntity&);
    const char* path;
  } cases[] = {
      {"broken UTF-8 text", [](PlayerEntity& p) { p.meName = "ab\xff"; }, "meName"},
      {"truncated UTF-8 text", [](PlayerEntity& p) { p.pkraws = {"ok", "\xe6\x97"}; },
       "pkraws[1]"},
      {"NaN in a hero layer",
       [](PlayerEntity& p) {
         p.roles.push_back(std::make_shared<MeRoleEntity>());
         // JSON has no number for NaN or infinity, so the writer must throw instead of putting out
         // a text that no reader accepts.
         p.roles[0]->mrAttr.hp = std::numeric_limits<float>::quiet_NaN();
       },
       "roles[0].mrAttr.hp"},
      {"infinity on a bench item",
       [](PlayerEntity& p) {
         auto item = std::make_shared<Item>();
         item->equipItem = std::make_shared<EquipItem>();
         item->equipItem->itemEquipHP = std::numeric_limits<float>::infinity();
         (*p.modify)["merge"]["left"] = item;
       },
       "modify[\"merge\"][\"left\"].equipItem.itemEquipHP"},
      // The reader refuses null entries, so they are not written either.
      {"a null hero", [](PlayerEntity& p) { p.roles = {std::make_shared<MeRoleEntity>(), nullptr}; }, "roles[1]"},
      {"a null place on a page", [](PlayerEntity& p) { p.ibags->push_back({nullptr}); }, "ibags[0][0]"},
      {"a null chest", [](PlayerEntity& p) { (*p.chests)[10][2][3] = nullptr; },
       "chests[\"10\"][\"2\"][\"3\"]"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    PlayerEntity p;
    c.spoil(p);
    try {
      ToJson(p);
      ADD_FAILURE() << "written without error";
    } catch (const JsonError& e) {
      EXPECT_EQ(e.path(), c.path) << e.what();
    }
  }
}

TEST(JsonReadErrorTest, WrongTypesNameTheirMember) {
  // Several numbers sit just past a limit: -2147483649 is one below the 32-bit range,
  // 9223372036854775808 one above the 64-bit range, and 3.5e38 is over the largest float, about
  // 3.4028235e38. An integer member refuses 1e3 although its value is whole. The last three texts
  // fail at the root, either by its type or by ending too early, so their path is empty.
  const struct {
    const char* text;
    const char* path;
  } cases[] = {
      {R"({"gem": "12"})", "gem"},
      {R"({"autos": 1})", "autos"},
      {R"({"attackMove": 3000000000})", "attackMove"},
      {R"({"count": {"luck": -2147483649}})", "count.luck"},
      {R"({"glod": 1.5})", "glod"},
      {R"({"glod": 9223372036854775808})", "glod"},
      {R"({"maps": {}})", "maps"},
      {R"({"pkraws": ["a", null]})", "pkraws[1]"},
      {R"({"glod": null})", "glod"},
      {R"({"autos": null})", "autos"},
      {R"({"roles": [null]})", "roles[0]"},
      {R"({"roles": [{"skills": [null]}]})", "roles[0].skills[0]"},
      {R"({"skyExp": 3.5e38})", "skyExp"},
      {R"({"roles": [{"mrAttr": {"hp": -1e39}}]})", "roles[0].mrAttr.hp"},
      {R"({"glod": 1e3})", "glod"},
      {R"({"skyExp": "0.05"})", "skyExp"},
      {R"({"roles": [{}, {"mrLevelAttr": {"hpnAdd": "x"}}]})", "roles[1].mrLevelAttr.hpnAdd"},
      {R"({"roles": [{"skillstr": [1]}]})", "roles[0].skillstr[0]"},
      {R"({"bas": {"ebag": {"bagContent": {"k1": {"itemCode": 1.5}}}}})",
       "bas[\"ebag\"].bagContent[\"k1\"].itemCode"},
      {R"({"ibags": [[{"itemType": 2}, {"itemType": true}]]})", "ibags[0][1].itemType"},
      {R"({"chests": {"ten": {}}})", "chests[\"ten\"]"},
      {R"({"chests": {"10": {"2": {"1": {"cimg": 5}}}}})", "chests[\"10\"][\"2\"][\"1\"].cimg"},
      {R"({"modify": {"merge": []}})", "modify[\"merge\"]"},
      {R"([1, 2])", ""},
      {R"({"gem": 1)", ""},
      {"", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    PlayerEntity p;
    try {
      FromJson(c.text, p);
      ADD_FAILURE() << "read without error";
    } catch (const JsonError& e) {
      EXPECT_EQ(e.path(), c.path) << e.what();
      EXPECT_FALSE(e.reason().empty());
    }
  }
}

TEST(JsonReadTest, NullMakesATextAbsentAndKeepsWhatTheConstructorMade) {
  PlayerEntity p;
  // These copies share the objects with p. Comparing the pointers afterwards shows that null left
  // the very same objects in place, not equal new ones.
  const auto ibags = p.ibags;
  const auto modify = p.modify;
  const auto chests = p.chests;
  FromJson(R"({"meName": null, "PKNO": null, "ibags": null, "modify": null, "chests": null,
               "skyEntity": null, "count": null, "maps": null, "bas": null,
               "roles": [{"fetterNo": null, "mrLevelAttr": null, "mrDiyCount": null, "skillstr": null,
                          "roleEquiping": {"headItem": null}}]})",
           p);
  EXPECT_FALSE(p.meName.has_value());
  EXPECT_FALSE(p.PKNO.has_value()) << "null is an absent text, not a missing member";
  EXPECT_EQ(p.ibags, ibags);
  EXPECT_EQ(p.modify, modify);
  EXPECT_EQ(p.chests, chests);
  EXPECT_TRUE(p.maps.empty());
  ASSERT_EQ(p.roles.size(), 1u);
  const MeRoleEntity& hero = *p.roles[0];
  EXPECT_FALSE(hero.fetterNo.has_value());
  EXPECT_EQ(hero.mrLevelAttr.hpnAdd, 35) << "the constructor's level layer stays";
  EXPECT_FALSE(hero.mrDiyCount.has_value());
  EXPECT_FALSE(hero.skillstr.has_value());
  EXPECT_EQ(hero.roleEquiping.headItem, nullptr);
}

TEST(JsonReadTest, UnknownMembersAreSkippedWhateverTheyHold) {
  // The first numbers do not fit a float, a double or a 64-bit integer, so a skipped number must
  // be checked for its form only, not converted. The last value holds known names with wrong
  // types, which must not reach the player's own glod and roles.
  const char* values[] = {
      "1e39",
      "-1e999",
      "123456789012345678901234567890",
      "0.000000000000000000000000000000000000000000000000001",
      R"("\u00e9\ud83d\ude00 \" \n")",
      R"([true, false, null, {}, [], [[[[1]]]], {"a": {"b": [1, 2.5e-3, -0]}}])",
      R"({"glod": "not a number", "roles": 5})",
  };
  for (const char* value : values) {
    SCOPED_TRACE(value);
    PlayerEntity p;
    // glod comes after the unknown member, so 7 arrives only if the skip ends exactly where the
    // unknown value does.
    FromJson(std::string(R"({"fromAnotherVersion": )") + value + R"(, "glod": 7})", p);
    EXPECT_EQ(p.glod, 7);
  }
}

TEST(JsonReadTest, NestingIsBoundedWhereverItIs) {
  auto nested = [](int levels) {
    return std::string(static_cast<std::size_t>(levels), '[') + std::string(static_cast<std::size_t>(levels), ']');
  };
  // Nests through useItem, a member the reader knows, so the limit is tested while records are
  // being filled and not just while unknown values are skipped.
  auto useParts = [](int levels) {
    std::string text;
    for (int i = 0; i < levels; ++i) text += R"({"useItem": )";
    return text + "{}" + std::string(static_cast<std::size_t>(levels), '}');
  };
  // With a limit of 20, the root and 19 lists just fit and one more list is refused. In the last
  // case four objects are open before the first item, so its 21 nested items reach level 25.
  const struct {
    std::string text;
    bool reads;
  } cases[] = {
      // The root object is the first level.
      {R"({"unknown": )" + nested(kJsonMaxDepth - 1) + "}", true},
      {R"({"unknown": )" + nested(kJsonMaxDepth) + "}", false},
      {R"({"unknown": )" + nested(200000) + "}", false},
      {R"({"bas": {"ebag": {"bagContent": {"k": )" + useParts(kJsonMaxDepth) + "}}}}", false},
  };
  for (const auto& c : cases) {
    // The trace is cut to 60 characters because one of the texts holds 400000 brackets.
    SCOPED_TRACE(c.text.substr(0, 60));
    PlayerEntity p;
    if (c.reads) {
      EXPECT_NO_THROW(FromJson(c.text, p));
      continue;
    }
    try {
      FromJson(c.text, p);
      ADD_FAILURE() << "read without error";
    } catch (const JsonError& e) {
      // The number 20 is spelled out here, so a change of kJsonMaxDepth needs this text changed as
      // well.
      EXPECT_NE(e.reason().find("nested deeper than 20 levels"), std::string::npos) << e.what();
    }
  }
}

TEST(JsonReadTest, TextsThatAreNotJsonAreRefusedWithTheirPlace) {
  const char* texts[] = {
      R"({"glod": 1,})",
      R"({"glod": 01})",
      R"({"glod": 1.})",
      R"({"skyExp": .5})",
      R"({"glod": +1})",
      R"({"meName": "abc)",
      R"({"meName": "\x"})",
      R"({"meName": "\udc00"})",
      R"({"meName": "\ud800x"})",
      "{\"meName\": \"a\tb\"}",
      "{\"meName\": \"\xff\"}",
      R"({"glod": 1} x)",
      R"({"glod": nul})",
      R"({"autos": tru})",
      R"({"skyExp": NaN})",
      R"({"glod": 1 /* c */})",
      R"({"glod" 1})",
      R"({"glod": 1 "gem": 2})",
      R"({"x": [1,,2]})",
      R"({"x": [1,]})",
      R"({"x": {"a": 1,}})",
  };
  for (const char* text : texts) {
    SCOPED_TRACE(text);
    PlayerEntity p;
    try {
      FromJson(text, p);
      ADD_FAILURE() << "read without error";
    } catch (const JsonError& e) {
      // A syntax error is placed by line and column and not by member, so the path stays empty
      // even when the fault lies in the value of glod.
      EXPECT_EQ(e.path(), "") << e.what();
      EXPECT_NE(e.reason().find("not valid JSON"), std::string::npos) << e.what();
      EXPECT_NE(e.reason().find("line 1, column "), std::string::npos) << e.what();
    }
  }
}

TEST(JsonReadTest, EscapesAndNumberFormsReadAsJsonDefinesThem) {
  PlayerEntity p;
  FromJson(R"({"meName": "\u00e9\ud83d\ude00\/\"\\\b\f\n\r\t", "skyExp": 5E-2, "skyGem": -0,
               "skyGlod": 1e-50, "ggTime": 12, "glod": -0, "gem": -9223372036854775808})",
           p);
  EXPECT_EQ(p.meName, "\xc3\xa9\xf0\x9f\x98\x80/\"\\\b\f\n\r\t");
  EXPECT_EQ(p.skyExp, 0.05f);
  EXPECT_EQ(p.skyGem, 0.0f);
  EXPECT_EQ(p.skyGlod, 0.0f) << "closer to 0 than any float reads as 0";
  EXPECT_EQ(p.ggTime, 12.0f);
  EXPECT_EQ(p.glod, 0);
  EXPECT_EQ(p.gem, std::numeric_limits<std::int64_t>::min());
}

TEST(JsonReadTest, DefinitionListsReadAsLists) {
  // A list at the root is accepted here because the target is a vector; the same kind of text is
  // refused for a PlayerEntity. The elements may be shared pointers, as here, or plain records, as
  // with EnemyData below.
  std::vector<std::shared_ptr<SkillEntity>> skills;
  FromJson(R"([{"seNO": "SKILL001", "seLevel": 1, "seWHit": 1.2},
               {"seNO": "SKILL001", "seLevel": 2, "seFAttr": "", "comment": "ignored"}])",
           skills);
  ASSERT_EQ(skills.size(), 2u);
  EXPECT_EQ(skills[0]->seWHit, 1.2f);
  EXPECT_EQ(skills[1]->seLevel, 2);
  EXPECT_EQ(skills[1]->seFAttr, "");

  std::vector<EnemyData> enemies;
  FromJson(R"([{"mrNO": "Enemy001", "hp": 500, "skills": [{"seNO": "SKILL003"}]}])", enemies);
  ASSERT_EQ(enemies.size(), 1u);
  EXPECT_EQ(enemies[0].hp, 500.0f);
  ASSERT_EQ(enemies[0].skills.size(), 1u);
  EXPECT_EQ(enemies[0].skills[0].seNO, "SKILL003");
}

}  // namespace
}  // namespace state
