// MainPanel: the main screen. It opens the main scene (the definition resources, the chest shop's
// stock, the free chests, the timers, the advert buffs, the backup path), switches the tab panels,
// and runs the whole-second countdowns of the run: autosave, the manual backup lock, the two advert
// attribute buffs, the three free-chest timers and the throttle of the timed online reward.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <utility>

#include "engine/object.h"
#include "engine/ui/text.h"
#include "state/main_screen_link.h"
#include "state/pub_chest.h"

namespace shell {

class MainPanel : public engine::Component, public state::MainScreenLink {
 public:
  // The scene singleton; a later copy destroys itself when it wakes.
  static inline MainPanel* pd = nullptr;

  // The panels of the main screen. MaiPanel is current whenever the screen is shown; the others
  // belong to the tabs (OpenMapPanel ... OpenModifyPanel).
  engine::Ref<engine::GameObject> MapPanel, CorePanel, PkPanel, SysSetPanel, MaiPanel, RolePanel, BagsPanel, ShopPanel,
      ModifyPanel;
  // The attack buff's and the defence buff's strength and time left.
  engine::Ref<engine::ui::Text> ggAttTxt, ggAttTxt1;

  // The level band when the scene opened; level 0 of the free-chest binding means this one.
  std::int32_t actiLevel = 0;
  // Whole-second countdowns: seconds left (-1 stopped) and the one-second accumulator.
  float ggTotalTime = -1, ggaintervalTime = 1;    // attack buff
  float ggTotalTime1 = -1, ggaintervalTime1 = 1;  // defence buff
  float djTotalTime = -1, djaintervalTime = 1;    // throttle of the timed online reward
  // Seconds the throttle has counted down in this run, in total.
  float sdjTotalTime = 0;
  // The free chests bound at shop positions 1 to 3, and their timers.
  state::PubChest::ChestPtr chest1, chest2, chest3;
  float chestTotalTime1 = -1, aintervalTime1 = 1;
  float chestTotalTime2 = -1, aintervalTime2 = 1;
  float chestTotalTime3 = -1, aintervalTime3 = 1;
  float autoSaveTime = -1, aintervalTime = 1;
  // The manual backup lock: the system screen's save button works once it is at 0 or below.
  float onSaveTime = -1, onaintervalTime = 1;

  void Awake() override;
  void OnEnable() override;
  // The opening of the main scene.
  void Start() override;
  // The countdowns, once the opening has run.
  void Update() override;
  void OnDestroy() override;

  // Restarts the manual backup lock (1200 s); the archive upload calls it after an "OK".
  void SetOnSaveTime();
  // Two more hours of the attack or defence buff while 14400 s or less are left (7199 from stopped).
  void SetGGTime() override;
  void SetGGTime1() override;
  // The buff's strength in percent and its time left, or nothing once it has run out.
  void ShowGGTime();
  void ShowGGTime1();

  // Binds free chest 1, 2 or 3 of the level band (0: actiLevel) and starts its timer, less the time
  // spent offline when the daily notice has reported it. No chest at the place changes nothing.
  void SetChest1(int level) override;
  void SetChest2(int level) override;
  void SetChest3(int level) override;
  // The online-reward throttle, for the state rules.
  float DjTotalTime() const override { return djTotalTime; }
  float SdjTotalTime() const override { return sdjTotalTime; }
  void SetDjTotalTime(float seconds) override { djTotalTime = seconds; }
  // (ready flag of the bound chest, seconds left on its timer); the chest tiles poll these.
  std::pair<int, float> GetChest1() const;
  std::pair<int, float> GetChest2() const;
  std::pair<int, float> GetChest3() const;
  // A new random chest for the place, stored only when the place is empty.
  void InitChests2Shop(int type, int point, int actiLevel);
  // InitChests2Shop for every payment type and shop position of the band.
  void CreateChests(int actiLevel);

  // The tab buttons. While an arena match runs each only says so.
  void OpenMapPanel();
  void OpenMainPanel();
  void OpenPKPanel();
  void OpenSysPanel();
  void OpenRolePanel();
  void OpenBagsPanel();
  void OpenShopPanel();
  void OpenModifyPanel();

  // True once the opening has run to its end; the countdowns run only then.
  bool started() const { return started_; }
  // Why the opening stopped ("" when it did not): a definition resource that could not be read.
  // Kept after the scene is gone, so the program can report it when the game has closed.
  static inline std::string openingError;

  // ---- Calls into the system screen and the state service. Tests replace them to watch the
  // countdowns; empty, each does nothing. ----
  // SysPanel.ShowSaveTime(seconds left), each second of the manual backup lock; the system screen
  // installs it while it exists.
  static inline std::function<void(int)> showSaveTimeHook;
  // PubData.AutoSaveData (save, then the summary upload). Empty, the autosave only saves.
  static std::function<void()> autoSaveDataHook;
  // PubData.ClearGGAttr / ClearGGAttr1: the buff's values taken off every hero, and a save.
  static std::function<void()> clearGGAttrHook;
  static std::function<void()> clearGGAttr1Hook;

 private:
  struct FreeChestFields;
  FreeChestFields Fields(int n);
  void SetChest(int n, int level);
  void OpenTab(engine::Ref<engine::GameObject> MainPanel::*panel, int spriteOrder, bool attackInFront);
  void StepFreeChest(int n);

  // The saved countdowns, read when the screen wakes: the opening's first save (a new level band
  // of the chest shop) would otherwise overwrite them in the record before they are used.
  float savedGGTime_ = 0, savedGGTime1_ = 0;
  float savedChestTime_[3] = {0, 0, 0};
  bool started_ = false;
};

}  // namespace shell
