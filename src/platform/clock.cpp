// Local and zone-less date conversions and the settable clock.
#include "platform/clock.h"

#include <chrono>
#include <ctime>
#include <mutex>

namespace platform {
namespace {

constexpr int64_t kMsPerSecond = 1000;
constexpr int64_t kSecondsPerDay = 86400;

// Division rounding towards minus infinity, so that moments before 1970 split into a whole second
// and a non-negative millisecond.
int64_t FloorDiv(int64_t a, int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }

// Days from 1970-01-01 to a proleptic Gregorian date (Howard Hinnant's days_from_civil).
int64_t DaysFromCivil(int64_t y, int64_t m, int64_t d) {
  y -= m <= 2;
  const int64_t era = FloorDiv(y, 400);
  const int64_t yoe = y - era * 400;
  const int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + doe - 719468;
}

void CivilFromDays(int64_t z, int& year, int& month, int& day) {
  z += 719468;
  const int64_t era = FloorDiv(z, 146097);
  const int64_t doe = z - era * 146097;
  const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const int64_t mp = (5 * doy + 2) / 153;
  day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  year = static_cast<int>(yoe + era * 400 + (month <= 2));
}

// Seconds that local time is ahead of UTC at a moment.
int64_t UtcOffsetSeconds(int64_t epochSeconds) {
  const std::time_t t = static_cast<std::time_t>(epochSeconds);
  std::tm tm{};
  localtime_r(&t, &tm);
  return tm.tm_gmtoff;
}

std::mutex mutex;
bool fixed = false;
int64_t fixedMs = 0;
int64_t systemShiftMs = 0;

int64_t SystemMs() {
  using namespace std::chrono;
  return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

}  // namespace

DateTime LocalFromEpochMs(int64_t epochMs) {
  const int64_t seconds = FloorDiv(epochMs, kMsPerSecond);
  const std::time_t t = static_cast<std::time_t>(seconds);
  std::tm tm{};
  localtime_r(&t, &tm);
  DateTime out;
  out.year = tm.tm_year + 1900;
  out.month = tm.tm_mon + 1;
  out.day = tm.tm_mday;
  out.hour = tm.tm_hour;
  out.minute = tm.tm_min;
  out.second = tm.tm_sec;
  out.millisecond = static_cast<int>(epochMs - seconds * kMsPerSecond);
  out.epochMs = epochMs;
  return out;
}

int64_t EpochMsFromLocal(const DateTime& local) {
  // The fields read as UTC, then moved by the zone's offset. The offset that applies is found by
  // trying the offsets in force two days either side: a candidate is right when the offset at the
  // moment it gives is the one tried. mktime() is not used because what it does with skipped and
  // doubled times is left to each C library.
  const int64_t civilMs = EpochMsFromCivil(local);
  const int64_t civilSeconds = FloorDiv(civilMs, kMsPerSecond);
  const int64_t before = UtcOffsetSeconds(civilSeconds - 2 * kSecondsPerDay);
  const int64_t offsets[] = {before, UtcOffsetSeconds(civilSeconds), UtcOffsetSeconds(civilSeconds + 2 * kSecondsPerDay)};
  bool found = false;
  int64_t best = 0;
  for (int64_t offset : offsets) {
    const int64_t t = civilSeconds - offset;
    if (UtcOffsetSeconds(t) != offset) continue;
    if (!found || t < best) best = t;
    found = true;
  }
  // A local time that the clock skips is read in the offset before the change.
  if (!found) best = civilSeconds - before;
  return best * kMsPerSecond + (civilMs - civilSeconds * kMsPerSecond);
}

DateTime CivilFromEpochMs(int64_t epochMs) {
  const int64_t seconds = FloorDiv(epochMs, kMsPerSecond);
  const int64_t days = FloorDiv(seconds, kSecondsPerDay);
  const int64_t secondOfDay = seconds - days * kSecondsPerDay;
  DateTime out;
  CivilFromDays(days, out.year, out.month, out.day);
  out.hour = static_cast<int>(secondOfDay / 3600);
  out.minute = static_cast<int>(secondOfDay / 60 % 60);
  out.second = static_cast<int>(secondOfDay % 60);
  out.millisecond = static_cast<int>(epochMs - seconds * kMsPerSecond);
  out.epochMs = epochMs;
  return out;
}

int64_t EpochMsFromCivil(const DateTime& civil) {
  // Months out of range carry into the year, as in EpochMsFromLocal; the other fields carry by
  // plain arithmetic.
  const int64_t months = static_cast<int64_t>(civil.year) * 12 + (civil.month - 1);
  const int64_t year = FloorDiv(months, 12);
  const int64_t month = months - year * 12 + 1;
  const int64_t days = DaysFromCivil(year, month, 1) + (civil.day - 1);
  const int64_t seconds = days * kSecondsPerDay + static_cast<int64_t>(civil.hour) * 3600 +
                          static_cast<int64_t>(civil.minute) * 60 + civil.second;
  return seconds * kMsPerSecond + civil.millisecond;
}

DateTime Clock::Now() { return LocalFromEpochMs(NowMs()); }

int64_t Clock::NowMs() {
  std::lock_guard lock(mutex);
  return fixed ? fixedMs : SystemMs() + systemShiftMs;
}

void Clock::Set(int64_t epochMs) {
  std::lock_guard lock(mutex);
  fixed = true;
  fixedMs = epochMs;
}

void Clock::SetLocal(const DateTime& local) { Set(EpochMsFromLocal(local)); }

void Clock::Advance(int64_t ms) {
  std::lock_guard lock(mutex);
  if (fixed)
    fixedMs += ms;
  else
    systemShiftMs += ms;
}

void Clock::UseSystem() {
  std::lock_guard lock(mutex);
  fixed = false;
  systemShiftMs = 0;
}

bool Clock::IsFixed() {
  std::lock_guard lock(mutex);
  return fixed;
}

}  // namespace platform
