// Random draws, the weighted choice, countdown and date texts, player and device ids.
#include "state/utils.h"

#include <cmath>
#include <cstdio>
#include <limits>

#include "engine/random.h"
#include "platform/device_id.h"

namespace state {
namespace {

// Float to a whole number for the countdown text without undefined behaviour on huge or NaN input.
long long WholePart(float v) {
  constexpr float kLimit = 9.0e18f;
  if (std::isnan(v)) return 0;
  if (v >= kLimit) return static_cast<long long>(kLimit);
  if (v <= -kLimit) return -static_cast<long long>(kLimit);
  return static_cast<long long>(v);
}

bool AllDigits(std::string_view s) {
  for (char c : s)
    if (c < '0' || c > '9') return false;
  return true;
}

int ParseDigits(std::string_view s) {
  int v = 0;
  for (char c : s) v = v * 10 + (c - '0');
  return v;
}

}  // namespace

int32_t Utils::GetRandom(int32_t min, int32_t max) {
  if (min > max) return engine::Random::Range(max, min) + 1;
  return engine::Random::Range(min, max);
}

float Utils::GetRandom(float min, float max) { return engine::Random::Range(min, max); }

int32_t Utils::GetWeightRandom(const WeightList& weights) {
  return GetWeightRandom(weights, [](int32_t min, int32_t max) { return GetRandom(min, max); });
}

int32_t Utils::GetWeightRandom(const WeightList& weights, const Draw& draw) {
  int32_t max = 0;
  int64_t sum = 0;
  for (std::size_t i = 0; i < weights.size(); ++i) {
    int32_t w = weights[i].second;
    if (i == 0 || w > max) max = w;
    sum += w;
  }
  // The range is 0 to sum + 1, both included (sum + 2 values), which is what gives the first entry
  // its extra value and the last entry of the largest weight the top one. Summed in 64 bits so that
  // huge weights cannot overflow; the bound is then held to what the draw can take.
  int64_t upper = sum + 2;
  if (upper > std::numeric_limits<int32_t>::max()) upper = std::numeric_limits<int32_t>::max();
  const int64_t r = draw(0, static_cast<int32_t>(upper));

  int32_t result = 0;
  int64_t running = 0;
  for (const auto& [key, weight] : weights) {
    running += weight;
    if (r <= running) return key != 0 ? key : result;
    if (weight == max) result = key;
  }
  return result;
}

std::string Utils::GetTime(float seconds) {
  // Each step in float, as the timers hold their seconds as floats.
  const float h = std::floor(seconds / 3600.0f);
  const float m = std::floor(seconds / 60.0f - h * 60.0f);
  const float s = std::floor(seconds - m * 60.0f - h * 3600.0f);
  char buf[80];
  std::snprintf(buf, sizeof buf, "%02lld:%02lld:%02lld", WholePart(h), WholePart(m), WholePart(s));
  return buf;
}

std::optional<std::string> Utils::ConvertStr2DateStr(std::string_view text) {
  // The season dates come from the server; a short one is reported instead of read past its end.
  if (text.size() < 8) return std::nullopt;
  std::string out;
  out.reserve(10);
  out.append(text.substr(0, 4)).append("-").append(text.substr(4, 2)).append("-").append(text.substr(6, 2));
  return out;
}

int64_t Utils::InitPlayerID() {
  const platform::DateTime t = platform::Clock::Now();
  int64_t id = t.year % 100;
  id = id * 100 + t.month;
  id = id * 100 + t.day;
  id = id * 100 + t.hour;
  id = id * 100 + t.minute;
  id = id * 100 + t.second;
  id = id * 1000 + t.millisecond;
  return id;
}

std::string Utils::InitDeviceID() { return platform::DeviceId(); }

std::optional<platform::DateTime> Utils::ConvertStr2Date(std::string_view text) {
  if (text.size() != 8 || !AllDigits(text)) return std::nullopt;
  platform::DateTime d;
  d.year = ParseDigits(text.substr(0, 4));
  d.month = ParseDigits(text.substr(4, 2));
  d.day = ParseDigits(text.substr(6, 2));
  if (d.month < 1 || d.month > 12 || d.day < 1) return std::nullopt;
  // A day past the month's end would carry into the next month; refuse it instead.
  const platform::DateTime check = platform::CivilFromEpochMs(platform::EpochMsFromCivil(d));
  if (check.month != d.month || check.day != d.day) return std::nullopt;
  d.epochMs = check.epochMs;
  return d;
}

int64_t Utils::GetTimestamp(const platform::DateTime& date) { return platform::EpochMsFromCivil(date); }

platform::DateTime Utils::NewDate(int64_t ms) { return platform::CivilFromEpochMs(ms); }

}  // namespace state
