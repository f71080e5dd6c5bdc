// The decimal numbers of the attribute sums: rounding a float to 7 digits, exact sums, and the way
// back to the nearest float, all in integer arithmetic.
#include "state/decimal.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>

#include "engine/log.h"

namespace state {
namespace {

__extension__ using u128 = unsigned __int128;
using Units = Decimal::Units;

constexpr int kPlaces = 28;
constexpr std::uint64_t kPow10_19 = 10000000000000000000ULL;
// 5^14; dividing by it twice divides by 5^28, which is too wide for one 64-bit divisor.
constexpr std::uint64_t kPow5_14 = 6103515625ULL;

bool IsZero(const Units& x) { return (x[0] | x[1] | x[2] | x[3]) == 0; }

int BitLength(const Units& x) {
  for (int i = 3; i >= 0; --i)
    if (x[i] != 0) return 64 * i + std::bit_width(x[i]);
  return 0;
}

int Compare(const Units& a, const Units& b) {
  for (int i = 3; i >= 0; --i)
    if (a[i] != b[i]) return a[i] < b[i] ? -1 : 1;
  return 0;
}

Units AddUnits(const Units& a, const Units& b) {
  Units out{};
  u128 carry = 0;
  for (int i = 0; i < 4; ++i) {
    const u128 s = u128{a[i]} + b[i] + carry;
    out[i] = static_cast<std::uint64_t>(s);
    carry = s >> 64;
  }
  return out;
}

// a - b for a >= b.
Units SubUnits(const Units& a, const Units& b) {
  Units out{};
  std::uint64_t borrow = 0;
  for (int i = 0; i < 4; ++i) {
    const u128 d = u128{a[i]} - b[i] - borrow;
    out[i] = static_cast<std::uint64_t>(d);
    borrow = (d >> 64) != 0 ? 1 : 0;
  }
  return out;
}

// Callers keep the product below 2^256.
void MulSmall(Units& x, std::uint64_t m) {
  u128 carry = 0;
  for (auto& limb : x) {
    const u128 p = u128{limb} * m + carry;
    limb = static_cast<std::uint64_t>(p);
    carry = p >> 64;
  }
}

void MulPow10(Units& x, int n) {
  for (; n >= 19; n -= 19) MulSmall(x, kPow10_19);
  std::uint64_t rest = 1;
  for (; n > 0; --n) rest *= 10;
  MulSmall(x, rest);
}

// x /= d, returning the remainder.
std::uint64_t DivSmall(Units& x, std::uint64_t d) {
  u128 rem = 0;
  for (int i = 3; i >= 0; --i) {
    const u128 cur = (rem << 64) | x[i];
    x[i] = static_cast<std::uint64_t>(cur / d);
    rem = cur % d;
  }
  return static_cast<std::uint64_t>(rem);
}

// Callers keep the result below 2^256.
Units ShiftLeft(const Units& x, int bits) {
  if (bits == 0) return x;
  Units out{};
  const int limbs = bits / 64;
  const int rest = bits % 64;
  for (int i = 3; i >= limbs; --i) {
    std::uint64_t v = x[i - limbs] << rest;
    if (rest != 0 && i - limbs - 1 >= 0) v |= x[i - limbs - 1] >> (64 - rest);
    out[i] = v;
  }
  return out;
}

Units FromU128(u128 v) { return {static_cast<std::uint64_t>(v), static_cast<std::uint64_t>(v >> 64), 0, 0}; }

u128 ToU128(const Units& x) { return (u128{x[1]} << 64) | x[0]; }

int BitLength(u128 v) {
  const auto high = static_cast<std::uint64_t>(v >> 64);
  return high != 0 ? 64 + std::bit_width(high) : std::bit_width(static_cast<std::uint64_t>(v));
}

u128 Pow10(int n) {
  u128 p = 1;
  for (int i = 0; i < n; ++i) p *= 10;
  return p;
}

// (2^96 - 1) x 10^28: the largest magnitude of the 128-bit decimal type, in units.
const Units& MaxUnits() {
  static const Units max = [] {
    Units m = FromU128((u128{1} << 96) - 1);
    MulPow10(m, kPlaces);
    return m;
  }();
  return max;
}

std::string FloatText(float v) {
  char buf[32];
  const auto r = std::to_chars(buf, buf + sizeof buf, v);
  return std::string(buf, r.ptr);
}

}  // namespace

Decimal Decimal::Max(bool negative) {
  Decimal d;
  d.units_ = MaxUnits();
  d.negative_ = negative;
  return d;
}

bool Decimal::isZero() const { return IsZero(units_); }

Decimal Decimal::operator-() const {
  Decimal d = *this;
  if (!d.isZero()) d.negative_ = !d.negative_;
  return d;
}

Decimal Decimal::FromFloat(float value) {
  if (std::isnan(value)) {
    engine::Log::Warning("decimal: NaN counts as 0");
    return {};
  }
  const bool negative = std::signbit(value);
  const float a = std::fabs(value);
  // 2^96 is beyond the range however it rounds; just below it the rounding decides (checked last).
  if (a >= 0x1p96f) {
    engine::Log::Warning("decimal: " + FloatText(value) + " is beyond the decimal range; saturated");
    return Max(negative);
  }
  // Below 2^-97 the value rounds to 0 at 28 places, and the arithmetic below would not fit.
  if (a < 0x1p-97f) return {};

  // a = m x 2^e exactly, m below 2^24.
  int ex = 0;
  const float fraction = std::frexp(a, &ex);
  const auto m = static_cast<std::uint32_t>(std::ldexp(fraction, 24));
  const int e = ex - 24;

  // q x 10^k with q of 7 digits (fewer only when k is held at -28, the last decimal place).
  int k = std::max(static_cast<int>(std::floor(std::log10(static_cast<double>(a)))) - 6, -kPlaces);
  u128 q = 0;
  u128 r = 0;
  u128 den = 0;
  for (;;) {
    u128 num = m;
    den = 1;
    if (e >= 0) num <<= e; else den <<= -e;
    if (k >= 0) den *= Pow10(k); else num *= Pow10(-k);
    q = num / den;
    r = num % den;
    if (q >= 10000000) {
      ++k;
    } else if (q < 1000000 && k > -kPlaces) {
      --k;
    } else {
      break;
    }
  }
  // Half to even.
  if (2 * r > den || (2 * r == den && (q & 1) != 0)) ++q;
  if (q == 0) return {};

  Decimal d;
  d.units_ = FromU128(q);
  MulPow10(d.units_, k + kPlaces);
  if (Compare(d.units_, MaxUnits()) > 0) {
    engine::Log::Warning("decimal: " + FloatText(value) + " is beyond the decimal range; saturated");
    return Max(negative);
  }
  d.negative_ = negative;
  return d;
}

Decimal operator+(const Decimal& a, const Decimal& b) {
  Decimal out;
  if (a.negative_ == b.negative_) {
    out.units_ = AddUnits(a.units_, b.units_);
    out.negative_ = a.negative_;
    if (Compare(out.units_, MaxUnits()) > 0) {
      engine::Log::Warning("decimal: the sum of " + a.ToString() + " and " + b.ToString() +
                           " is beyond the decimal range; saturated");
      return Decimal::Max(a.negative_);
    }
  } else if (Compare(a.units_, b.units_) >= 0) {
    out.units_ = SubUnits(a.units_, b.units_);
    out.negative_ = a.negative_;
  } else {
    out.units_ = SubUnits(b.units_, a.units_);
    out.negative_ = b.negative_;
  }
  if (out.isZero()) out.negative_ = false;
  return out;
}

float Decimal::ToFloat() const {
  if (isZero()) return negative_ ? -0.0f : 0.0f;
  // value = units / 10^28 = units / 5^28 x 2^-28. Widen the units so the quotient keeps at least
  // 34 bits: 24 for the float, one to round on, and the rest plus the remainder for ties.
  const int p = std::max(0, 100 - BitLength(units_));
  Units x = ShiftLeft(units_, p);
  const std::uint64_t r1 = DivSmall(x, kPow5_14);
  const std::uint64_t r2 = DivSmall(x, kPow5_14);
  const bool sticky = r1 != 0 || r2 != 0;
  const u128 q = ToU128(x);  // below 2^125: the units are below 2^190

  const int shift = BitLength(q) - 24;
  auto significand = static_cast<std::uint64_t>(q >> shift);
  const u128 low = q & ((u128{1} << shift) - 1);
  const u128 half = u128{1} << (shift - 1);
  if (low > half || (low == half && (sticky || (significand & 1) != 0))) ++significand;
  const float magnitude = std::ldexp(static_cast<float>(significand), shift - p - kPlaces);
  return negative_ ? -magnitude : magnitude;
}

std::string Decimal::ToString() const {
  Units x = units_;
  std::string digits;
  while (!IsZero(x)) digits.push_back(static_cast<char>('0' + DivSmall(x, 10)));
  if (digits.size() <= static_cast<std::size_t>(kPlaces)) digits.resize(kPlaces + 1, '0');
  std::reverse(digits.begin(), digits.end());
  std::string whole = digits.substr(0, digits.size() - kPlaces);
  std::string places = digits.substr(digits.size() - kPlaces);
  while (!places.empty() && places.back() == '0') places.pop_back();
  std::string text = negative_ ? "-" : "";
  text += whole;
  if (!places.empty()) text += "." + places;
  return text;
}

}  // namespace state
