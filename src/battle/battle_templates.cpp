// The figure, skill effect and status icon templates of the battle field, and their clip tables.
//
// A figure is 110 x 110 canvas units around its slot: its picture, three bars above it (health,
// rage, gauge), the name under it, and the texts that float up from it. Pictures that do not exist
// are drawn as placeholders.
#include "battle/battle_templates.h"

#include <cstdio>
#include <set>

#include "battle/pk_player_script.h"
#include "battle/player_script.h"
#include "battle/skills.h"
#include "battle/state_img.h"
#include "engine/resources.h"
#include "engine/ui/canvas.h"
#include "engine/ui/grid_layout.h"
#include "engine/ui/slider.h"
#include "state/pub_data.h"
#include "state/windows/window_layout.h"

namespace battle {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Vec2;
namespace ui = engine::ui;
namespace layout = state::layout;

// Registers builder functions under resource paths, so that a figure, effect or icon is assembled
// in code when its template is instantiated. RegisterBattleTemplates is the entry point: it binds
// each path to BuildFigure, BuildEffect or the state icon builder. Those builders attach the
// battle scripts and take their animation from controllers made out of the clip tables here. Child
// names, clip names and paths are plain strings, so renaming one means changing every place that
// looks it up. Enemy and skill names are read from the loaded game data at the time of
// registration.
constexpr ClipRow kHeroClips[] = {
    {"idle", 1.0f, true}, {"pattack", 0.3f}, {"pmattack", 0.4f}, {"phit", 0.3f}, {"pdeat", 0.6f, false, true},
};
// Enemies have the heroes' timings under other state names. The first row is the state a figure
// starts in, and the last one must match the death name that EnemyClips passes on.
constexpr ClipRow kEnemyClips[] = {
    {"idle", 1.0f, true}, {"eattack", 0.3f}, {"emattack", 0.4f}, {"ehit", 0.3f}, {"edeat", 0.6f, false, true},
};
// An effect plays "run" once; the caster waits for it, then sets "stop".
constexpr ClipRow kEffectClips[] = {{"run", 0.5f}, {"stop", 0.1f, false, true}};

// Turns a clip table into a controller with a single parameter, which starts at 0, and a single
// transition: when the parameter becomes 1, the death state is entered. For heroes, setting "deat"
// to 1 leads to "pdeat". The table's length is deduced, so rows can be added without a count.
template <std::size_t N>
std::shared_ptr<const engine::AnimatorController> Controller(const ClipRow (&rows)[N], const char* death,
                                                             const char* parameter) {
  auto c = std::make_shared<engine::AnimatorController>();
  c->defaultState = rows[0].state;
  for (const ClipRow& r : rows) c->states.push_back({r.state, r.seconds, r.loop, r.terminal});
  c->parameters.push_back({parameter, 0});
  c->transitions.push_back({parameter, 1, death});
  return c;
}

// The fill is created after the background and is two units smaller each way, which leaves a dark
// rim of one unit: a 116 by 14 bar has a 114 by 12 fill. The slider is display only and takes no
// input.
ui::Slider* Bar(GameObject& parent, const char* name, Vec2 size, Vec2 pos, Color fill) {
  GameObject* o = layout::Box(parent, name, size, pos);
  auto* slider = o->AddComponent<ui::Slider>();
  slider->interactable = false;
  layout::Fill(layout::Box(*o, "Background", size), Color{0.08f, 0.08f, 0.08f, 0.85f}, false);
  ui::Image* fillImage = layout::Fill(layout::Box(*o, "Fill", {size.x - 2, size.y - 2}), fill, false);
  slider->fillImage = fillImage;
  return slider;
}

ui::Text* Floating(GameObject& parent, const char* name, Vec2 pos, int fontSize, Color colour) {
  ui::Text* t = layout::Label(parent, name, {220, 44}, pos, fontSize, ui::TextAnchor::MiddleCenter, colour);
  t->bold = true;
  t->horizontalOverflow = ui::HorizontalWrapMode::Overflow;
  // Invisible until its first show fades it in.
  Color c = colour;
  c.a = 0;
  t->color = c;
  return t;
}

// The grid wraps by width. In the 116 wide row of a figure, four icons of 22 with gaps of 3 take
// 97 units; a fifth would need 122.
GameObject* IconRow(GameObject& parent, const char* name, Vec2 size, Vec2 pos, float cell) {
  GameObject* row = layout::Box(parent, name, size, pos);
  auto* grid = row->AddComponent<ui::GridLayout>();
  grid->cellSize = {cell, cell};
  grid->spacing = {3, 3};
  grid->startCorner = ui::GridLayout::Corner::UpperLeft;
  grid->childAlignment = ui::TextAnchor::MiddleLeft;
  return row;
}

// Map heroes and enemies, and the arena's two sides (hero-like figures both).
enum class Figure { Hero, Enemy, PKOwn, PKOpponent };

// The kind decides the clip set, the script and which extra children exist, while the number only
// selects the picture. Both arena sides use the hero clips, so their scripts must name the "p"
// states.
void BuildFigure(GameObject& root, const std::string& number, Figure kind) {
  const bool hero = kind != Figure::Enemy;
  root.sizeDelta = {110, 110};
  auto* sprite = root.AddComponent<ui::SpriteRenderer>();
  sprite->sprite = "Roles/" + number;
  root.AddComponent<engine::Animator>(hero ? HeroClips() : EnemyClips());
  switch (kind) {
    case Figure::Hero: root.AddComponent<PlayerScript>(); break;
    case Figure::Enemy: root.AddComponent<EnemyScript>(); break;
    case Figure::PKOwn: root.AddComponent<PKPlayerScript1>(); break;
    case Figure::PKOpponent: root.AddComponent<PKPlayerScript2>(); break;
  }

  // The bars are stacked without touching: they cover 61 to 75, 76.5 to 85.5 and 86.5 to 93.5
  // above the figure's centre. Making one taller means moving those above it.
  Bar(root, "SliderH", {116, 14}, {0, 68}, Color{0.86f, 0.16f, 0.12f, 1});
  Bar(root, "SliderN", {116, 9}, {0, 81}, Color{1.0f, 0.62f, 0.05f, 1});
  Bar(root, "SliderS", {116, 7}, {0, 90}, Color{0.25f, 0.62f, 1.0f, 1});
  layout::Box(root, "PowerPanel", {40, 20}, {-44, 44});
  // Only enemies get these two texts, so code shared with the other kinds cannot count on finding
  // them.
  if (kind == Figure::Enemy) {
    ui::Text* type =
        layout::Label(root, "TypeTxt", {70, 24}, {-22, 108}, 18, ui::TextAnchor::MiddleRight, layout::kWhite);
    type->bold = true;
    layout::Label(root, "LevTxt", {50, 24}, {36, 108}, 18, ui::TextAnchor::MiddleLeft, Color{0.9f, 0.9f, 0.75f, 1});
  }
  // A figure without card carries its status icons.
  if (kind == Figure::Enemy || kind == Figure::PKOpponent) IconRow(root, "StatePanel", {116, 24}, {0, -42}, 22);
  ui::Text* name =
      layout::Label(root, "NameTxt", {170, 26}, {0, -70}, 18, ui::TextAnchor::MiddleCenter, layout::kWhite);
  name->horizontalOverflow = ui::HorizontalWrapMode::Overflow;

  // Numbers rise on the right, status names higher on the left, so that a hit with its status
  // shows both.
  Floating(root, "Text", {28, 14}, 30, Color{1.0f, 0.3f, 0.22f, 1});
  Floating(root, "BobText", {28, 18}, 32, Color{1.0f, 0.86f, 0.1f, 1});
  Floating(root, "RetHpText", {28, -14}, 28, Color{0.35f, 1.0f, 0.35f, 1});
  Floating(root, "StateTxt", {-34, 56}, 22, Color{0.85f, 0.6f, 1.0f, 1});
  Floating(root, "SkillTxt", {14, -16}, 26, Color{0.55f, 0.92f, 1.0f, 1});
  ui::Image* skillIcon = layout::Fill(layout::Box(root, "SkillImg", {34, 34}, {-80, -16}), layout::kWhite, false);
  // The fill colour is replaced by white with zero alpha, which keeps the icon's square from
  // showing before a skill is announced.
  skillIcon->color = Color{1, 1, 1, 0};

  GameObject* banner = layout::Box(root, "SText", {104, 54}, {0, 4});
  // Transparent until a banner fades it in.
  layout::Fill(banner, Color{0.05f, 0.05f, 0.05f, 0}, false);
  // The two labels start with zero alpha of their own, as the banner does, so a fade has to cover
  // all three graphics.
  layout::Label(*banner, "Text1", {52, 54}, {-25, 0}, 40, ui::TextAnchor::MiddleCenter, Color{1, 1, 1, 0})->bold = true;
  layout::Label(*banner, "Text2", {52, 54}, {25, 0}, 40, ui::TextAnchor::MiddleCenter, Color{1, 1, 1, 0})->bold = true;
}

// A translucent square on the field, coloured by the skill's number, under a sprite that carries
// its sorting order.
void BuildEffect(GameObject& root, int index) {
  root.AddComponent<Skills>();
  root.sizeDelta = {140, 140};
  auto* sprite = root.AddComponent<ui::SpriteRenderer>();
  // The sprite itself is fully transparent; what can be seen of the effect is the Glow child.
  sprite->color = Color{1, 1, 1, 0};
  root.AddComponent<engine::Animator>(SkillEffectClips());
  static constexpr Color kPalette[] = {
      {1.0f, 0.45f, 0.2f, 0.4f}, {0.3f, 0.6f, 1.0f, 0.4f}, {0.6f, 1.0f, 0.4f, 0.4f},
      {0.9f, 0.4f, 1.0f, 0.4f},  {1.0f, 0.9f, 0.3f, 0.4f}, {0.3f, 1.0f, 0.9f, 0.4f},
  };
  // Six colours repeat over the indexes, so index 7 gets the second one. The index must not be
  // negative.
  layout::Fill(layout::Box(root, "Glow", {140, 140}), kPalette[index % 6], false);
}

// Pads to three digits, so "SKILL" and 7 give "SKILL007". The buffer holds 15 characters, and a
// longer result would be cut off.
std::string Numbered(const char* prefix, int n) {
  char text[16];
  std::snprintf(text, sizeof text, "%s%03d", prefix, n);
  return text;
}

// Works for any component with an image and a count member, which the builder points at the square
// and the small number in its corner. This lets the map and arena icons look the same while
// running different scripts.
template <class Icon>
engine::Template StateIconTemplate(const char* name) {
  return {name, [](GameObject& root) {
            root.sizeDelta = {26, 26};
            auto* icon = root.AddComponent<Icon>();
            icon->image = layout::Fill(&root, layout::kWhite, false);
            ui::Text* count =
                layout::Label(root, "Count", {26, 16}, {6, -8}, 14, ui::TextAnchor::MiddleRight, Color{1, 1, 0.6f, 1});
            count->bold = true;
            icon->count = count;
          }};
}

}  // namespace

