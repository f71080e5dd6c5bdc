// The state service's rules for team bonds; PubData inherits them, so they are called as PubData::Name.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "state/records_ordered_map.h"
#include "state/records_player.h"

namespace state {

struct PubFetter {
  // The service's bond table fetterDic: the three bonds, in table order.
  static void InitFetterDic();
  // The service's working list fetterKeys: every bond's hero list, in table order.
  static void InitFetterKeys();
  // Clears every hero's bond values, then, with four heroes or more, gives the battle team the
  // values of the bond whose heroes it is exactly, and redraws the hero screen.
  static void CheckFetter();
  static void ClearRoleFetter();
  // The bond hero list holding every hero number of ons ("A,B,C,D"); narrows fetterKeys.
  static std::optional<std::string> IsContansNo(const std::string& ons);
  // Writes one bond's values into the first four heroes.
  static void ModifRoleFetterAttr(const OrderedMap<std::string, float>& dic, const std::string& fno);
  // The bond's display name, "" for an unknown number.
  static std::string GetFetterTxtByNo(const std::string& no);
  // The bonds naming the hero number, in table order.
  static std::vector<Fetter> GetFettersByPlayerNo(const std::string& no);
  // One line of a bond's bonus text, "" for an unknown code.
  static std::string GetFetterAttrs(const std::string& att, float val);

  // The hero screen's redraw with its first hero selected (MeRoles::SelPoint1), which the hero
  // screen installs here; until then a bond check redraws nothing.
  static inline std::function<void()> selPoint1Hook;
};

}  // namespace state
