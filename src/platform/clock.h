// Wall-clock time for player ids, offline time and day changes: the system's local time, or a time
// that tests (and a debugging player) set and advance by hand.
#pragma once

#include <cstdint>

namespace platform {

// A moment as local date and time plus the same moment as milliseconds since 1970-01-01 00:00:00 UTC.
struct DateTime {
  int year = 1970;
  int month = 1;  // 1 to 12
  int day = 1;    // 1 to 31
  int hour = 0;   // 0 to 23
  int minute = 0;
  int second = 0;  // 0 to 60 (a leap second may show as 60)
  int millisecond = 0;
  int64_t epochMs = 0;

  friend bool operator==(const DateTime&, const DateTime&) = default;
};

// The local date and time of a moment, in the process's time zone (TZ).
DateTime LocalFromEpochMs(int64_t epochMs);

// The moment at which the local clock shows the date-time fields of `local` (its epochMs is not
// read). Fields out of range carry over (day 32 of January is 1 February, hour 24 the next day). A time that
// the local clock skips when summer time begins is taken in the offset before the change; a time it
// shows twice when summer time ends gives the first of the two moments.
int64_t EpochMsFromLocal(const DateTime& local);

// Date-time fields and milliseconds counted from 1970-01-01 00:00:00 with no time-zone conversion
// (the fields are read as if in UTC), for stored dates that carry no zone.
DateTime CivilFromEpochMs(int64_t epochMs);
int64_t EpochMsFromCivil(const DateTime& civil);

class Clock {
 public:
  static DateTime Now();
  static int64_t NowMs();
  // Stops the clock at this moment.
  static void Set(int64_t epochMs);
  // Stops the clock at the moment the local clock shows these fields (see EpochMsFromLocal).
  static void SetLocal(const DateTime& local);
  // Moves a stopped clock on by `ms`; on the system clock, shifts it by `ms` from now on.
  static void Advance(int64_t ms);
  // Back to the system clock with no shift.
  static void UseSystem();
  static bool IsFixed();
};

}  // namespace platform
