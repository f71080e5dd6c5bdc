// The pure rules under the calls: calendar dates, zones, seasons, number texts, names and file
// names, and the computer-made accounts.
#include <gtest/gtest.h>

#include <set>

#include "server_fixture.h"
#include "tools/localserver/bots.h"
#include "tools/localserver/seasons.h"
#include "tools/localserver/sheets.h"
#include "tools/localserver/validation.h"

namespace localserver::testing {
namespace {

// Checks the server's rules as plain functions, mostly with tables of inputs and expected results,
// without starting a server. Many rows sit on both sides of a limit, since an error of one day,
// level or digit is what these rules are most likely to hide. The last two tests apply some of the
// same checks, such as name, bracket and sheet, to the accounts the server makes itself, so those
// must pass what players must pass.
TEST(CivilDates, RoundTripAndKnownDays) {
  // Days count from 1970-01-01 as 0, and earlier dates are negative. The 2000 and 2100 rows cover
  // the century rule: 2000 has a 29 February and 2100 has none, so 2100-03-01 is day 47541 and not
  // 47542.
  const struct {
    CivilDate date;
    int64_t days;
  } cases[] = {
      {{1970, 1, 1}, 0}, {{1969, 12, 31}, -1}, {{2000, 2, 29}, 11016}, {{2024, 1, 1}, 19723}, {{2100, 3, 1}, 47541},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(DaysFromCivil(c.date), c.days) << c.date.year;
    EXPECT_EQ(CivilFromDays(c.days), c.date) << c.days;
  }
  EXPECT_EQ(Yyyymmdd(19723), "20240101");
}

TEST(CivilDates, ParsesOnlyRealDatesOfEightDigits) {
  int64_t day = 0;
  EXPECT_TRUE(ParseYyyymmdd("20240229", day));
  EXPECT_EQ(day, DaysFromCivil({2024, 2, 29}));
  // Eight digits are not enough: 2023 has no 29 February, April has no 31st, and month 13 and day
  // 0 do not exist. The others have the wrong length or hold something besides digits.
  for (const char* bad : {"20230229", "20240431", "20241301", "20240100", "2024011", "2024-01-01", "2024010a", ""})
    EXPECT_FALSE(ParseYyyymmdd(bad, day)) << bad;
}

TEST(Zones, AFixedOffsetMovesTheDayBoundary) {
  const int64_t utcMidnight = DaysFromCivil({2024, 3, 6}) * 86400000;
  const TimeZone east = TimeZone::FixedOffset(8 * 60), west = TimeZone::FixedOffset(-5 * 60);
  // Midnight in UTC+8 comes eight hours before midnight UTC, and one millisecond earlier is still
  // the day before. In UTC-5, 04:00 UTC is 23:00 of the previous day.
  EXPECT_EQ(east.DayNumber(utcMidnight - 8 * 3600000), DaysFromCivil({2024, 3, 6}));
  EXPECT_EQ(east.DayNumber(utcMidnight - 8 * 3600000 - 1), DaysFromCivil({2024, 3, 5}));
  EXPECT_EQ(west.DayNumber(utcMidnight + 4 * 3600000), DaysFromCivil({2024, 3, 5}));
  // 1234567 ms are 20 minutes and 34.567 seconds; the zone adds eight hours and the fraction is
  // dropped, giving 08:20:34.
  const LocalTime t = east.Local(utcMidnight + 1234567);
  EXPECT_EQ(t.hour, 8);
  EXPECT_EQ(t.minute, 20);
  EXPECT_EQ(t.second, 34);
  EXPECT_EQ(east.Describe(), "UTC+08:00");
  EXPECT_EQ(west.Describe(), "UTC-05:00");
}

TEST(Clock, StopsAdvancesAndFollowsRealTime) {
  ServerClock clock;
  clock.Set(1000);
  clock.Advance(500);
  EXPECT_EQ(clock.NowMs(), 1500);
  // A shift of minus one day on the real clock. The two readings are taken at slightly different
  // times, hence the tolerance of one minute.
  clock.UseSystem(-86400000);
  const int64_t shifted = clock.NowMs();
  clock.UseSystem();
  EXPECT_NEAR(static_cast<double>(clock.NowMs() - shifted), 86400000.0, 60000.0);
}

TEST(Seasons, SevenDaysFromTheEpochWithTheSettlementLast) {
  const int64_t epoch = DaysFromCivil({2024, 1, 1});
  // The day before the epoch is day 7 of season 0, so the division has to round down; rounding
  // toward zero would give season 1, day 0.
  const struct {
    int64_t day;
    int64_t season;
    int dayOfSeason;
  } cases[] = {{epoch, 1, 1}, {epoch + 5, 1, 6}, {epoch + 6, 1, 7}, {epoch + 7, 2, 1}, {epoch - 1, 0, 7}};
  for (const auto& c : cases) {
    const SeasonDay d = SeasonOf(epoch, c.day);
    EXPECT_EQ(d.season, c.season) << c.day - epoch;
    EXPECT_EQ(d.day, c.dayOfSeason) << c.day - epoch;
    EXPECT_EQ(d.settlement(), c.dayOfSeason == 7);
  }
}

TEST(Brackets, ArenaAndLadderSplitDifferently) {
  // The two splits differ at level 100 alone: the arena's top bracket begins there, the ladder's
  // at 101.
  const struct {
    int level, arena, sky;
  } cases[] = {{0, 0, 0}, {60, 0, 0}, {61, 1, 1}, {99, 1, 1}, {100, 2, 1}, {101, 2, 2}, {120, 2, 2}};
  for (const auto& c : cases) {
    EXPECT_EQ(ArenaBracket(c.level), c.arena) << c.level;
    EXPECT_EQ(SkyBracket(c.level), c.sky) << c.level;
  }
}

TEST(NumberTexts, TakeTheGamesFormsOnly) {
  // The forms are a plain decimal or one with an exponent, with digits on both sides of any point.
  // Spaces, a leading plus, hexadecimal and named values are refused, and so is 1E+39, which a
  // double could hold but a float cannot.
  const struct {
    const char* text;
    std::optional<double> value;
  } floats[] = {
      {"0", 0},           {"-3.5", -3.5},     {"0.05", 0.05},       {"1.234568E+07", 12345680},
      {"5E-05", 5e-05},   {"120", 120},       {"1e3", 1000},        {"", std::nullopt},
      {".5", std::nullopt}, {"5.", std::nullopt}, {"+5", std::nullopt}, {" 5", std::nullopt},
      {"5 ", std::nullopt}, {"inf", std::nullopt}, {"NaN", std::nullopt}, {"0x1p3", std::nullopt},
      {"1E+39", std::nullopt}, {"1,5", std::nullopt},
  };
  for (const auto& c : floats) EXPECT_EQ(ParseFloat(c.text), c.value) << c.text;
  // Integers take no point and no exponent, so "1e3" is a float text only. One past the largest
  // 64-bit value is refused instead of wrapping.
  const struct {
    const char* text;
    std::optional<int64_t> value;
  } ints[] = {{"0", 0},  {"-12", -12}, {"9223372036854775807", INT64_MAX}, {"5.0", std::nullopt},
              {"-", std::nullopt}, {"1e3", std::nullopt}, {"9223372036854775808", std::nullopt}};
  for (const auto& c : ints) EXPECT_EQ(ParseInteger(c.text), c.value) << c.text;
  EXPECT_FALSE(ParseInt32("2147483648"));
  EXPECT_EQ(ParseInt32("-2147483648"), INT32_MIN);
}

TEST(Names, CountCharactersNotBytes) {
  const std::set<std::string, std::less<>> banned = {"管理员"};
  EXPECT_EQ(CheckName("江湖", banned), NameProblem::None);
  EXPECT_EQ(CheckName("江", banned), NameProblem::Length);
  // Twelve Chinese characters (36 bytes) pass while thirteen ASCII letters (13 bytes) fail, which
  // a byte count would get the wrong way round.
  EXPECT_EQ(CheckName("一二三四五六七八九十一二", banned), NameProblem::None);
  EXPECT_EQ(CheckName("abcdefghijklm", banned), NameProblem::Length);
  EXPECT_EQ(CheckName("管理员", banned), NameProblem::Banned);
  EXPECT_EQ(CheckName("a\nb", banned), NameProblem::Control);
}

TEST(BackupNames, AreAreaUnderscoreDigitsZip) {
  for (const char* ok : {"001_12345.zip", "A1_0.zip"}) EXPECT_TRUE(IsValidBackupName(ok)) << ok;
  // The whole text must match, so a trailing space or newline is refused. A single underscore is
  // allowed, which leaves one way to split a name into area and digits.
  for (const char* bad : {"001_12345.ZIP", "001_12345.zip ", "001__1.zip", "001_1_2.zip", "0 1_1.zip", "001_1.zip\n",
                          ".zip", "_.zip", "001_1", "/001_1.zip"})
    EXPECT_FALSE(IsValidBackupName(bad)) << bad;
  EXPECT_EQ(BackupArea("001_12345.zip"), "001");
}

TEST(FloatTexts, AreWrittenAsTheGameWritesThem) {
  // Seven significant digits are kept, so 12345678 is rounded to 1.234568E+07. The exponent form
  // starts at eight digits before the point (9999999 stays plain) and below 0.0001.
  const struct {
    double value;
    const char* text;
  } cases[] = {{0, "0"},       {120, "120"},          {0.05, "0.05"},    {12345678, "1.234568E+07"},
               {5e-05, "5E-05"}, {0.0001, "0.0001"}, {1.5e7, "1.5E+07"}, {-2.25, "-2.25"}, {9999999, "9999999"}};
  for (const auto& c : cases) EXPECT_EQ(FloatText(c.value), c.text) << c.value;
}

TEST(ComputerMadeAccounts, HaveTeamsTheGameAcceptsInEveryBracket) {
  const auto accounts = ComputerMadeAccounts(0);
  const auto banned = LoadBannedWords(LOCALSERVER_BANNED_WORDS);
  std::set<std::string> names, ids;
  int perBracket[3] = {};
  for (const Account& a : accounts) {
    EXPECT_EQ(CheckName(a.name, banned), NameProblem::None) << a.name;
    // insert reports false for a value already in the set, so this also checks that no name occurs
    // twice; the ids are checked the same way.
    EXPECT_TRUE(names.insert(a.name).second) << a.name;
    EXPECT_TRUE(ids.insert(a.key.userId).second) << a.key.userId;
    EXPECT_TRUE(IsValidUserId(a.key.userId));
    EXPECT_EQ(a.key.area, "001");
    // Counted by arena bracket; the last loop wants at least five accounts in each of the three.
    ++perBracket[ArenaBracket(a.maxLevel)];
    ASSERT_EQ(a.sheets.size(), 4u) << a.name;
    std::set<std::string> classes;
    for (const std::string& text : a.sheets) {
      const Json sheet = Json::parse(text);
      std::string why;
      EXPECT_TRUE(CheckSheet(sheet, why)) << a.name << ": " << why;
      EXPECT_EQ(sheet["UserID"], a.key.userId);
      // Sheets hold their numbers as text, so the level is converted before it is compared.
      EXPECT_LE(std::stoi(sheet["RoleLevel"].get<std::string>()), a.maxLevel);
      classes.insert(sheet["RoleNo"]);
    }
    EXPECT_EQ(classes.size(), 4u) << a.name << ": one hero of each class";
    Summary summary;
    std::string why;
    EXPECT_TRUE(ParseSummary(*a.summary, summary, why)) << why;
  }
  for (int b = 0; b < 3; ++b) EXPECT_GE(perBracket[b], 5) << "bracket " << b;
}

TEST(ComputerMadeAccounts, GrowStrongerWithTheirLevel) {
  // Area, id and class are the same and only the level differs, so any difference comes from the
  // level.
  const Json low = BotSheet("001", "1", 1, 20), high = BotSheet("001", "1", 1, 80);
  // Compared as numbers: as text, "90" would count as greater than "100".
  for (const char* key : {"HP", "AK", "BK", "MBK"})
    EXPECT_LT(std::stod(low[key].get<std::string>()), std::stod(high[key].get<std::string>())) << key;
}

}  // namespace
}  // namespace localserver::testing
