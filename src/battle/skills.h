// Skills: the marker component of a skill effect object on the battle field.
#pragma once

#include "engine/object.h"

namespace battle {

class Skills : public engine::Component {};

}  // namespace battle
