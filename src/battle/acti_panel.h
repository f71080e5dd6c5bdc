// The activities hub ActiPanel with its three entries (limit challenges, ladder, arena), each open
// from team level 20; the limit difficulty choice LimitLev; and the four limit challenge buttons,
// each the launcher of a two-wave battle against four copies of its special enemy at the team
// level, counted against a daily allowance.
#pragma once

#include <cstdint>

#include "engine/object.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "state/records_player.h"

namespace battle {

class ActiPanel : public engine::Component {
 public:
  engine::Ref<engine::GameObject> limitPanel, skyPanel, pkPanel;

  void OnClickLimitPanel();
  void OnClickSkyPanel();
  void OnClickPKPanel();
};

class LimitLev : public engine::Component {
 public:
  static inline LimitLev* pd = nullptr;

  engine::Ref<engine::ui::Toggle> tog1, tog2, tog3;

  void Awake() override;
  void OnDestroy() override;

  // Exactly one toggle on: its number becomes PubData::limitLev. Otherwise a toast and false.
  bool CheckLimitLev();
  void OnLevClick1() {}
  void OnLevClick2() {}
  void OnLevClick3() {}
};

// The component of the limit challenges' panel; it has nothing to do.
class Limit : public engine::Component {};

// One limit challenge button: its battle mode, its enemy, its day's allowance and used count.
class LimitButton : public engine::Component {
 public:
  engine::Ref<engine::GameObject> attackPanel;

  // Each showing refreshes the count text.
  void OnEnable() override;

  struct Challenge {
    std::int32_t mode;
    const char* enemy;
    std::int32_t state::CountManager::*allowance;
    std::int32_t state::CountManager::*used;
    // A failed stamina check also switches auto battle off.
    bool staminaStopsAuto;
  };

 protected:
  explicit LimitButton(const Challenge& challenge) : challenge_(challenge) {}
  // The launch, in the order of its refusals.
  void Launch();
  virtual engine::ui::Text* CountText() const = 0;

 private:
  void ShowCount();
  const Challenge& challenge_;
};

class AkLimit : public LimitButton {
 public:
  AkLimit();
  engine::Ref<engine::ui::Text> wcountTxt;
  void OnClickLimitAK() { Launch(); }

 protected:
  engine::ui::Text* CountText() const override { return wcountTxt.get(); }
};

class MAKLimit : public LimitButton {
 public:
  MAKLimit();
  engine::Ref<engine::ui::Text> countTxt;
  void OnClickLimitMAK() { Launch(); }

 protected:
  engine::ui::Text* CountText() const override { return countTxt.get(); }
};

class BKLimit : public LimitButton {
 public:
  BKLimit();
  engine::Ref<engine::ui::Text> countTxt;
  void OnClickLimitBK() { Launch(); }

 protected:
  engine::ui::Text* CountText() const override { return countTxt.get(); }
};

class BossLimit : public LimitButton {
 public:
  BossLimit();
  engine::Ref<engine::ui::Text> countTxt;
  void OnClickLimitBoss() { Launch(); }

 protected:
  engine::ui::Text* CountText() const override { return countTxt.get(); }
};

// The PvE launchers' common steps once their own checks passed: leave a running battle, close a
// pending result, and (after the caller wrote the set-up) show the battle panel. True when the
// battle really started.
void LeaveBattleAndResult();
bool OpenBattle();
// A PvE launch refused while an arena match or its result is open (with the tabs' toast).
bool RefusedForArena();

}  // namespace battle
