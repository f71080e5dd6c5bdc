// The one global random generator every game draw comes from, with our own range mapping so
// that a seed gives the same numbers on every standard library. GUIDs come from a separate source.
#pragma once

#include <cstdint>
#include <string>

namespace engine {

class Random {
 public:
  static void InitState(uint32_t seed);
  // Uniform integer in [min, max); min when max <= min.
  static int32_t Range(int32_t min, int32_t max);
  // Uniform float in [min, max], both ends reachable.
  static float Range(float min, float max);
  // Uniform float in [0, 1], both ends reachable.
  static float value();
  static uint32_t NextUInt();
};

// Random GUIDs in the usual 8-4-4-4-12 hex form, drawn from their own generator so that making one
// never shifts the game's random sequence.
class Guid {
 public:
  static std::string NewGuid();
  static void Seed(uint64_t seed);
};

}  // namespace engine