// The controller is built on the first call and then shared by all hero figures. It is handed out
// as const because a change would affect every one of them.
std::shared_ptr<const engine::AnimatorController> HeroClips() {
  static const auto c = Controller(kHeroClips, "pdeat", "deat");
  return c;
}

std::shared_ptr<const engine::AnimatorController> EnemyClips() {
  static const auto c = Controller(kEnemyClips, "edeat", "deat");
  return c;
}

std::shared_ptr<const engine::AnimatorController> SkillEffectClips() {
  // Here "stop" is both the parameter and the state it leads to. "run" does not loop, and the
  // effect enters its final state only once the parameter is set to 1.
  static const auto c = Controller(kEffectClips, "stop", "stop");
  return c;
}

engine::Template MakeStateImgTemplate() { return StateIconTemplate<StateImg>("StateImg"); }

engine::Template MakePKStateImgTemplate() { return StateIconTemplate<PKStateImg>("PKStateImg"); }

std::vector<std::string> FigureEnemyNumbers() {
  std::vector<std::string> numbers = state::PubData::NamedEnemies();
  numbers.push_back("Enemy904");
  // The set starts with the names already in the list, and insert reports whether a name is new,
  // so an enemy definition adds its number only the first time. Definitions without a number are
  // skipped, and a missing list leaves just the fixed names.
  std::set<std::string> seen(numbers.begin(), numbers.end());
  if (state::PubData::edList)
    for (const state::EnemyData& d : *state::PubData::edList)
      if (d.mrNO && seen.insert(*d.mrNO).second) numbers.push_back(*d.mrNO);
  return numbers;
}

