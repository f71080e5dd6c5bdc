// The pieces the hero screen's builders share: binding a button to a handler, badges, the frame of
// a sub-panel, and the sub-panels' builders.
#pragma once

#include <string>

#include "engine/math.h"
#include "engine/object.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "heroes/hero_layout.h"

namespace heroes::parts {

template <class C>
void Bind(engine::ui::Button* button, C* component, void (C::*handler)()) {
  button->onClick.AddPersistentListener([ref = engine::Ref<C>(component), handler] {
    if (ref) (ref.get()->*handler)();
  });
}

struct Badge {
  engine::GameObject* dot = nullptr;
  engine::ui::Image* image = nullptr;
  engine::ui::Text* count = nullptr;
};

// A red dot `imageName` with its count `countName`, hidden until a count arrives.
Badge MakeBadge(engine::GameObject& parent, const std::string& imageName, const std::string& countName,
                engine::Vec2 pos);

// A full-size sub-panel of the hero screen, hidden, with its title and a CloseBtn that hides it.
engine::GameObject* SubPanel(engine::GameObject& rolesPanel, const std::string& name, const std::string& title);

// The hero's head with the browse arrows LeftBtn and RightBtn on either side.
struct HeroHeader {
  engine::ui::Image* roleImg = nullptr;
  engine::ui::Button* left = nullptr;
  engine::ui::Button* right = nullptr;
};
HeroHeader MakeHeroHeader(engine::GameObject& panel, engine::Vec2 pos);

engine::GameObject* BuildRoleAttrsPanel(engine::GameObject& rolesPanel);
engine::GameObject* BuildRoleFetterPanel(engine::GameObject& rolesPanel);
// The skill order window; its learnBtn is bound by the caller to the learning panel, which lies
// above it.
engine::GameObject* BuildRoleSkillsPanel(engine::GameObject& rolesPanel);
engine::GameObject* BuildSkillManagerPanel(engine::GameObject& rolesPanel);

}  // namespace heroes::parts
