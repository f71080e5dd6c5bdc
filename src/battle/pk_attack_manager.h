// The arena hub: the arena panel PKAttackManager (season number and dates, glory stars, today's
// matches, the season reward claim, the rules window, and the start of a match once the opponent's
// team has arrived), the lobby PKManager (the candidates near the player's rank and the match
// button), and the background choices PKBGImg.
#pragma once

#include <string>

#include "engine/object.h"
#include "engine/ui/graphic.h"
#include "engine/ui/text.h"

namespace battle {

class PKAttackManager : public engine::Component {
 public:
  static inline PKAttackManager* pd = nullptr;

  engine::Ref<engine::GameObject> pkPanel;
  // Its sprite is the default arena background.
  engine::Ref<engine::ui::Image> img1;
  // The map battle's panel and result panel.
  engine::Ref<engine::GameObject> attackPanel, successPanel;
  engine::Ref<engine::ui::Text> pkNoTxt, pkMsgTxt, pcountTxt, countTxt;

  void Awake() override;
  void OnEnable() override;
  // The first start of the arena panel: the default background, and the season requested.
  void Start() override;
  void OnDestroy() override;

  // The season's number and its first and last day ("yyyyMMdd").
  void ShowPKMsg(const std::string& pkNo, const std::string& sd, const std::string& ed);
  // Glory stars and today's matches.
  void InitPKPanel();
  // The opponent's team has arrived: counts the match and shows the fight panel, unless the day's
  // matches are used up, it is the settlement day, or a map battle or its result is shown.
  void AutoPKAttack();
  // The season reward button.
  void GetPKRaw();
  // The rules button.
  void ShowPKInfo();
};

class PKManager : public engine::Component {
 public:
  static inline PKManager* pd = nullptr;

  engine::Ref<engine::GameObject> attackPanel, attacksuPanel;

  void Awake() override;
  // Showing the lobby loads the candidates.
  void OnEnable() override;
  void OnDestroy() override;

  // Once per run: the player's rank first while it is unknown, then the candidates near it. The
  // rank is asked for at most once per showing of the lobby, so a server that answers rank 0 is
  // not asked again and again.
  void InitPKMsg();
  // The match button.
  void DoPKRun();

 private:
  bool rankAsked_ = false;
};

class PKBGImg : public engine::Component {
 public:
  // The arena's next matches show this choice's picture.
  void OnClickBGImg();
};

// A PvE battle or its result is on the screen (the arena then refuses, and the other way round).
bool PvEBattleShown();

}  // namespace battle
