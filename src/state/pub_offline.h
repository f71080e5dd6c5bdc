// The state service's offline income (the time away from the server's clock, the offline claim) and
// the two timed advert attribute buffs. PubData inherits them, so they are called as PubData::Name.
#pragma once

#include <cstdint>

namespace state {

struct PubOffline {
  // Seconds away from the daily notice's two server times (at most 36000), handed to the free
  // chests; opens the offline panel from 60 seconds on and rebinds the three free chests. Server
  // times that are not whole numbers throw server::MalformedAnswer before anything changes.
  static void UnLineRaw();
  // Grants the offline income `bit` times: experience to the first four heroes, then gems, then
  // gold (each refused whole above its cap). Does not save.
  static void OffLineExp(std::int32_t bit);
  static void OffLineExpNG();
  // The buff on every hero: attacks (gg) or defences and health (gg1) as a share of the level
  // layer, replacing what a running buff gave; then a save.
  static void AddGGAttr();
  static void AddGGAttr1();
  // The buff's values taken off every hero; then a save.
  static void ClearGGAttr();
  static void ClearGGAttr1();
};

}  // namespace state
