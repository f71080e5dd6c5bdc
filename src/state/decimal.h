// Decimal: the exact decimal numbers behind the attribute sums (a float rounded to 7 significant
// digits, and exact sums and differences of such numbers).
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace state {

// A fixed-point number with 28 decimal places and the range of the 128-bit decimal type,
// |value| <= 79228162514264337593543950335: value = units x 10^-28, the units a 256-bit magnitude
// with a sign. Every number in that range with at most 28 decimal places is held exactly, so sums
// and differences are exact. A result beyond the range saturates at its end and is logged: attribute
// totals that grow without bound (percentage items above 100 %) must not end the game.
class Decimal {
 public:
  Decimal() = default;

  // The float rounded to 7 significant digits, ties to even, and to at most 28 decimal places (so
  // magnitudes below 5e-29 become 0). NaN counts as 0; infinities and magnitudes beyond the range
  // saturate. Both are logged.
  static Decimal FromFloat(float value);
  // The largest magnitude, with the sign asked for.
  static Decimal Max(bool negative = false);

  // The nearest float, ties to even.
  float ToFloat() const;
  // Plain decimal text without exponent or trailing zeros: "-12.5", "12345680", "0".
  std::string ToString() const;

  bool isNegative() const { return negative_; }
  bool isZero() const;

  Decimal operator-() const;
  friend Decimal operator+(const Decimal& a, const Decimal& b);
  friend Decimal operator-(const Decimal& a, const Decimal& b) { return a + -b; }
  friend bool operator==(const Decimal& a, const Decimal& b) = default;

  // Little-endian 64-bit limbs.
  using Units = std::array<std::uint64_t, 4>;

 private:
  // Zero is never negative, so that == compares values.
  bool negative_ = false;
  Units units_{};
};

}  // namespace state
