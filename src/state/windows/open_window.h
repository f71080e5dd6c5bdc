// Opening a window template on a layer: the window layer "BGMain" every pop-up factory uses, or the
// band of the scrolling line.
#pragma once

#include <string>
#include <string_view>

#include "engine/log.h"
#include "engine/object.h"

namespace state {

// The scene's window layer "BGMain"; nullptr, with the error logged under the factory's name, when
// this scene has none.
engine::GameObject* FindWindowLayer(std::string_view factory);

// Instantiates the window on the layer at the layer's position and scale 1, and hands back its
// component of type W (nullptr, with the copy removed, when the template lacks it).
template <class W>
W* OpenWindow(engine::GameObject* parent, const engine::Template& tmpl, std::string_view factory) {
  engine::GameObject* window = engine::GameObject::Instantiate(tmpl, parent);
  window->localPosition = {};
  window->localScale = {1, 1, 1};
  auto* component = window->GetComponent<W>();
  if (!component) {
    engine::Log::Error(std::string(factory) + ": the template '" + tmpl.name + "' has no window component");
    engine::GameObject::Destroy(window);
  }
  return component;
}

}  // namespace state
