// The grid adapters: each sizes the cells of the grid on its object to the screen's aspect once,
// when it starts (lists of black-market goods, items, skills, week days, skill slots, victory items).
#pragma once

#include "engine/object.h"

namespace shell {

// Cell width = the whole part of screen width / screen height x k, cell height h. A screen without
// height (a minimised window) leaves the cells as they are.
class GridCellAdapter : public engine::Component {
 public:
  GridCellAdapter(float k, float h) : k_(k), h_(h) {}
  void Start() override;

 private:
  float k_;
  float h_;
};

class ResetGridBlackSize : public GridCellAdapter {
 public:
  ResetGridBlackSize() : GridCellAdapter(458, 288) {}
};
class ResetGridItemSize : public GridCellAdapter {
 public:
  ResetGridItemSize() : GridCellAdapter(284.4444f, 160) {}
};
class ResetGridSkillSize : public GridCellAdapter {
 public:
  ResetGridSkillSize() : GridCellAdapter(1776, 150) {}
};
class ResetGridWeekSize : public GridCellAdapter {
 public:
  ResetGridWeekSize() : GridCellAdapter(518, 300) {}
};
class ResetSkillSlotSize : public GridCellAdapter {
 public:
  ResetSkillSlotSize() : GridCellAdapter(260, 118) {}
};
class ResetVictItemSize : public GridCellAdapter {
 public:
  ResetVictItemSize() : GridCellAdapter(1902.2222f, 100) {}
};

}  // namespace shell
