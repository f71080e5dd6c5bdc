// Finding the window layer the pop-up factories open their windows on.
#include "state/windows/open_window.h"

namespace state {

engine::GameObject* FindWindowLayer(std::string_view factory) {
  engine::GameObject* layer = engine::GameObject::Find("BGMain");
  if (!layer) engine::Log::Error(std::string(factory) + ": this scene has no window layer BGMain; nothing is shown");
  return layer;
}

}  // namespace state
