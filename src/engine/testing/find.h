// Finding what is on screen, without a test framework: objects by path, the point a tap on an
// object hits, and the texts a player can read. The test helpers and the program's scripted input
// share these, so a script and a test find the same object for the same name.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/math.h"
#include "engine/object.h"

namespace engine::testing {

// Paths: "MainCanvas/RolePanel/EquipBtn" starts at a root (or, failing that, at any object with the
// first name) and walks down through children, inactive ones included; a bare name finds an object
// anywhere, the first active one in scene order (depth first, roots in order) before any inactive one.
GameObject* FindPath(std::string_view path);

// The centre of the object's rect, where a tap on it lands.
Vec2 Centre(const GameObject* object);

// Active in the hierarchy, not being destroyed, and with its centre inside the viewport of any
// scroll view it sits in: a player can see where to tap it.
bool OnScreen(const GameObject* object);

struct ScreenText {
  std::string path;  // object names from the root (the canvas), joined by "/"
  std::string text;  // as set, markup included
};

// Every label a player can see now, bottom first: active and enabled, not empty, not fully
// transparent, and not scrolled out of its viewport or off the canvas.
std::vector<ScreenText> VisibleTexts();

}  // namespace engine::testing
