// The one-line dialogue of the main scene: shown when the first hero joins, it types its line, and
// its close button starts the first guidance sequence.
#pragma once

#include "engine/object.h"
#include "shell/typed_dialogue.h"
#include "state/pub_data.h"

namespace shell {

class DlalogSystem1 : public TypedDialogue {
 public:
  void Awake() override;
  void OnEnable() override;
  // The close button: puts the panel away and starts guidance sequence 1.
  void OnClose();
};

// "dlalog1" under the main canvas, hidden: a dim over the screen, the hero's portrait, the line
// "showText" and "CloseBtn". It becomes the state service's story panel.
engine::GameObject* BuildDlalog1(engine::GameObject& mainCanvas, state::PubData& service);

}  // namespace shell
