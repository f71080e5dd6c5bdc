// The merge bench: two pieces of one equipment level become one new piece, paid in gems or gold.
#pragma once

#include <cstdint>
#include <string>

#include "economy/smithy_bench.h"
#include "state/utils.h"

namespace economy {

// What a merge makes, drawn before anything is paid or taken off the bench.
struct MergeOutcome {
  std::int32_t quality = 0;
  std::int32_t level = 0;
  std::int32_t slot = 0;
  std::int32_t set = 0;
  std::string id;  // empty: any piece of that level and slot
  std::int32_t power = 0;
  std::int32_t enhancedTier = 0;
  friend bool operator==(const MergeOutcome&, const MergeOutcome&) = default;
};

// The draws of merging `left` and `right` (both with an equipment part and one equipment level),
// in the bench's order: quality, level, slot, set, enhancement, enhanced tier. `draw` is the
// random whole number of Utils::GetRandom.
MergeOutcome DrawMerge(const state::Item& left, const state::Item& right, bool gems, const state::Utils::Draw& draw);

class Merge : public SmithyBench {
 public:
  static inline Merge* pd = nullptr;
  engine::Ref<engine::GameObject> equipPanel2;
  engine::Ref<engine::ui::Text> equipName2;
  engine::Ref<engine::ui::Text> equipLevel2;

  void Awake() override;
  void OnDestroy() override;
  void Refresh() override;
  std::int32_t TabLevel() const override;

  void OnMergeEquip(engine::GameObject* parent, const state::ItemPtr& item);
  void OnUnMergeEquip(engine::GameObject* parent, const state::ItemPtr& item);
  void EquipMerge() { DoMerge(true); }
  void EquipMerge1() { DoMerge(false); }
  void ShowMergeExplain();

 private:
  void DoMerge(bool gems);
};

}  // namespace economy
