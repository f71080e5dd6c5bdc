// Pieces that the battle panel and the arena's panels share: the captioned button, the four hero
// cards "PlayPanel1" to "PlayPanel4", and the field with its eight slots and two side centres.
#pragma once

#include <string>
#include <vector>

#include "engine/math.h"
#include "engine/object.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"

namespace battle {

// A button of `size` with its caption in a label named `labelName` (returned through `label`).
engine::ui::Button* CaptionButton(engine::GameObject& parent, const std::string& name, engine::Vec2 pos,
                                  const std::string& caption, engine::ui::Text** label = nullptr,
                                  const char* labelName = "Text", engine::Vec2 size = {112, 50});

// The cards "PlayPanel1" to "PlayPanel4" from the top of `ppanel` down (98 units each), hidden
// until a hero takes one.
void BuildHeroCards(engine::GameObject& ppanel);
// The height the four cards take.
inline constexpr float kHeroCardsHeight = 4 * 98;

struct FieldParts {
  engine::GameObject* field = nullptr;
  std::vector<engine::Ref<engine::GameObject>> heroSlots, enemySlots;
  engine::GameObject* pcenter = nullptr;
  engine::GameObject* ecenter = nullptr;
};
// The field "name" of `size` at `pos`: the own side's slots "PlayPos1".."PlayPos4" on the left, the
// other side's "EnemyPos1".."EnemyPos4" mirrored on the right (positions 1 and 2 the front row), and
// the centres "pcenter" and "ecenter".
FieldParts BuildField(engine::GameObject& panel, const char* name, engine::Vec2 size, engine::Vec2 pos);
inline constexpr float kFieldHeight = 560;

}  // namespace battle
