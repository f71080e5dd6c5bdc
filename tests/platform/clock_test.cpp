// The settable clock and the local and zone-less date conversions.
#include "platform/clock.h"

#include <gtest/gtest.h>

#include <chrono>

#include "platform_test_support.h"

namespace {

using platform::Clock;
using platform::DateTime;
using platform_test::ScopedTimeZone;

// Checks a clock that can be fixed, moved by hand or shifted from system time, and the conversions
// between date fields and epoch milliseconds. Local conversions depend on the process's time zone,
// which ScopedTimeZone sets within a test, while civil ones must give the same result in each
// zone. Expected values come from Fields, which stores its arguments without checking or
// normalising them, and At adds the moment a converted date should carry. The clock is static, so
// the clock tests put it back on system time when they end.
DateTime Fields(int y, int mo, int d, int h, int mi, int s, int ms) {
  DateTime t;
  t.year = y;
  t.month = mo;
  t.day = d;
  t.hour = h;
  t.minute = mi;
  t.second = s;
  t.millisecond = ms;
  return t;
}

// Takes the fields by value, so the caller's date keeps its own epochMs.
DateTime At(DateTime fields, int64_t epochMs) {
  fields.epochMs = epochMs;
  return fields;
}

class ClockTest : public testing::Test {
 protected:
  void TearDown() override { Clock::UseSystem(); }
};

TEST_F(ClockTest, SetLocalTimeGivesThoseFieldsBackWithMilliseconds) {
  // The player id is made from these fields ("yyMMddHHmmssfff"), so they must be local time.
  for (const char* zone : {"CST-8", "UTC0", "EST5EDT,M3.2.0,M11.1.0"}) {
    ScopedTimeZone tz(zone);
    Clock::SetLocal(Fields(2025, 1, 2, 3, 4, 5, 678));
    const DateTime now = Clock::Now();
    EXPECT_EQ(now, At(Fields(2025, 1, 2, 3, 4, 5, 678), Clock::NowMs())) << zone;
  }
}

TEST_F(ClockTest, FixedClockStandsStillAndAdvancesByHand) {
  ScopedTimeZone tz("CST-8");
  Clock::SetLocal(Fields(2025, 1, 2, 23, 59, 59, 999));
  EXPECT_TRUE(Clock::IsFixed());
  const int64_t start = Clock::NowMs();
  EXPECT_EQ(Clock::NowMs(), start);

  Clock::Advance(1);  // over local midnight: the day changes
  EXPECT_EQ(Clock::Now(), At(Fields(2025, 1, 3, 0, 0, 0, 0), start + 1));
  Clock::Advance(8LL * 3600 * 1000);
  EXPECT_EQ(Clock::Now(), At(Fields(2025, 1, 3, 8, 0, 0, 0), start + 1 + 8LL * 3600 * 1000));
  // Takes back both steps at once, 1 + 28800000 ms, so the clock must stand exactly at start
  // again.
  Clock::Advance(-(1 + 8LL * 3600 * 1000));
  EXPECT_EQ(Clock::NowMs(), start);

  Clock::Set(0);
  // Moment 0 is midnight UTC, which is 08:00 in a zone eight hours ahead.
  EXPECT_EQ(Clock::Now(), At(Fields(1970, 1, 1, 8, 0, 0, 0), 0));
}

int64_t SystemMs() {
  using namespace std::chrono;
  return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

TEST_F(ClockTest, SystemClockFollowsTheSystemAndCanBeShifted) {
  Clock::Set(0);
  Clock::UseSystem();
  EXPECT_FALSE(Clock::IsFixed());
  // Reading the system time on both sides brackets the clock's value, so the check needs no
  // tolerance for a slow machine.
  int64_t before = SystemMs();
  int64_t now = Clock::NowMs();
  int64_t after = SystemMs();
  EXPECT_LE(before, now);
  EXPECT_LE(now, after);

  const int64_t day = 86400000;
  Clock::Advance(day);
  before = SystemMs();
  now = Clock::NowMs();
  after = SystemMs();
  // Shifting does not fix the clock: it keeps running, one day ahead.
  EXPECT_FALSE(Clock::IsFixed());
  EXPECT_LE(before + day, now);
  EXPECT_LE(now, after + day);

  Clock::UseSystem();  // drops the shift
  // If the shift were still there, the clock would be a day ahead of the system and this would
  // fail.
  EXPECT_LE(Clock::NowMs(), SystemMs());
}

// One moment seen in one zone. The epochMs inside local is not filled in; the test adds it with At
// before comparing.
struct LocalCase {
  const char* zone;
  DateTime local;
  int64_t epochMs;
};
// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// LocalCase. It makes a failing case show its zone and moment.
void PrintTo(const LocalCase& c, std::ostream* os) { *os << c.zone << " " << c.epochMs; }

class LocalConversionTest : public testing::TestWithParam<LocalCase> {};

TEST_P(LocalConversionTest, FieldsAndMomentConvertBothWays) {
  const LocalCase& c = GetParam();
  ScopedTimeZone tz(c.zone);
  EXPECT_EQ(platform::EpochMsFromLocal(c.local), c.epochMs);
  EXPECT_EQ(platform::LocalFromEpochMs(c.epochMs), At(c.local, c.epochMs));
}

// The same fields lie 28800000 ms apart in the first two rows: 03:04:05.678 at UTC+8 is
// 19:04:05.678 UTC on the day before. Noon in the EST5EDT zone is 17:00 UTC in January but 16:00
// UTC in July. The rows with -1 check that moments before 1970 round down to the previous second,
// and that -1 is an ordinary moment and not an error mark.
INSTANTIATE_TEST_SUITE_P(
    Zones, LocalConversionTest,
    testing::Values(LocalCase{"CST-8", Fields(2025, 1, 2, 3, 4, 5, 678), 1735758245678},
                    LocalCase{"UTC0", Fields(2025, 1, 2, 3, 4, 5, 678), 1735787045678},
                    LocalCase{"EST5EDT,M3.2.0,M11.1.0", Fields(2025, 1, 15, 12, 0, 0, 0), 1736960400000},
                    LocalCase{"EST5EDT,M3.2.0,M11.1.0", Fields(2025, 7, 15, 12, 0, 0, 0), 1752595200000},
                    LocalCase{"UTC0", Fields(1969, 12, 31, 23, 59, 59, 999), -1},
                    LocalCase{"CST-8", Fields(1970, 1, 1, 7, 59, 59, 999), -1}));

TEST(LocalConversionEdgeTest, SummerTimeChangesAreResolvedOneWay) {
  ScopedTimeZone tz("EST5EDT,M3.2.0,M11.1.0");
  // 02:30 does not exist on 9 March 2025: read in the winter offset, it is 03:30 summer time.
  EXPECT_EQ(platform::EpochMsFromLocal(Fields(2025, 3, 9, 2, 30, 0, 0)), 1741505400000);
  // 02:30 plus five hours is 07:30 UTC, and at the summer offset of four hours that reads 03:30,
  // so the fields do not come back as they went in.
  EXPECT_EQ(platform::LocalFromEpochMs(1741505400000), At(Fields(2025, 3, 9, 3, 30, 0, 0), 1741505400000));
  // 01:30 happens twice on 2 November 2025: the first (summer-time) one is taken.
  EXPECT_EQ(platform::EpochMsFromLocal(Fields(2025, 11, 2, 1, 30, 0, 0)), 1762061400000);
  // This moment is 3600000 ms after the one above and shows the same 01:30, so converting it to
  // fields and back would land an hour earlier.
  EXPECT_EQ(platform::LocalFromEpochMs(1762065000000), At(Fields(2025, 11, 2, 1, 30, 0, 0), 1762065000000));
}

TEST(LocalConversionEdgeTest, FieldsOutOfRangeCarryOver) {
  ScopedTimeZone tz("CST-8");
  const int64_t feb1 = platform::EpochMsFromLocal(Fields(2025, 2, 1, 0, 0, 0, 0));
  EXPECT_EQ(platform::EpochMsFromLocal(Fields(2025, 1, 32, 0, 0, 0, 0)), feb1);
  EXPECT_EQ(platform::EpochMsFromLocal(Fields(2025, 1, 31, 24, 0, 0, 0)), feb1);
  EXPECT_EQ(platform::EpochMsFromLocal(Fields(2025, 1, 31, 23, 59, 59, 1000)), feb1);
  // Month 13 of 2024 is January 2025, and its 32nd day is 1 February.
  EXPECT_EQ(platform::EpochMsFromLocal(Fields(2024, 13, 32, 0, 0, 0, 0)), feb1);
  // Carrying works downwards too: -1 ms borrows from the day before.
  EXPECT_EQ(platform::EpochMsFromLocal(Fields(2025, 2, 1, 0, 0, 0, -1)), feb1 - 1);
}

struct CivilCase {
  DateTime civil;
  int64_t epochMs;
};
void PrintTo(const CivilCase& c, std::ostream* os) { *os << c.epochMs; }

class CivilConversionTest : public testing::TestWithParam<CivilCase> {};

TEST_P(CivilConversionTest, IgnoresTheTimeZone) {
  const CivilCase& c = GetParam();
  for (const char* zone : {"CST-8", "EST5EDT,M3.2.0,M11.1.0"}) {
    ScopedTimeZone tz(zone);
    // Two zones on opposite sides of UTC are tried, so a local offset slipping in would show in at
    // least one of them.
    EXPECT_EQ(platform::EpochMsFromCivil(c.civil), c.epochMs) << zone;
    EXPECT_EQ(platform::CivilFromEpochMs(c.epochMs), At(c.civil, c.epochMs)) << zone;
  }
}

// 29 February 2024 tests a leap day, and 1 March 1900 the century rule: 1900 had no 29 February,
// so that date is 59 days after New Year, not 60. The last row has the same fields and moment as
// the UTC0 row of the local cases.
INSTANTIATE_TEST_SUITE_P(Dates, CivilConversionTest,
                         testing::Values(CivilCase{Fields(1970, 1, 1, 0, 0, 0, 0), 0},
                                         CivilCase{Fields(1970, 1, 2, 0, 0, 0, 0), 86400000},
                                         CivilCase{Fields(1969, 12, 31, 23, 59, 59, 999), -1},
                                         CivilCase{Fields(2000, 1, 1, 0, 0, 0, 0), 946684800000},
                                         CivilCase{Fields(2024, 2, 29, 23, 59, 59, 999), 1709251199999},
                                         CivilCase{Fields(1900, 3, 1, 0, 0, 0, 0), -2203891200000},
                                         CivilCase{Fields(2025, 1, 2, 3, 4, 5, 678), 1735787045678}));

}  // namespace
