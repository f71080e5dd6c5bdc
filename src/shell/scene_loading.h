// Loading the next scene by build index while a slider and a label show the progress.
#pragma once

#include <string>

#include "engine/object.h"
#include "engine/routine.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"

namespace shell {

// Progress 0..1 as a whole percentage, rounded to the nearest (halves away from zero), with "%".
std::string ProgressText(float progress);

// Asks the engine for the scene after the active one, then shows the progress on each frame until
// the load is done; the scene swap ends the routine with its scene.
engine::Routine LoadNextScene(engine::Ref<engine::ui::Slider> bar, engine::Ref<engine::ui::Text> label);

}  // namespace shell
