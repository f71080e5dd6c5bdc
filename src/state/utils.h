// Random draws on the one global generator, the weighted choice, countdown and date texts, and the
// new player's id from the local clock.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/clock.h"

namespace state {

class Utils {
 public:
  // (key, weight) entries in the order the caller added them; the order decides ties.
  using WeightList = std::vector<std::pair<int32_t, int32_t>>;
  // The integer draw GetWeightRandom makes: a value in [min, max).
  using Draw = std::function<int32_t(int32_t, int32_t)>;

  // Uniform integer from min to max - 1; min when max equals min. With the first bound above the
  // second (the merge bench passes such bounds) it is uniform from max + 1 to min: the first bound
  // stays reachable and the second does not, as with ordered bounds.
  static int32_t GetRandom(int32_t min, int32_t max);
  // Uniform float from min to max, both ends included.
  static float GetRandom(float min, float max);

  // Weighted choice: r = GetRandom (0, sum + 2), then the first entry whose running sum reaches r,
  // with the first entry also taking r = 0, the last entry of the largest weight taking r = sum + 1,
  // and a chosen key 0 replaced by the last entry of the largest weight met before it.
  static int32_t GetWeightRandom(const WeightList& weights);
  // The same with the draw given (tests script r with it).
  static int32_t GetWeightRandom(const WeightList& weights, const Draw& draw);
  // Any insertion-ordered map of (key, weight).
  template <class Map>
  static int32_t GetWeightRandom(const Map& weights) {
    WeightList list;
    for (const auto& [key, weight] : weights) list.emplace_back(key, weight);
    return GetWeightRandom(list);
  }

  // "hh:mm:ss", each part with at least two digits ("100:00:00" for 360000 seconds).
  static std::string GetTime(float seconds);
  // "yyyy-MM-dd" from a text that begins with "yyyyMMdd"; nullopt when it has fewer than 8 characters.
  static std::optional<std::string> ConvertStr2DateStr(std::string_view text);
  // The local date and time of platform::Clock as the number yyMMddHHmmssfff.
  static int64_t InitPlayerID();
  static std::string InitDeviceID();
  // Exactly "yyyyMMdd" as a date at midnight with no time zone; nullopt when it is not such a date.
  static std::optional<platform::DateTime> ConvertStr2Date(std::string_view text);
  // Milliseconds from 1970-01-01 00:00:00 to the date's fields, with no time-zone conversion.
  static int64_t GetTimestamp(const platform::DateTime& date);
  // 1970-01-01 00:00:00 plus ms, with no time-zone conversion.
  static platform::DateTime NewDate(int64_t ms);
};

}  // namespace state
