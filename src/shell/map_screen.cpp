// The map screen's object tree: tier buttons, area tabs with their lock icons, the simple node and
// the information button, and the five area panels with the 39 map nodes of the compiled map file.
#include <string>

#include "engine/ui/grid_layout.h"
#include "engine/ui/selectable.h"
#include "shell/map_manager.h"
#include "shell/map_places.h"
#include "state/pub_data.h"
#include "state/windows/window_layout.h"

namespace shell {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Ref;
using engine::Vec2;
using state::PubData;
namespace ui = engine::ui;
namespace layout = state::layout;

// Captions for tiers and areas alike, indexed from 0.
const char* const kNumbers[] = {"一", "二", "三", "四", "五"};
// Places 1-8, 9-16, 17-24, 25-32 and 33-39.
constexpr int kAreaFirstPlace[] = {1, 9, 17, 25, 33, 40};

constexpr Vec2 kNodeSize{330, 160};
constexpr Vec2 kNodeSpacing{20, 14};

Color Level(int level) { return Color::From32(PubData::GetColorByLevel(level, 255)); }

// Builds the unselected look that Select in map_manager.cpp also sets: level 10 background and
// white caption. The caption object must be called "Text", as Select searches for that name. The
// image is returned so that the caller can store it in the manager.
template <class F>
ui::Image* TabButton(GameObject& bar, const std::string& name, float x, const std::string& caption, F onClick) {
  GameObject* o = layout::Box(bar, name, {128, 56}, {x, 0});
  ui::Image* image = layout::Fill(o, Level(10));
  layout::Label(*o, "Text", {128, 56}, {}, 24, ui::TextAnchor::MiddleCenter, layout::kWhite)->text = caption;
  layout::AddButton(*o)->onClick.AddPersistentListener(onClick);
  return image;
}

// Shows the first and last entry, so the list has to be in order: 3, 4, 5 reads "等级 3-5", a single
// 5 reads "等级 5", and an empty list gives no text.
std::string LevelSpan(const std::vector<int>& levels) {
  if (levels.empty()) return "";
  const std::string first = std::to_string(levels.front()), last = std::to_string(levels.back());
  return "等级 " + (first == last ? first : first + "-" + last);
}

void BuildNode(GameObject& area, const MapPlaceData& place) {
  // No position is given because the grid of the area panel places the node.
  GameObject* node = layout::Box(area, "Map" + std::to_string(place.mapID), kNodeSize);
  // Dark, so that the rank colours (bright green, red) read well.
  layout::Fill(node, Color{0.17f, 0.22f, 0.24f, 1});
  auto* map = node->AddComponent<MapBase>();
  // Here mapID is still the place within a tier; MapBase keeps it in tmpID and works out the real
  // id on enabling.
  map->mapID = place.mapID;
  map->boCount = 1;
  map->boEnemys = place.boEnemys;
  map->eneType = place.eneType;
  map->EnemyIDS = place.EnemyIDS;
  // Copied element by element, since the file's int and the component's std::int32_t need not be
  // the same type, and vectors of different types cannot be assigned.
  map->enemyLevs.assign(place.enemyLevs.begin(), place.enemyLevs.end());

  GameObject* picture = layout::Box(*node, "attackBG", {110, 110}, {-95, 0});
  ui::Image* bg = layout::Fill(picture, layout::kWhite, false);
  // The sprite does double duty: it is the node's picture and the name that OnClickMap hands to
  // the battle as its background.
  bg->sprite = place.attackBG;
  map->attackBG = bg;
  // The tick of a map whose skill has dropped, at the picture's corner.
  GameObject* tick = layout::Box(*picture, "skillImg", {34, 34}, {44, 44});
  map->skillImg = layout::Fill(tick, Color{0.1f, 0.6f, 0.2f, 1}, false);
  layout::Label(*tick, "Text", {34, 34}, {}, 24, ui::TextAnchor::MiddleCenter, layout::kWhite)->text = "√";
  // Hidden until MapBase::OnEnable finds the map's skill in the player's lists.
  tick->SetActive(false);

  ui::Text* name = layout::Label(*node, "nameTxt", {170, 44}, {70, 26}, 30, ui::TextAnchor::MiddleCenter, layout::kWhite);
  // The name carries the place, not the tier's map id, so place 5 reads "第5关" on each tier.
  name->text = "第" + std::to_string(place.mapID) + "关";
  name->bold = true;
  layout::Label(*node, "levelTxt", {170, 32}, {70, -16}, 22, ui::TextAnchor::MiddleCenter, Color{0.85f, 0.85f, 0.8f, 1})->text =
      LevelSpan(place.enemyLevs);
  ui::Text* type = layout::Label(*node, "typeTxt", {90, 32}, {70, -52}, 24, ui::TextAnchor::MiddleCenter);
  type->bold = true;
  // MapBase::OnEnable shows this label again for elite and boss nodes and fills in its text and
  // colour.
  type->go().SetActive(false);
  map->typeTxt = type;

  // The lock covers the picture; the map's name stays readable beside it.
  GameObject* lock = layout::Box(*node, "lockImg", {118, 118}, {-95, 0});
  // The lock is left active, so a node counts as locked until MapBase::OnEnable has checked the
  // player's maps.
  map->lockImg = layout::Fill(lock, Color{0.05f, 0.05f, 0.05f, 0.88f}, false);
  layout::Label(*lock, "Text", {118, 44}, {}, 26, ui::TextAnchor::MiddleCenter, layout::kWhite)->text = "未解锁";

  // The listener holds a Ref rather than the bare pointer, so a click after the node is gone does
  // nothing.
  layout::AddButton(*node)->onClick.AddPersistentListener([m = Ref<MapBase>(map)] {
    if (m) m->OnClickMap();
  });
}

GameObject* BuildArea(GameObject& screen, int area, float top) {
  // Four rows of two columns hold the eight places of a full area: 4 * 160 + 3 * 14 = 682 units
  // high and 2 * 330 + 20 = 680 wide.
  const float height = 4 * kNodeSize.y + 3 * kNodeSpacing.y;
  GameObject* panel = layout::Box(screen, "p" + std::to_string(area), {2 * kNodeSize.x + kNodeSpacing.x, height},
                                  {0, top - height / 2});
  auto* grid = panel->AddComponent<ui::GridLayout>();
  grid->cellSize = kNodeSize;
  grid->spacing = kNodeSpacing;
  grid->constraint = ui::GridLayout::Constraint::FixedColumnCount;
  grid->constraintCount = 2;
  // The upper bound is the first place of the next area and is excluded. Area 5 therefore takes 33
  // to 39, and the closing 40 in the table is only its end. If the map file could not be read, the
  // panel stays empty.
  for (const MapPlaceData& place : MapPlaces())
    if (place.mapID >= kAreaFirstPlace[area - 1] && place.mapID < kAreaFirstPlace[area]) BuildNode(*panel, place);
  // Area 1 starts open, which agrees with MapManager taking an index of 0 as area 1.
  panel->SetActive(area == 1);
  return panel;
}

// The simple node: one wave of three enemies at the team's own level (every level is allowed, so
// the enemies take the team level).
void BuildSimpleNode(GameObject& bar) {
  GameObject* o = layout::Box(bar, "NewMapBas", {200, 56}, {-240, 0});
  layout::Fill(o, Color::From32(PubData::buttonColor));
  auto* node = o->AddComponent<NewMapBas>();
  node->boCount = 1;
  node->boEnemys = 3;
  node->eneType = 0;
  node->EnemyIDS = {"Enemy010", "Enemy020", "Enemy030"};
  for (int level = 1; level <= 120; ++level) node->enemyLevs.push_back(level);
  // NewMapBas::OnClickMap looks for this child by the name "Image". It is fully transparent, as it
  // only carries the background's sprite name for the battle.
  GameObject* picture = layout::Box(*o, "Image", {200, 56});
  layout::Fill(picture, Color{1, 1, 1, 0}, false)->sprite = "map_bg_train";
  layout::Label(*o, "Text", {200, 56}, {}, 26, ui::TextAnchor::MiddleCenter, layout::kWhite)->text = "练功场";
  layout::AddButton(*o)->onClick.AddPersistentListener([n = Ref<NewMapBas>(node)] {
    if (n) n->OnClickMap();
  });
}

}  // namespace

