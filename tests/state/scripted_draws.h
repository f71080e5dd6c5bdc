// Scripted draws for the item rules' tests: RollDraws answers from queued values and records every
// range it is asked for.
#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <deque>
#include <utility>
#include <vector>

#include "state/equip_utils.h"

namespace state {

using Ranges = std::vector<std::pair<std::int32_t, std::int32_t>>;
using FloatRanges = std::vector<std::pair<float, float>>;

// Integer and float draws of the item rules take the queued values in order (the range's lower
// end once the queue is empty); every asked range is recorded.
class ScriptedDraws {
 public:
  explicit ScriptedDraws(std::vector<std::int32_t> ints = {}, std::vector<float> floats = {})
      : ints_(ints.begin(), ints.end()), floats_(floats.begin(), floats.end()) {
    RollDraws::scriptedInt = [this](std::int32_t min, std::int32_t max) {
      intRanges.emplace_back(min, max);
      if (ints_.empty()) return Exhausted(min, max);
      const std::int32_t v = ints_.front();
      ints_.pop_front();
      if (v < min || v >= max) ADD_FAILURE() << "scripted " << v << " outside [" << min << ", " << max << ")";
      return v;
    };
    RollDraws::scriptedFloat = [this](float min, float max) {
      floatRanges.emplace_back(min, max);
      if (floats_.empty()) return min;
      const float v = floats_.front();
      floats_.pop_front();
      return v;
    };
  }
  ~ScriptedDraws() {
    RollDraws::scriptedInt = nullptr;
    RollDraws::scriptedFloat = nullptr;
  }
  std::size_t left() const { return ints_.size() + floats_.size(); }

  Ranges intRanges;
  FloatRanges floatRanges;

 private:
  // The lower end; a rule that keeps drawing (distinct codes from an all-equal script) fails the
  // test instead of hanging it.
  std::int32_t Exhausted(std::int32_t min, std::int32_t max) {
    if (++exhausted_ < 1000) return min;
    if (exhausted_ == 1000) ADD_FAILURE() << "the script ran out and the rule keeps drawing";
    return min + exhausted_ % (max - min);
  }
  std::deque<std::int32_t> ints_;
  std::deque<float> floats_;
  int exhausted_ = 0;
};

}  // namespace state
