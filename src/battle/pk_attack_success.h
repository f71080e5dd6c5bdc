// PKAttackSuccess: the arena result panel. Showing it draws the tallies of the match's fighters
// with the best damage dealer marked, applies the match to the season's three counters (matches,
// wins, glory stars), saves and uploads the counters. Its continue button is the match's
// (PKAttack::AttackSuccessClick).
#pragma once

#include <string>

#include "engine/object.h"
#include "engine/ui/graphic.h"
#include "state/records_combat.h"
#include "state/records_ordered_map.h"

namespace battle {

using Tallies = state::OrderedMap<std::string, state::SuccessEntity>;

class PKAttackSuccess : public engine::Component {
 public:
  // The row template (a RestPanel), the rows' parent and the victory picture.
  engine::Template restPanel;
  engine::Ref<engine::GameObject> content;
  engine::Ref<engine::ui::Image> succImg;

  void OnEnable() override;

  // The sort buttons: by damage dealt, by damage taken, largest first (ties keep their order).
  void SortAttack();
  void SortHit();
  void ClearRest();
  void InitAttackRest(const Tallies& tallies);

 private:
  void Sort(float state::SuccessEntity::*by);
};

// The key of the first entry whose damage dealt is above every earlier one and above 0; "" when
// every fighter dealt nothing.
std::string MvpKey(const Tallies& tallies);

}  // namespace battle
