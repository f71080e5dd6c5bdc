// The member reading rules: a member's text, numbers from their literal text, nested JSON or a
// string holding it, optional presence, "isSuccess", and every way a member is malformed.
#include "server/answer_reader.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

namespace server {
namespace {

// A scalar comes back as the characters the answer held, so "5.0" keeps its fraction, "5E-05" its
// exponent, and a 24-digit number survives although no 64-bit integer can hold it. Null reads as
// empty text, and a nested object as its JSON text.
TEST(AnswerReaderTest, MemberTextIsWhatTheServerWrote) {
  struct Case {
    const char* json;
    const char* text;
  };
  const Case cases[] = {
      {R"({"m":"x"})", "x"},
      {R"({"m":5})", "5"},
      {R"({"m":5.0})", "5.0"},
      {R"({"m":1.234568E+07})", "1.234568E+07"},
      {R"({"m":5E-05})", "5E-05"},
      {R"({"m":-0.25})", "-0.25"},
      {R"({"m":18446744073709551615})", "18446744073709551615"},
      {R"({"m":123456789012345678901234})", "123456789012345678901234"},
      {R"({"m":null})", ""},
      {R"({"m":true})", "true"},
      {R"({"m":{"a":1}})", R"({"a":1})"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.json);
    EXPECT_EQ(AnswerObject::Parse(c.json).Text("m"), c.text);
  }
}

TEST(AnswerReaderTest, NumbersAreReadFromTheirText) {
  // 9007199254740993 is 2^53 + 1, which a double cannot represent; a whole number read by way of a
  // double would end in 992 and fail here.
  const AnswerObject a = AnswerObject::Parse(
      R"({"i":"-7","big":"9007199254740993","f":"1.234568E+07","small":5E-05,"half":"0.5","huge":"1e39","plus":"+2.5"})");
  EXPECT_EQ(a.Int32("i"), -7);
  EXPECT_EQ(a.Int64("big"), 9007199254740993LL);
  EXPECT_EQ(a.Float("f"), 12345680.0f);
  EXPECT_EQ(a.Float("small"), 5e-05f);
  EXPECT_EQ(a.Float("half"), 0.5f);
  // 1e39 lies beyond the largest float, about 3.4e38, and becomes infinity instead of an error, so
  // a caller that needs a finite value has to check for it.
  EXPECT_TRUE(std::isinf(a.Float("huge")));
  EXPECT_EQ(a.Float("plus"), 2.5f);
  EXPECT_EQ(a.Int32("i"), AnswerObject::Parse(R"({"i":-7})").Int32("i")) << "text and number read alike";
}

TEST(AnswerReaderTest, NestedJsonAndAStringHoldingItReadAlike) {
  // The same content in three forms: plain nesting, the whole object as an escaped string, and a
  // real object whose number and list are strings.
  for (const char* json : {R"({"user":{"isRead":1,"list":[{"k":"v"}]}})",
                           R"({"user":"{\"isRead\":1,\"list\":[{\"k\":\"v\"}]}"})",
                           R"({"user":{"isRead":"1","list":"[{\"k\":\"v\"}]"}})"}) {
    SCOPED_TRACE(json);
    // The parsed parent is a temporary that is gone after this statement, so the nested object has
    // to stay readable without it.
    const AnswerObject user = AnswerObject::Parse(json).Object("user");
    EXPECT_EQ(user.Int32("isRead"), 1);
    const AnswerArray list = user.Array("list");
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list.Object(0).Text("k"), "v");
  }
}

TEST(AnswerReaderTest, OptionalMemberCountsOnlyWithText) {
  struct Case {
    const char* json;
    bool present;
  };
  // Has goes by the text, not by the key: a missing key, null and "" count as absent, while an
  // empty object and 0 count as present.
  const Case cases[] = {
      {R"({})", false}, {R"({"m":null})", false}, {R"({"m":""})", false},
      {R"({"m":{}})", true}, {R"({"m":"{}"})", true}, {R"({"m":0})", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.json);
    const AnswerObject a = AnswerObject::Parse(c.json);
    EXPECT_EQ(a.Has("m"), c.present);
  }
  // For absent members the optional readers return an empty optional and do not throw; text that
  // is there but is no JSON still throws, as the vipReward row further down shows.
  EXPECT_FALSE(AnswerObject::Parse(R"({"m":""})").OptionalObject("m").has_value());
  EXPECT_FALSE(AnswerObject::Parse(R"({"m":null})").OptionalArray("m").has_value());
}

