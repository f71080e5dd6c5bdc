// RotaryTablePanel: the lottery wheel. One pending draw after every 20 counted battles, up to the
// day's number of draws; a light runs round the eight prize cells, speeds up, holds, slows down and
// stops on the drawn cell, whose prize is then granted. RotaryCell: a cell's light effects.
// LuckDraw: the help button.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "engine/object.h"
#include "engine/routine.h"
#include "engine/ui/graphic.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"

namespace economy {

class RotaryCell : public engine::Component {
 public:
  enum class EffType { turn = 0, select = 1, all = 2 };
  std::vector<engine::Ref<engine::GameObject>> turnEff;
  std::vector<engine::Ref<engine::GameObject>> seletEff;

  void ShowEff(EffType type, bool show);
  void HideAllEff();
  engine::Routine HideEffAni();
};

class RotaryTablePanel : public engine::Component {
 public:
  static const std::array<std::string, 24> allLuckItems;
  std::array<std::string, 8> luckItems{"Glod_0", "Glod_0", "Glod_0", "Glod_0", "Glod_0", "Glod_0", "Glod_0", "Glod_0"};

  engine::Ref<engine::ui::Button> drawBtn;
  engine::Ref<engine::ui::Toggle> jumpTgl;
  engine::Ref<engine::ui::Text> drawTxt, acTxt;
  engine::Ref<engine::GameObject> rewardImgTran, rewardPanel;
  engine::Ref<engine::ui::Image> arrow;
  engine::Ref<engine::GameObject> eff_TurnFrame, eff_SelectFrame;
  std::vector<engine::Ref<RotaryCell>> rewardCellArr;

  float setrewardTime = 1;
  float rewardTime = 1;
  float rewardTiming = 0;
  int haloIndex = -1;
  int rewardIndex = 0;
  bool isThreeDraw = false;
  std::function<void(bool)> PlayingAction, PlayingThreeAction;

  bool isOnClickPlaying() const { return isOnClickPlaying_; }
  void setIsOnClickPlaying(bool v);
  bool drawEnd() const { return drawEnd_; }
  void setDrawEnd(bool v);
  bool drawWinning = false;

  void Awake() override;
  void OnEnable() override;
  void Start() override;
  // The light step.
  void Update() override;
  // A spin that the panel's hiding interrupts ends on its prize at once (and grants it).
  void OnDisable() override;

  void InitLuckItems();
  void InitRawTxt();
  void Init();
  void OnClickDrawFun();
  void OnClickDrawFun(int index);
  void OnClickDrawFunThree(std::vector<int> indexes);
  void RePrepare();
  void RestoreDefault(int index);
  void SetHaloPos(int index);
  engine::Routine StartDrawAni();
  void SetPlayingAction(std::function<void(bool)> playing, std::function<void(bool)> playingThree);

  // Frames from the start of the timing routine until the draw becomes decisive.
  static int DecisiveAfterFrames(float baseStep);

 private:
  void StartSpin(bool notifyThree);
  void Settle();
  bool isOnClickPlaying_ = false;
  bool drawEnd_ = false;
  engine::RoutineId timing_ = 0;
};

class LuckDraw : public engine::Component {
 public:
  void ShowLuckExplain();
};

}  // namespace economy
