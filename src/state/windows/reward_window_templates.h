// The templates of the reward and level-up windows: their object trees, labels and tap bindings.
//
// Names, for tests and players (each window is closed by a tap anywhere on it):
//   GetCountItem(Clone), GetItem(Clone)   BG, BG/ItemImg, BG/CountTxt
//   GetItems(Clone)                       BG/Content holds the GetItemOne(Clone) rows (BG, ItemImg, CountTxt)
//   UpLevelWin(Clone)                     BG/LevelTxt, BG/RoleImg, BG/OldLevTxt, BG/NewLevTxt, BG/OldHpTxt ...
//   UpPowerWin(Clone)                     BG/PowTxt, BG/RoleImg, BG/OldLevTxt, BG/NewLevTxt, BG/OldPowTxt ...
#pragma once

#include "engine/object.h"

namespace state {

class PubData;

engine::Template GetCountItemTemplate();
engine::Template GetItemTemplate();
engine::Template GetItemsTemplate();
engine::Template GetItemOneTemplate();
engine::Template UpLevelWinTemplate();
engine::Template UpPowerWinTemplate();

// Hands the four templates that have factories to the scene's state service.
void AttachRewardWindows(PubData& service);

}  // namespace state
