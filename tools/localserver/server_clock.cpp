// Civil-date arithmetic (Howard Hinnant's days-from-civil), the two kinds of zone, and the clock.
#include "tools/localserver/server_clock.h"

#include <chrono>
#include <cstdio>
#include <ctime>

namespace localserver {
namespace {

// Flooring matters for times before 1970: one second before the epoch belongs to day -1, where
// plain division would give day 0.
int64_t FloorDiv(int64_t a, int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }

int64_t RealNowMs() {
  using namespace std::chrono;
  return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

}  // namespace

// Counts years from March, so that a leap day is the last day of its year, within eras of 400
// years or 146097 days. For 1 January 1970, y is 1969, era 4, yoe 369, doy 306 and doe 135080; 4 *
// 146097 + 135080 - 719468 gives 0.
int64_t DaysFromCivil(const CivilDate& date) {
  const int64_t y = date.year - (date.month <= 2);
  const int64_t era = FloorDiv(y, 400);
  const int64_t yoe = y - era * 400;
  const int64_t mp = (date.month + 9) % 12;
  // With March as month 0, the first term is the number of days before the month: 0, 31, 61, 92
  // and so on.
  const int64_t doy = (153 * mp + 2) / 5 + date.day - 1;
  const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + doe - 719468;
}

CivilDate CivilFromDays(int64_t days) {
  const int64_t z = days + 719468;
  const int64_t era = FloorDiv(z, 146097);
  const int64_t doe = z - era * 146097;
  // Takes out the leap days before dividing by 365, so the last day of a leap year does not spill
  // into the next year.
  const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const int64_t mp = (5 * doy + 2) / 153;
  const int day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  // Months 0 to 9 are March to December; 10 and 11 are January and February, which belong to the
  // next civil year.
  const int month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  const int year = static_cast<int>(yoe + era * 400 + (month <= 2));
  return {year, month, day};
}

std::string Yyyymmdd(int64_t days) {
  const CivilDate d = CivilFromDays(days);
  char buf[32];
  std::snprintf(buf, sizeof buf, "%04d%02d%02d", d.year, d.month, d.day);
  return buf;
}

// Leaves days untouched on failure. The length and digit checks come first, so std::stoi cannot
// throw.
bool ParseYyyymmdd(const std::string& text, int64_t& days) {
  if (text.size() != 8) return false;
  for (char c : text)
    if (c < '0' || c > '9') return false;
  CivilDate d{std::stoi(text.substr(0, 4)), std::stoi(text.substr(4, 2)), std::stoi(text.substr(6, 2))};
  if (d.month < 1 || d.month > 12 || d.day < 1) return false;
  const int64_t n = DaysFromCivil(d);
  if (!(CivilFromDays(n) == d)) return false;  // 31 April and the like
  days = n;
  return true;
}

TimeZone TimeZone::Machine() { return TimeZone(); }

TimeZone TimeZone::FixedOffset(int minutesEastOfUtc) {
  TimeZone z;
  z.machine_ = false;
  z.offsetMinutes_ = minutesEastOfUtc;
  return z;
}

LocalTime TimeZone::Local(int64_t epochMs) const {
  const int64_t seconds = FloorDiv(epochMs, 1000);
  LocalTime t;
  if (machine_) {
    const std::time_t tt = static_cast<std::time_t>(seconds);
    std::tm tm{};
    ::localtime_r(&tt, &tm);
    t.day = DaysFromCivil({tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday});
    t.hour = tm.tm_hour;
    t.minute = tm.tm_min;
    t.second = tm.tm_sec;
    return t;
  }
  // At an offset of -300 minutes, time 0 becomes -18000 seconds: day -1, with 68400 seconds left,
  // or 19:00.
  const int64_t local = seconds + int64_t{offsetMinutes_} * 60;
  t.day = FloorDiv(local, 86400);
  const int64_t s = local - t.day * 86400;
  t.hour = static_cast<int>(s / 3600);
  t.minute = static_cast<int>(s / 60 % 60);
  t.second = static_cast<int>(s % 60);
  return t;
}

std::string TimeZone::Describe() const {
  if (machine_) return "the machine's time zone";
  // The sign is printed separately, so -30 reads UTC-00:30.
  const int m = offsetMinutes_ < 0 ? -offsetMinutes_ : offsetMinutes_;
  char buf[32];
  std::snprintf(buf, sizeof buf, "UTC%c%02d:%02d", offsetMinutes_ < 0 ? '-' : '+', m / 60, m % 60);
  return buf;
}

int64_t ServerClock::NowMs() const {
  std::lock_guard lock(mutex_);
  // value_ is the time itself when the clock is fixed, and an offset from real time otherwise.
  return fixed_ ? value_ : RealNowMs() + value_;
}

void ServerClock::Set(int64_t epochMs) {
  std::lock_guard lock(mutex_);
  fixed_ = true;
  value_ = epochMs;
}

void ServerClock::Advance(int64_t ms) {
  std::lock_guard lock(mutex_);
  // Works in both modes: it moves a fixed time, or widens the offset of a running clock.
  value_ += ms;
}

void ServerClock::UseSystem(int64_t offsetMs) {
  std::lock_guard lock(mutex_);
  fixed_ = false;
  value_ = offsetMs;
}

}  // namespace localserver