MapManager* BuildMapScreen(GameObject& mapPanel) {
  // Half the panel height, as the origin is at the centre. A panel without a height gets 530, half
  // of the 1060 unit content area.
  const float top = mapPanel.sizeDelta.y > 0 ? mapPanel.sizeDelta.y / 2 : 530;
  auto* manager = mapPanel.AddComponent<MapManager>();
  Ref<MapManager> m(manager);

  // The rows hang from the top edge by their centres. With top at 530 the tier bar spans 454 to
  // 518, the area bar 382 to 446 and the tool bar 312 to 372.
  GameObject* tiers = layout::Box(mapPanel, "TierBar", {720, 64}, {0, top - 44});
  // This table and tierFields run in parallel: entry k is the handler and the image field of tier
  // k + 1, so both must keep the same order.
  void (MapManager::*tierHandlers[])() = {&MapManager::OnClickELev1, &MapManager::OnClickELev2,
                                          &MapManager::OnClickELev3, &MapManager::OnClickELev4,
                                          &MapManager::OnClickELev5};
  engine::Ref<ui::Image>* tierFields[] = {&manager->elevImg1, &manager->elevImg2, &manager->elevImg3,
                                          &manager->elevImg4, &manager->elevImg5};
  // Centres lie 140 apart from -280 to 280; with buttons 128 wide that leaves gaps of 12.
  for (int k = 0; k < 5; ++k) {
    *tierFields[k] = TabButton(*tiers, "elevImg" + std::to_string(k + 1), -280 + 140.0f * k,
                               std::string("难度") + kNumbers[k], [m, h = tierHandlers[k]] {
                                 if (m) (m.get()->*h)();
                               });
  }
  // Tier 1 is painted as selected by hand, because MapManager::OnEnable repaints the area tabs but
  // not the tier buttons. The colours repeat those of Select.
  manager->elevImg1->color = Level(11);
  manager->elevImg1->go().FindChild("Text")->GetComponent<ui::Text>()->color = Color{0.12f, 0.12f, 0.12f, 1};

  GameObject* areas = layout::Box(mapPanel, "AreaBar", {720, 64}, {0, top - 116});
  void (MapManager::*areaHandlers[])() = {&MapManager::OnClickMap1, &MapManager::OnClickMap2, &MapManager::OnClickMap3,
                                          &MapManager::OnClickMap4, &MapManager::OnClickMap5};
  engine::Ref<ui::Image>* areaFields[] = {&manager->img1, &manager->img2, &manager->img3, &manager->img4,
                                          &manager->img5};
  for (int k = 0; k < 5; ++k) {
    ui::Image* tab = TabButton(*areas, "img" + std::to_string(k + 1), -280 + 140.0f * k,
                               std::string("区域") + kNumbers[k], [m, h = areaHandlers[k]] {
                                 if (m) (m.get()->*h)();
                               });
    *areaFields[k] = tab;
    // The lock icon at the tab's corner; area 1 is always open.
    GameObject* lock = layout::Box(tab->go(), "Image", {26, 26}, {52, 18});
    layout::Fill(lock, Color{0.55f, 0.1f, 0.08f, 1}, false);
    layout::Label(*lock, "Text", {26, 26}, {}, 18, ui::TextAnchor::MiddleCenter, layout::kWhite)->text = "锁";
    // Areas 2 to 5 start locked until CheckMapLock finds their first map in the player's list.
    lock->SetActive(k != 0);
  }

  GameObject* tools = layout::Box(mapPanel, "ToolBar", {720, 60}, {0, top - 188});
  BuildSimpleNode(*tools);
  GameObject* info = layout::Box(*tools, "MapInfoBtn", {200, 56}, {240, 0});
  layout::Fill(info, Color::From32(PubData::buttonColor));
  layout::Label(*info, "Text", {200, 56}, {}, 26, ui::TextAnchor::MiddleCenter, layout::kWhite)->text = "地图说明";
  layout::AddButton(*info)->onClick.AddPersistentListener([m] {
    if (m) m->ShowMapInfo();
  });

  // Upper edge of the area panels: 530 - 232 = 298, just below the tool bar. BuildArea turns it
  // into a centre of 298 - 341 = -43, so the panels end at -384.
  const float areaTop = top - 232;
  engine::Ref<GameObject>* panels[] = {&manager->p1, &manager->p2, &manager->p3, &manager->p4, &manager->p5};
  // All five panels share one position, and MapManager switches between them through these fields.
  for (int area = 1; area <= 5; ++area) *panels[area - 1] = BuildArea(mapPanel, area, areaTop);
  return manager;
}

}  // namespace shell