TEST(AnswerReaderTest, IsSuccessInAnyLetterCase) {
  struct Case {
    const char* json;
    bool value;
  };
  const Case cases[] = {
      {R"({"isSuccess":true})", true},     {R"({"isSuccess":"true"})", true},  {R"({"isSuccess":"True"})", true},
      {R"({"isSuccess":"TRUE"})", true},   {R"({"isSuccess":false})", false}, {R"({"isSuccess":"False"})", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.json);
    EXPECT_EQ(AnswerObject::Parse(c.json).IsSuccess(), c.value);
  }
}

// Each row reads one thing that is not there or not of its form; the error names the member.
TEST(AnswerReaderTest, MalformedReadsThrowNamingTheMember) {
  struct Case {
    const char* name;
    // The read is held back as a function so that it runs inside the try block below, not while
    // the table is being built.
    std::function<void()> read;
    const char* names;
  };
  const auto obj = [](const char* json) { return AnswerObject::Parse(json); };
  // Whole numbers are judged by their form: 5.0 and 5e3 are refused although their values are
  // whole. For the overflow rows, 2147483648 is one above the 32-bit maximum, and
  // 18446744073709551615 is 2^64 - 1, above the signed 64-bit maximum.
  const Case cases[] = {
      {"not JSON", [&] { obj("isSuccess=true"); }, "answer"},
      {"a list, not an object", [&] { obj("[1,2]"); }, "answer"},
      {"empty text", [&] { obj(""); }, "answer"},
      {"trailing text", [&] { obj(R"({"a":1} x)"); }, "answer"},
      {"missing required text", [&] { obj("{}").Text("qq"); }, "answer.qq"},
      {"isSuccess missing", [&] { obj("{}").IsSuccess(); }, "answer.isSuccess"},
      {"isSuccess yes", [&] { obj(R"({"isSuccess":"yes"})").IsSuccess(); }, "answer.isSuccess"},
      {"isSuccess 1", [&] { obj(R"({"isSuccess":1})").IsSuccess(); }, "answer.isSuccess"},
      {"whole number 5.0", [&] { obj(R"({"n":5.0})").Int64("n"); }, "answer.n"},
      {"whole number text 5.0", [&] { obj(R"({"n":"5.0"})").Int32("n"); }, "answer.n"},
      {"whole number 5e3", [&] { obj(R"({"n":5e3})").Int32("n"); }, "answer.n"},
      {"whole number with space", [&] { obj(R"({"n":" 5"})").Int32("n"); }, "answer.n"},
      {"whole number empty", [&] { obj(R"({"n":""})").Int32("n"); }, "answer.n"},
      {"whole number null", [&] { obj(R"({"n":null})").Int32("n"); }, "answer.n"},
      {"32-bit overflow", [&] { obj(R"({"n":"2147483648"})").Int32("n"); }, "answer.n"},
      {"64-bit overflow", [&] { obj(R"({"n":18446744073709551615})").Int64("n"); }, "answer.n"},
      {"fraction as text", [&] { obj(R"({"f":"abc"})").Float("f"); }, "answer.f"},
      {"fraction with comma", [&] { obj(R"({"f":"1,5"})").Float("f"); }, "answer.f"},
      {"fraction NaN", [&] { obj(R"({"f":"NaN"})").Float("f"); }, "answer.f"},
      {"object that is a string of no JSON", [&] { obj(R"({"user":"not json"})").Object("user"); }, "answer.user"},
      {"object that is a list", [&] { obj(R"({"user":[1]})").Object("user"); }, "answer.user"},
      {"list that is an object", [&] { obj(R"({"items":{"a":1}})").Array("items"); }, "answer.items"},
      {"optional object of no JSON", [&] { obj(R"({"vipReward":"x"})").OptionalObject("vipReward"); }, "answer.vipReward"},
      {"list element that is a number", [&] { obj(R"({"items":[1]})").Array("items").Object(0); }, "answer.items[0]"},
      {"nested member missing", [&] { obj(R"({"user":{}})").Object("user").Int32("isRead"); }, "answer.user.isRead"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    try {
      c.read();
      // Reached only when the read returned. The failure is recorded without ending the test, so
      // the remaining rows still run.
      ADD_FAILURE() << "no MalformedAnswer";
    } catch (const MalformedAnswer& e) {
      // The name is searched for as a substring, so the wording around it may change, but the path
      // down to the member, such as answer.user.isRead, has to be in the message.
      EXPECT_NE(std::string(e.what()).find(c.names), std::string::npos) << e.what();
    }
  }
}

}  // namespace
}  // namespace server
