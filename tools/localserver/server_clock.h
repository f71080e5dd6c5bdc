// The server's clock and its one time zone: every rule that depends on "now" or on "today" (daily
// allowances, sign-in days, seasons, chest and reward intervals) reads them, so tests can set both.
#pragma once

#include <cstdint>
#include <mutex>
#include <string>

namespace localserver {

struct CivilDate {
  int year = 1970;
  int month = 1;
  int day = 1;
  friend bool operator==(const CivilDate&, const CivilDate&) = default;
};

// Days since 1970-01-01 of a proleptic Gregorian date, and back.
int64_t DaysFromCivil(const CivilDate& date);
CivilDate CivilFromDays(int64_t days);
// "yyyyMMdd" of a day number.
std::string Yyyymmdd(int64_t days);
// The day number of "yyyyMMdd" text, or false when it is not a real date in that form.
bool ParseYyyymmdd(const std::string& text, int64_t& days);

struct LocalTime {
  int64_t day = 0;  // day number of the local date
  int hour = 0, minute = 0, second = 0;
};

// Where days begin: the machine's zone (TZ, summer time included) or a fixed offset from UTC.
class TimeZone {
 public:
  static TimeZone Machine();
  static TimeZone FixedOffset(int minutesEastOfUtc);

  LocalTime Local(int64_t epochMs) const;
  int64_t DayNumber(int64_t epochMs) const { return Local(epochMs).day; }
  std::string Describe() const;

 private:
  bool machine_ = true;
  int offsetMinutes_ = 0;
};

// Real time shifted by an offset, or a stopped moment. Shared by every worker thread.
class ServerClock {
 public:
  int64_t NowMs() const;
  // Stops the clock at this moment.
  void Set(int64_t epochMs);
  // Moves the clock on (a stopped clock stays stopped).
  void Advance(int64_t ms);
  // Real time plus an offset.
  void UseSystem(int64_t offsetMs = 0);

 private:
  mutable std::mutex mutex_;
  bool fixed_ = false;
  int64_t value_ = 0;  // the stopped moment, or the offset from real time
};

}  // namespace localserver
