// The hero level-up window (stat comparison, the first hero's level milestones) and the rebirth
// window; both close themselves after a few seconds while auto battle is on.
#pragma once

#include <functional>
#include <string>

#include "engine/object.h"
#include "engine/ui/graphic.h"
#include "engine/ui/text.h"

namespace state {

class UpLevelWin : public engine::Component {
 public:
  engine::Ref<engine::ui::Text> levelTxt;
  engine::Ref<engine::ui::Text> oldLevTxt;
  engine::Ref<engine::ui::Text> newLevtxt;
  engine::Ref<engine::ui::Text> oldHpTxt;
  engine::Ref<engine::ui::Text> newHpTxt;
  engine::Ref<engine::ui::Text> oldAkTxt;
  engine::Ref<engine::ui::Text> newAkTxt;
  engine::Ref<engine::ui::Text> oldMakTxt;
  engine::Ref<engine::ui::Text> newMakTxt;
  engine::Ref<engine::ui::Text> oldBkTxt;
  engine::Ref<engine::ui::Text> newBkTxt;
  engine::Ref<engine::ui::Text> oldMbkTxt;
  engine::Ref<engine::ui::Text> newMbkTxt;
  engine::Ref<engine::ui::Image> roleImg;
  std::string level;
  std::string roleImgPath;  // the hero number
  std::string oldLev;
  std::string oldHp;
  std::string newHp;
  std::string oldAk;
  std::string newAk;
  std::string oldMak;
  std::string newMak;
  std::string oldBk;
  std::string newBk;
  std::string oldMbk;
  std::string newMbk;
  // Whole-second countdown; -1 until the window starts.
  float atotalTime = -1;
  float aintervalTime = 1;

  void Start() override;
  void Update() override;
  // Closes the window, then runs the level milestones of its level and hero.
  void OnClick();

  // The milestones of the first hero's levels (and the level-2 count of heroes 1 and 4); nothing
  // once any hero has been reborn. `level` is the window's level text.
  static void CheckMilestones(const std::string& level, const std::string& heroNo);

  // The guidance lives in a library above this one: it plugs its third help sequence in here when
  // it wakes (GuideManagers.AddHelp3) and takes it out when it goes.
  static inline std::function<void()> addHelp3;

 private:
  bool closed_ = false;
};

class UpPowerWin : public engine::Component {
 public:
  engine::Ref<engine::ui::Text> powTxt;
  engine::Ref<engine::ui::Text> oldLevTxt;
  engine::Ref<engine::ui::Text> newLevtxt;
  engine::Ref<engine::ui::Text> oldPowTxt;
  engine::Ref<engine::ui::Text> newPowTxt;
  engine::Ref<engine::ui::Text> oldUcdTxt;
  engine::Ref<engine::ui::Text> newUcdTxt;
  engine::Ref<engine::ui::Image> roleImg;
  std::string pow;
  std::string roleImgPath;
  std::string oldLev;
  std::string newLev;
  std::string oldPow;
  std::string newPow;
  std::string oldUcd;
  std::string newUcd;
  float atotalTime = -1;
  float aintervalTime = 1;

  void Start() override;
  void Update() override;
  void OnClick();
};

}  // namespace state
