// The gain table of the attribute points.
#include "heroes/attr_points.h"

namespace heroes {
namespace {

// Per class 1 to 6: the base gains of one point, before the rebirth bonus.
struct Row {
  // Maps a stat, a class and a rebirth count to gains by table lookup, and maps the enums to the
  // record fields and texts they stand for. GainOf picks the class column and adds the rebirth
  // bonus where a value grows; Confirmed and LayerValue return references, so callers can change
  // the records through them. `a` holds the stat's first value in GainOf's order.
  float a[6];
  // The second value, for instance bk for TG and mmiss for WX.
  float b[6];
};

constexpr Row kTG{{13, 6, 6, 9, 18, 9}, {4, 2, 2, 2.5f, 6, 2.5f}};
constexpr Row kLL{{7, 3, 4, 4, 5, 4}, {3, 1, 1, 1.5f, 5, 1.5f}};
constexpr Row kJS{{5, 5, 10, 7.5f, 5, 7.5f}, {4, 5, 5, 6, 6, 6}};
constexpr Row kWX{{4, 5, 8, 7, 6, 7}, {0.4f, 0.4f, 0.3f, 0.4f, 0.3f, 0.4f}};
// MJ has its own arrays because neither of these gains grows with rebirths.
constexpr float kMJMiss[6]{0.3f, 0.1f, 0.4f, 0.3f, 0.4f, 0.3f};
constexpr float kMJSpeed[6]{0.2f, 0.15f, 0.2f, 0.3f, 0.2f, 0.3f};

}  // namespace

std::vector<Gain> GainOf(Stat stat, int mrType, int rebirths) {
  const bool known = mrType >= 1 && mrType <= 6;
  // An unknown class reads column 0 only to keep the index in range; the lambdas below then return
  // 0.
  const int c = known ? mrType - 1 : 0;
  // Each rebirth adds half a point to the values that grow with it.
  const float half = static_cast<float>(rebirths) * 0.5f;
  const auto grows = [&](float base) { return known ? base + half : 0.0f; };
  const auto fixed = [&](float base) { return known ? base : 0.0f; };
  switch (stat) {
    // Class 1 with 3 rebirths: half is 1.5, so hp gains 13 + 1.5 = 14.5 and bk 4 + 1.5 = 5.5.
    case Stat::TG: return {{Gained::hp, grows(kTG.a[c])}, {Gained::bk, grows(kTG.b[c])}};
    case Stat::LL: return {{Gained::ak, grows(kLL.a[c])}, {Gained::bk, grows(kLL.b[c])}};
    case Stat::JS: return {{Gained::mak, grows(kJS.a[c])}, {Gained::mbk, grows(kJS.b[c])}};
    case Stat::MJ:
      // Only the archer's agility adds physical attack.
      return {{Gained::miss, fixed(kMJMiss[c])},
              {Gained::speed, fixed(kMJSpeed[c])},
              {Gained::ak, known && mrType == 2 ? 7 + half : 0.0f}};
    // Only mbk grows here: class 1 with 2 rebirths gains 4 + 1 = 5 mbk but still 0.4 mmiss.
    case Stat::WX: return {{Gained::mbk, grows(kWX.a[c])}, {Gained::mmiss, fixed(kWX.b[c])}};
  }
  return {};
}

std::vector<Gained> TakeBackValues(Stat stat) {
  switch (stat) {
    case Stat::TG: return {Gained::hp, Gained::bk};
    case Stat::LL: return {Gained::ak, Gained::bk};
    case Stat::JS: return {Gained::mak, Gained::mbk};
    // GainOf also lists ak for this stat, so the two lists must not be assumed equal.
    case Stat::MJ: return {Gained::miss, Gained::speed};
    case Stat::WX: return {Gained::mbk, Gained::mmiss};
  }
  return {};
}

int& Confirmed(state::RoleDiyAttr& points, Stat stat) {
  switch (stat) {
    case Stat::TG: return points.tgCount;
    case Stat::LL: return points.llCount;
    case Stat::JS: return points.jsCount;
    case Stat::MJ: return points.mjCount;
    case Stat::WX: return points.wxCount;
  }
  // Reached only by a value outside the enum; a reference return needs some field to refer to.
  return points.tgCount;
}

int Confirmed(const state::RoleDiyAttr& points, Stat stat) {
  // The cast only reuses the switch above: the field is read and returned by value, so the const
  // record is not changed.
  return Confirmed(const_cast<state::RoleDiyAttr&>(points), stat);
}

float& LayerValue(state::RoleAttr& layer, Gained value) {
  switch (value) {
    case Gained::hp: return layer.hp;
    case Gained::ak: return layer.ak;
    case Gained::bk: return layer.bk;
    case Gained::mak: return layer.mak;
    case Gained::mbk: return layer.mbk;
    case Gained::miss: return layer.miss;
    case Gained::mmiss: return layer.mmiss;
    case Gained::speed: return layer.speed;
  }
  // As in Confirmed, a fallback for values outside the enum.
  return layer.hp;
}

std::string StatCode(Stat stat) {
  switch (stat) {
    case Stat::TG: return "TG";
    case Stat::LL: return "LL";
    case Stat::JS: return "JS";
    case Stat::MJ: return "MJ";
    case Stat::WX: return "WX";
  }
  return "";
}

std::string StatName(Stat stat) {
  switch (stat) {
    case Stat::TG: return "体格";
    case Stat::LL: return "力量";
    case Stat::JS: return "精神";
    case Stat::MJ: return "敏捷";
    case Stat::WX: return "悟性";
  }
  return "";
}

}  // namespace heroes
