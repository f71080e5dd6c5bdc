// Sizing list cells to the screen's aspect.
#include "shell/grid_adapters.h"

#include <cmath>
#include <string>

#include "engine/engine.h"
#include "engine/log.h"
#include "engine/ui/grid_layout.h"

namespace shell {

void GridCellAdapter::Start() {
  auto* grid = go().GetComponent<engine::ui::GridLayout>();
  if (!grid) return;
  // Mended: a minimised window reports no height, and the width would come out of a division by 0.
  if (engine::Screen::height <= 0) {
    engine::Log::Warning(go().name + ": the screen has no height; the grid keeps its cell size");
    return;
  }
  const float aspect = static_cast<float>(engine::Screen::width) / static_cast<float>(engine::Screen::height);
  grid->cellSize = {std::trunc(aspect * k_), h_};
}

}  // namespace shell
