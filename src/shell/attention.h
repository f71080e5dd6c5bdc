// The looping attention animations: ImageScal (pulse), TxtScal (pulse that starts when told),
// ImageMove (bob up and down).
#pragma once

#include "engine/object.h"

namespace shell {

// Every frame of a phase starts the phase's tween and, half a second later, the switch to the
// other phase, so the phase flips every 0.5 s and the object pulses between scale 1 and 1.1.
class ImageScal : public engine::Component {
 public:
  int index = 1;
  void Update() override;
};

// As ImageScal in phases 1 and 2; still in phase 0 (and any other), where it starts unless its
// scene object sets it going.
class TxtScal : public engine::Component {
 public:
  int index = 0;
  void Update() override;
};

// Phase 1 moves the object 0.005 units up over 0.3 s, any other phase 0.005 units down; the phase
// flips every 0.5 s as above.
class ImageMove : public engine::Component {
 public:
  int index = 1;
  void Update() override;
};

}  // namespace shell
