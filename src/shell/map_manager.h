// The map screen of the map tab: the five difficulty tiers, the five areas of a tier and their map
// nodes. A map node (MapBase) is the launcher of a map battle: it refuses a locked map and a team
// without stamina, asks for a third and a fourth hero on maps 4 and 7, leaves a running battle or a
// pending result, writes the battle set-up and shows the battle panel. NewMapBas is a simpler node
// without lock and without map values of its own.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/object.h"
#include "engine/ui/graphic.h"
#include "engine/ui/text.h"

namespace shell {

class MapBase : public engine::Component {
 public:
  // The place 1 to 39 in the scene; from the first enable on, the map id of the current tier.
  std::int32_t mapID = 0;
  std::int32_t boCount = 0;
  std::int32_t boEnemys = 0;
  std::int32_t eneType = 0;
  engine::Ref<engine::ui::Image> attackBG;
  std::vector<std::string> EnemyIDS;
  std::vector<std::int32_t> enemyLevs;
  engine::Ref<engine::GameObject> attackPanel;
  engine::Ref<engine::ui::Image> lockImg;
  engine::Ref<engine::ui::Text> typeTxt;
  std::int32_t tmpID = 0;
  engine::Ref<engine::ui::Image> skillImg;

  void Awake() override;
  void OnEnable() override;
  void OnClickMap();
};

class NewMapBas : public engine::Component {
 public:
  std::int32_t mapID = 0;
  std::int32_t boCount = 0;
  std::int32_t boEnemys = 0;
  std::int32_t eneType = 0;
  std::vector<std::string> EnemyIDS;
  std::vector<std::int32_t> enemyLevs;
  engine::Ref<engine::GameObject> attackPanel;

  void OnClickMap();
};

class MapManager : public engine::Component {
 public:
  engine::Ref<engine::GameObject> attackPanel, successPanel;
  engine::Ref<engine::GameObject> p1, p2, p3, p4, p5;
  engine::Ref<engine::ui::Image> img1, img2, img3, img4, img5;
  engine::Ref<engine::ui::Image> elevImg1, elevImg2, elevImg3, elevImg4, elevImg5;
  // The area shown, 1 to 5 (0 before the first choice, taken as 1).
  std::int32_t index = 0;

  void OnEnable() override;

  void OnClickELev1();
  void OnClickELev2();
  void OnClickELev3();
  void OnClickELev4();
  void OnClickELev5();
  void OnClickMap1();
  void OnClickMap2();
  void OnClickMap3();
  void OnClickMap4();
  void OnClickMap5();
  void ShowMapInfo();
  void CheckMapLock();
  void OnClickImgMap();

 private:
  void OnClickELev(std::int32_t tier);
  void OnClickLockedArea(std::int32_t area);
  engine::ui::Image* AreaTab(std::int32_t area) const;
  engine::GameObject* AreaPanel(std::int32_t area) const;
  engine::ui::Image* TierButton(std::int32_t tier) const;
};

// Builds the map screen into the map panel (MainCanvas/Content/MapPanel):
//   MapManager on the panel itself
//   "TierBar"   "elevImg1".."elevImg5"  (the tier buttons)
//   "AreaBar"   "img1".."img5"          (the area tabs; each has its lock icon "Image")
//   "ToolBar"   "NewMapBas" (a battle at the team's own level) and "MapInfoBtn"
//   "p1".."p5"  the area panels; the nodes "Map1".."Map39" with "attackBG", "nameTxt", "levelTxt",
//               "typeTxt", "skillImg" and "lockImg"
// The battle panel and the result panel are set on the manager once they are built.
MapManager* BuildMapScreen(engine::GameObject& mapPanel);

}  // namespace shell
