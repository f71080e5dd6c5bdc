// xorshift128 generator; the range mappings multiply instead of taking a modulus.
#include "engine/random.h"

#include <array>
#include <cstdio>
#include <random>

namespace engine {
namespace {

struct XorShift128 {
  uint32_t x = 123456789, y = 362436069, z = 521288629, w = 88675123;

  void Seed(uint32_t seed) {
    // Spread the seed over the four words the same way every time (a small LCG chain).
    x = seed;
    y = x * 1812433253u + 1u;
    z = y * 1812433253u + 1u;
    w = z * 1812433253u + 1u;
    if ((x | y | z | w) == 0) w = 1;
  }

  uint32_t Next() {
    uint32_t t = x ^ (x << 11);
    x = y;
    y = z;
    z = w;
    w = w ^ (w >> 19) ^ t ^ (t >> 8);
    return w;
  }
};

XorShift128& Global() {
  static XorShift128 g = [] {
    XorShift128 r;
    r.Seed(static_cast<uint32_t>(std::random_device{}()));
    return r;
  }();
  return g;
}

std::mt19937_64& GuidSource() {
  static std::mt19937_64 g{std::random_device{}()};
  return g;
}

}  // namespace

void Random::InitState(uint32_t seed) { Global().Seed(seed); }

uint32_t Random::NextUInt() { return Global().Next(); }

int32_t Random::Range(int32_t min, int32_t max) {
  if (max <= min) return min;
  uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(max) - static_cast<int64_t>(min));
  uint64_t pick = (static_cast<uint64_t>(Global().Next()) * span) >> 32;
  return static_cast<int32_t>(static_cast<int64_t>(min) + static_cast<int64_t>(pick));
}

float Random::value() {
  // 24 bits over 2^24 - 1 steps so that both 0 and 1 come out.
  return static_cast<float>(Global().Next() >> 8) / 16777215.0f;
}

float Random::Range(float min, float max) {
  float v = value();
  float r = min + (max - min) * v;
  // Rounding may step one ulp past an end; clamp so the range stays closed.
  float lo = min < max ? min : max;
  float hi = min < max ? max : min;
  return r < lo ? lo : (r > hi ? hi : r);
}

void Guid::Seed(uint64_t seed) { GuidSource().seed(seed); }

std::string Guid::NewGuid() {
  uint64_t a = GuidSource()();
  uint64_t b = GuidSource()();
  char buf[40];
  std::snprintf(buf, sizeof buf, "%08x-%04x-%04x-%04x-%012llx", static_cast<unsigned>(a >> 32),
                static_cast<unsigned>((a >> 16) & 0xffff), static_cast<unsigned>(a & 0xffff),
                static_cast<unsigned>(b >> 48), static_cast<unsigned long long>(b & 0xffffffffffffull));
  return buf;
}

}  // namespace engine
