// The decimal sums of attribute values: 7-digit rounding, exact sums, the way back to the nearest
// float, the whole-number forms, and saturation instead of failure beyond the decimal range.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "engine/log.h"
#include "state/decimal.h"
#include "state/pub_data.h"

namespace state {
namespace {

constexpr float kInf = std::numeric_limits<float>::infinity();
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
// 2^96 - 1 as the nearest float.
constexpr float kDecimalMax = 0x1p96f;

class DecimalTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Log::SetSinks({[this](engine::LogLevel, std::string_view line) { log_.emplace_back(line); }});
  }
  void TearDown() override { engine::Log::ResetToStderr(); }
  std::vector<std::string> log_;
};

TEST_F(DecimalTest, AFloatIsRoundedToSevenSignificantDigitsHalfToEven) {
  struct Case {
    float in;
    const char* text;
  } cases[] = {
      {0.1f, "0.1"},
      {0.3f, "0.3"},
      {12345678.0f, "12345680"},
      {1234567.5f, "1234568"},  // tie, 7 is odd: up
      {1234568.5f, "1234568"},  // tie, 8 is even: stays
      {-2.5e-7f, "-0.00000025"},
      {123456704.0f, "123456700"},
      {1.2345678e26f, "123456800000000000000000000"},
      {6e-29f, "0.0000000000000000000000000001"},  // the last of 28 places
      {4e-29f, "0"},
      {1e-30f, "0"},
      {0.0f, "0"},
      {-0.0f, "0"},
  };
  for (const Case& c : cases) EXPECT_EQ(Decimal::FromFloat(c.in).ToString(), c.text) << c.in;
  EXPECT_TRUE(log_.empty());
}

TEST_F(DecimalTest, SumsAreDecimalWhereFloatArithmeticIsNot) {
  struct Case {
    const char* name;
    float got;
    float want;
  } cases[] = {
      {"0.3 - 0.1", PubData::FloatSub(0.3f, 0.1f), 0.2f},
      {"0.1 + 0.2", PubData::FloatAdd(0.1f, 0.2f), 0.3f},
      {"12345678 + 0", PubData::FloatAdd(12345678.0f, 0), 12345680.0f},
      {"1234567.5 + 0", PubData::FloatAdd(1234567.5f, 0), 1234568.0f},
      {"1234568.5 + 0", PubData::FloatAdd(1234568.5f, 0), 1234568.0f},
      {"-0.3 + 0.1", PubData::FloatAdd(-0.3f, 0.1f), -0.2f},
      {"0.1 - 0.3", PubData::FloatSub(0.1f, 0.3f), -0.2f},
      {"1.5 - 1.5", PubData::FloatSub(1.5f, 1.5f), 0.0f},
      // 123456700 lies halfway between the floats 123456696 and 123456704: only an exact sum
      // tells which side a small addend puts it on.
      {"123456700 + 0", PubData::FloatAdd(123456704.0f, 0), 123456704.0f},
      {"123456700 + 0.001", PubData::FloatAdd(123456704.0f, 0.001f), 123456704.0f},
      {"123456700 - 0.001", PubData::FloatSub(123456704.0f, 0.001f), 123456696.0f},
      {"123456700 - 1e-28", PubData::FloatSub(123456704.0f, 1e-28f), 123456696.0f},
      // 100000100 is halfway too, and here the even neighbour is the lower one.
      {"100000100 + 0", PubData::FloatAdd(100000096.0f, 0), 100000096.0f},
      {"100000100 + 0.001", PubData::FloatAdd(100000096.0f, 0.001f), 100000104.0f},
      {"100000100 + 1e-28", PubData::FloatAdd(100000096.0f, 1e-28f), 100000104.0f},
  };
  for (const Case& c : cases) EXPECT_EQ(c.got, c.want) << c.name;
  EXPECT_NE(0.3f - 0.1f, 0.2f) << "float arithmetic is what the decimal sum must not give";
  EXPECT_EQ(0.3f - 0.1f, 0.20000002f);
}

TEST_F(DecimalTest, FortyAdditionsOfFiveHundredthsMakeExactlyTwo) {
  float decimal = 0;
  float plain = 0;
  for (int i = 0; i < 40; ++i) {
    decimal = PubData::FloatAdd(decimal, 0.05f);
    plain += 0.05f;
  }
  EXPECT_EQ(decimal, 2.0f);
  EXPECT_NE(plain, 2.0f);
}

TEST_F(DecimalTest, WholeNumberFormsTakeTheCeiling) {
  struct Case {
    const char* name;
    std::int32_t got;
    std::int32_t want;
  } cases[] = {
      {"0 + 0.1", PubData::FloatAdd2Int(0, 0.1f), 1},
      {"0 + -0.5", PubData::FloatAdd2Int(0, -0.5f), 0},
      {"0 + -1.5", PubData::FloatAdd2Int(0, -1.5f), -1},
      {"2 + 3", PubData::FloatAdd2Int(2, 3), 5},
      {"0.3 - 0.1", PubData::FloatSub2Int(0.3f, 0.1f), 1},
      {"1 - 1", PubData::FloatSub2Int(1, 1), 0},
      {"5 - 7.5", PubData::FloatSub2Int(5, 7.5f), -2},
  };
  for (const Case& c : cases) EXPECT_EQ(c.got, c.want) << c.name;
}

// A total that grows without bound used to stop the game on the first sum beyond the decimal
// range; now it saturates there and the log says so.
TEST_F(DecimalTest, BeyondTheDecimalRangeSumsSaturateAndAreLogged) {
  struct Case {
    const char* name;
    float got;
    float want;
  } cases[] = {
      {"inf + 1", PubData::FloatAdd(kInf, 1), kDecimalMax},
      {"-inf + 1", PubData::FloatAdd(-kInf, 1), -kDecimalMax},
      {"3e38 + 0", PubData::FloatAdd(3e38f, 0), kDecimalMax},
      {"max + max", PubData::FloatAdd(7.9e28f, 7.9e28f), kDecimalMax},
      {"-max - max", PubData::FloatSub(-7.9e28f, 7.9e28f), -kDecimalMax},
      {"NaN + 1", PubData::FloatAdd(kNaN, 1), 1.0f},
  };
  for (const Case& c : cases) EXPECT_EQ(c.got, c.want) << c.name;
  EXPECT_FALSE(log_.empty());
  log_.clear();
  EXPECT_EQ(PubData::FloatAdd(7.9e28f, -7.9e28f), 0.0f);
  EXPECT_TRUE(log_.empty()) << "a sum inside the range is not a saturation";

  EXPECT_EQ(PubData::FloatAdd2Int(3e9f, 0), std::numeric_limits<std::int32_t>::max());
  EXPECT_EQ(PubData::FloatAdd2Int(-3e9f, 0), std::numeric_limits<std::int32_t>::min());
  ASSERT_FALSE(log_.empty());
  EXPECT_NE(log_.back().find("saturated"), std::string::npos);
}

TEST_F(DecimalTest, SaturationOfOneSumIsLogged) {
  PubData::FloatAdd(7.9e28f, 7.9e28f);
  ASSERT_EQ(log_.size(), 1u);
  EXPECT_NE(log_[0].find("beyond the decimal range"), std::string::npos);
}

}  // namespace
}  // namespace state
