// PersonObject: the base of every fighter component of the battle field.
#pragma once

#include "engine/object.h"

namespace battle {

class PersonObject : public engine::Component {
 public:
  // The one operation every fighter declares; no battle path calls it.
  virtual void Attack() = 0;
};

}  // namespace battle