// Call this after the enemy and skill lists are loaded, since a name that is only in those lists
// gets no template otherwise.
void RegisterBattleTemplates() {
  for (int n = 1; n <= 6; ++n) {
    const std::string number = Numbered("Player", n);
    engine::Resources::RegisterTemplate(
        "Prefabs/Players/" + number, {number, [number](GameObject& root) { BuildFigure(root, number, Figure::Hero); }});
    // The two arena templates share the name "PK" plus number and differ only in their path and
    // figure kind. The lambdas copy the number because they outlive the loop.
    engine::Resources::RegisterTemplate(
        "Prefabs/PKPlayers/PK" + number,
        {"PK" + number, [number](GameObject& root) { BuildFigure(root, number, Figure::PKOwn); }});
    engine::Resources::RegisterTemplate(
        "Prefabs/PKEnemys/PK" + number,
        {"PK" + number, [number](GameObject& root) { BuildFigure(root, number, Figure::PKOpponent); }});
  }
  for (const std::string& number : FigureEnemyNumbers())
    engine::Resources::RegisterTemplate("Prefabs/Enemys/" + number,
                                        {number, [number](GameObject& root) { BuildFigure(root, number, Figure::Enemy); }});
  // The set removes duplicates between the numbered skills and the list, and it sorts the names.
  // Colours follow that order: with the 42 numbered names alone, "SKILL007" has index 6 and gets
  // the first colour again. A new name shifts the colours of all that sort after it.
  std::set<std::string> skills;
  for (int n = 1; n <= 42; ++n) skills.insert(Numbered("SKILL", n));
  if (state::PubData::skList)
    for (const state::SkillEntity& s : *state::PubData::skList)
      if (s.seNO) skills.insert(*s.seNO);
  int index = 0;
  for (const std::string& no : skills) {
    // Each builder needs its own copy, as index keeps counting and is gone by the time an effect
    // is built.
    const int colour = index++;
    engine::Resources::RegisterTemplate("Prefabs/Skills/" + no,
                                        {no, [colour](GameObject& root) { BuildEffect(root, colour); }});
  }
  engine::Resources::RegisterTemplate("Prefabs/StateImg", MakeStateImgTemplate());
  engine::Resources::RegisterTemplate("Prefabs/PKStateImg", MakePKStateImgTemplate());
}

}  // namespace battle
