// The slot context code table and the registration of the list screens' tile actions.
#include "heroes/slot_codes.h"

#include <map>
#include <string>

#include "engine/engine.h"
#include "engine/log.h"

namespace heroes {
namespace {

// Classifies slot codes, picks the tooltip button for a code, and keeps the callbacks that list
// screens register per code. Actions and sale totals sit in two maps of one static registry. Set
// and SetSaleTotal fill them, Run and RefreshSaleTotal look them up and return false for a missing
// or empty callback, and an engine reset empties both.
struct Registry {
  std::map<int, SlotActions::Action> actions;
  std::map<int, SlotActions::SaleTotal> saleTotals;
};

Registry& Get() {
  static Registry registry;
  // The static initialiser adds the reset hook once, on the first call; the hook empties the maps
  // but leaves the registry object in place.
  static const bool resetHooked = [] {
    engine::Engine::AddResetHook([] {
      registry.actions.clear();
      registry.saleTotals.clear();
    });
    return true;
  }();
  (void)resetHooked;
  return registry;
}

// Even codes 4 to 14: 6 passes, 7 fails as odd, 16 fails as out of range.
bool IsSmithyBagView(int code) { return code >= 4 && code <= 14 && code % 2 == 0; }

}  // namespace

bool SlotCode::IsBagLike(int code) { return code == kHeroBag || code == kBagScreen || IsSmithyBagView(code); }

bool SlotCode::HasPutIn(int code) { return code == kBagScreen || IsSmithyBagView(code); }

bool SlotCode::HasTakeOut(int code) { return code == kWarehouse || (code >= 5 && code <= 15 && code % 2 == 1); }

// The else-if chain sets at most one flag: 6 gives putIn, 7 gives takeOut, 16 and -1 leave all
// four false.
TooltipButtons ButtonsFor(int code) {
  TooltipButtons b;
  if (code == SlotCode::kHeroBag) b.equip = true;
  else if (code == SlotCode::kHeroWorn) b.unequip = true;
  else if (SlotCode::HasPutIn(code)) b.putIn = true;
  else if (SlotCode::HasTakeOut(code)) b.takeOut = true;
  return b;
}

bool SlotActions::Set(int code, Action action) {
  if (code < SlotCode::kWarehouse || code > SlotCode::kLastBench) {
    engine::Log::Error("SlotActions: code " + std::to_string(code) + " has no installable action");
    return false;
  }
  Get().actions[code] = std::move(action);
  return true;
}

void SlotActions::Clear(int code) { Get().actions.erase(code); }

bool SlotActions::Has(int code) {
  auto& actions = Get().actions;
  auto it = actions.find(code);
  // A stored but empty std::function does not count as an action.
  return it != actions.end() && it->second;
}

bool SlotActions::Run(int code, engine::GameObject* host, const state::ItemPtr& item) {
  auto& actions = Get().actions;
  auto it = actions.find(code);
  if (it == actions.end() || !it->second) return false;
  // A copy: the action may close the screen that installed it.
  const Action action = it->second;
  action(host, item);
  return true;
}

bool SlotActions::SetSaleTotal(int code, SaleTotal refresh) {
  if (code == SlotCode::kHeroBag || !SlotCode::IsBagLike(code)) {
    engine::Log::Error("SlotActions: code " + std::to_string(code) + " has no installable sale total");
    return false;
  }
  Get().saleTotals[code] = std::move(refresh);
  return true;
}

void SlotActions::ClearSaleTotal(int code) { Get().saleTotals.erase(code); }

bool SlotActions::RefreshSaleTotal(int code) {
  auto& totals = Get().saleTotals;
  auto it = totals.find(code);
  if (it == totals.end() || !it->second) return false;
  // Copied, as in Run, so the callback may clear its own entry while it runs.
  const SaleTotal refresh = it->second;
  refresh();
  return true;
}

}  // namespace heroes
