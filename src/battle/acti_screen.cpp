// The activities' object tree: the hub's entries, the limit challenges and the ladder.
#include "battle/acti_screen.h"

#include <string>

#include "battle/acti_panel.h"
#include "battle/panel_parts.h"
#include "battle/pk_panel.h"
#include "battle/sky_panel.h"
#include "engine/ui/toggle.h"
#include "state/pub_data.h"
#include "state/windows/window_layout.h"

namespace battle {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Ref;
using engine::Vec2;
namespace ui = engine::ui;
namespace layout = state::layout;

// Assembles the hub's strip, the limit challenge panel and the ladder panel under one core panel,
// and wires their buttons to the components that act on them. BuildActiPanel settles the size,
// builds the strip first and then hands the finished panels to the ActiPanel component, whose
// handlers open them. Both panels are switched off before their components are added, so the first
// enabling waits until a panel is shown and its fields are filled. This size is the fallback when
// the core panel reports none.
constexpr Vec2 kContentSize{720, 1060};
const Color kBack = Color::From32(state::PubData::bgColor);
const Color kTile = Color::From32(state::PubData::titleColor);

template <class C, class Method>
void Bind(ui::Button* button, C* component, Method method) {
  // The listener holds a Ref instead of a raw pointer and tests it on each tap, because the button
  // may outlast the component it calls.
  button->onClick.AddPersistentListener([c = Ref<C>(component), method] {
    if (c) (c.get()->*method)();
  });
}

ui::Text* Caption(GameObject& parent, const char* name, Vec2 size, Vec2 pos, int fontSize, const std::string& text) {
  ui::Text* t = layout::Label(parent, name, size, pos, fontSize, ui::TextAnchor::MiddleCenter, layout::kDark);
  t->text = text;
  return t;
}

void CloseButton(GameObject& panel, Vec2 pos) {
  ui::Button* close = CaptionButton(panel, "closeBtn", pos, "返回", nullptr, "Text", {200, 64});
  close->onClick.AddPersistentListener([p = Ref<GameObject>(&panel)] {
    // Closing only hides the panel: its toggles and texts stay for the next showing, and
    // PubData::currOpenPanel is not touched.
    if (p) p->SetActive(false);
  });
}

ui::Toggle* LevelToggle(GameObject& parent, int level, float x) {
  GameObject* o = layout::Box(parent, "tog" + std::to_string(level), {180, 60}, {x, 0});
  layout::Fill(o, Color{1, 1, 1, 0.7f});
  auto* toggle = o->AddComponent<ui::Toggle>();
  // Within the 180 wide toggle the box spans x -76 to -40 and the label -25 to 85, so the two do
  // not overlap.
  GameObject* box = layout::Box(*o, "Background", {36, 36}, {-58, 0});
  layout::Fill(box, layout::kWhite, false);
  toggle->graphic = layout::Fill(layout::Box(*box, "Checkmark", {26, 26}), Color{0.1f, 0.55f, 0.45f, 1}, false);
  layout::Label(*o, "Label", {110, 60}, {30, 0}, 26, ui::TextAnchor::MiddleLeft, layout::kDark)->text =
      "难度" + std::to_string(level);
  return toggle;
}

// Carries the parts from ChallengeTile, which is the same for all challenges, to the Challenge
// template, which adds what depends on the button's class.
struct Tile {
  GameObject* object;
  ui::Text* count;
  ui::Button* button;
};

// A challenge button: its picture (which is also the battle's background), its name and its count.
Tile ChallengeTile(GameObject& parent, const char* name, const char* caption, const char* sprite, const char* countName,
                   Vec2 pos) {
  GameObject* o = layout::Box(parent, name, {300, 230}, pos);
  ui::Image* image = layout::Fill(o, kTile);
  image->sprite = sprite;
  ui::Text* title = Caption(*o, "Text", {280, 60}, {0, 40}, 32, caption);
  title->bold = true;
  title->color = layout::kWhite;
  // Starts empty; LimitButton::ShowCount fills it when the panel is shown.
  ui::Text* count = Caption(*o, countName, {280, 44}, {0, -50}, 24, "");
  count->color = Color{1, 0.95f, 0.7f, 1};
  return {o, count, layout::AddButton(*o)};
}

// The count's field is passed as a member pointer because the classes name it differently:
// wcountTxt in AkLimit, countTxt in the other three.
template <class Button, class Method>
void Challenge(GameObject& parent, const char* name, const char* caption, const char* sprite, const char* countName,
               Vec2 pos, GameObject* attackPanel, Method method, engine::Ref<ui::Text> Button::*countField) {
  Tile tile = ChallengeTile(parent, name, caption, sprite, countName, pos);
  auto* b = tile.object->AddComponent<Button>();
  b->attackPanel = attackPanel;
  // Filled after AddComponent, which relies on the parent panel being inactive: on an active one
  // OnEnable could run first, find no text and leave the count blank.
  b->*countField = tile.count;
  Bind(tile.button, b, method);
}

GameObject* BuildLimitPanel(GameObject& core, Vec2 size, GameObject* attackPanel) {
  // Positions are measured from the panel's centre, so top is the y of its upper edge: a height of
  // 1060 gives 530 and puts the title at 470.
  const float top = size.y / 2;
  GameObject* panel = layout::Box(core, "LimitPanel", size);
  layout::Fill(panel, kBack);
  // Hidden before its buttons wake: each showing refreshes their counts.
  panel->SetActive(false);
  panel->AddComponent<Limit>();
  Caption(*panel, "TitleTxt", {500, 56}, {0, top - 60}, 36, "极限挑战")->bold = true;

  GameObject* levels = layout::Box(*panel, "LimitLev", {660, 70}, {0, top - 150});
  auto* choice = levels->AddComponent<LimitLev>();
  ui::Toggle* toggles[3];
  // Gives x = -220, 0 and 220; toggles 180 wide leave gaps of 40 and stay inside the 660 wide row.
  for (int i = 0; i < 3; ++i) toggles[i] = LevelToggle(*levels, i + 1, -220 + 220.0f * static_cast<float>(i));
  choice->tog1 = toggles[0];
  choice->tog2 = toggles[1];
  choice->tog3 = toggles[2];
  // The panel starts with difficulty 1 chosen, so a launch works without touching the toggles.
  // Nothing here makes the toggles exclude each other: a player can switch on two, and
  // CheckLimitLev refuses that at launch.
  toggles[0]->SetIsOnWithoutNotify(true);
  // These handlers have empty bodies; the difficulty is read from the toggles at launch, not when
  // they change.
  void (LimitLev::*handlers[])() = {&LimitLev::OnLevClick1, &LimitLev::OnLevClick2, &LimitLev::OnLevClick3};
  for (int i = 0; i < 3; ++i)
    toggles[i]->onValueChanged.AddPersistentListener([c = Ref<LimitLev>(choice), h = handlers[i]](bool) {
      if (c) (c.get()->*h)();
    });

  // For a height of 1060 the rows are centred at 190 and -70. Tiles 230 tall then span 75 to 305
  // and -185 to 45, a gap of 30, the same as between the columns at x -165 and 165.
  const float rowA = top - 340, rowB = top - 600;
  Challenge<AkLimit>(*panel, "AkLimit", "物攻挑战", "LimitBG/ak", "wcountTxt", {-165, rowA}, attackPanel,
                     &AkLimit::OnClickLimitAK, &AkLimit::wcountTxt);
  Challenge<MAKLimit>(*panel, "MAKLimit", "法攻挑战", "LimitBG/mak", "countTxt", {165, rowA}, attackPanel,
                      &MAKLimit::OnClickLimitMAK, &MAKLimit::countTxt);
  Challenge<BKLimit>(*panel, "BKLimit", "防御挑战", "LimitBG/bk", "countTxt", {-165, rowB}, attackPanel,
                     &BKLimit::OnClickLimitBK, &BKLimit::countTxt);
  Challenge<BossLimit>(*panel, "BossLimit", "首领挑战", "LimitBG/boss", "countTxt", {165, rowB}, attackPanel,
                       &BossLimit::OnClickLimitBoss, &BossLimit::countTxt);
  CloseButton(*panel, {0, -top + 70});
  return panel;
}

ui::Text* BonusRow(GameObject& parent, const char* name, const char* caption, float y) {
  // The row takes the name with "Row" added, and the bare name goes to the value's label. Caption
  // and value meet at x = 10 and together fill the row from -210 to 210.
  GameObject* row = layout::Box(parent, std::string(name) + "Row", {420, 48}, {0, y});
  layout::Label(*row, "Caption", {220, 48}, {-100, 0}, 26, ui::TextAnchor::MiddleLeft, layout::kDark)->text = caption;
  ui::Text* value = layout::Label(*row, name, {200, 48}, {110, 0}, 28, ui::TextAnchor::MiddleRight, layout::kDark);
  value->bold = true;
  return value;
}

GameObject* BuildSkyPanel(GameObject& core, Vec2 size, GameObject* attackPanel) {
  const float top = size.y / 2;
  GameObject* panel = layout::Box(core, "SkyPanel", size);
  layout::Fill(panel, kBack);
  // Hidden before the ladder wakes: each showing redraws it.
  panel->SetActive(false);
  auto* sky = panel->AddComponent<SkyPanel>();
  sky->attackPanel = attackPanel;
  Caption(*panel, "TitleTxt", {500, 56}, {0, top - 60}, 36, "天梯")->bold = true;
  ui::Text* lev = Caption(*panel, "levTxt", {500, 70}, {0, top - 150}, 48, "");
  lev->bold = true;
  sky->levTxt = lev;
  sky->elTxt = Caption(*panel, "elTxt", {500, 44}, {0, top - 215}, 28, "");
  sky->expTxt = BonusRow(*panel, "expTxt", "经验加成", top - 300);
  sky->gemTxt = BonusRow(*panel, "gemTxt", "钻石加成", top - 355);
  sky->glodTxt = BonusRow(*panel, "glodTxt", "金币加成", top - 410);
  sky->powTxt = Caption(*panel, "powTxt", {600, 44}, {0, top - 490}, 28, "");
  sky->resTxt = Caption(*panel, "resTxt", {600, 44}, {0, top - 545}, 28, "");

  // CaptionButton hands the caption's text back through this pointer so that it can be enlarged
  // below; the other buttons pass nullptr and keep the default look.
  ui::Text* label = nullptr;
  ui::Button* run = CaptionButton(*panel, "runBtn", {0, top - 680}, "挑战", &label, "Text", {300, 96});
  label->fontSize = 36;
  label->bold = true;
  Bind(run, sky, &SkyPanel::OnClickRunSky);

  // Built before the rank button because that button's listener captures it. The buttons added
  // afterwards would lie over it, hence the SetAsLastSibling below.
  GameObject* board = BuildLeaderBoard(*panel, size, false);
  ui::Button* rank = CaptionButton(*panel, "rankBtn", {-130, -top + 70}, "排行榜", nullptr, "Text", {200, 64});
  rank->onClick.AddPersistentListener([b = Ref<GameObject>(board)] {
    if (b) b->SetActive(true);
  });
  CloseButton(*panel, {130, -top + 70});
  // The board covers the panel when shown.
  board->SetAsLastSibling();

  // A hidden store of pictures, not something to look at. It is added after the board became the
  // last sibling, but being inactive it covers nothing. The order matters: imgs[0] holds SkyBG1
  // and imgs[4] holds SkyBG5.
  GameObject* pictures = layout::Box(*panel, "imgs", {10, 10});
  pictures->SetActive(false);
  for (int i = 0; i < 5; ++i) {
    ui::Image* image = layout::Fill(layout::Box(*pictures, "SkyBG" + std::to_string(i + 1), {10, 10}), layout::kWhite);
    image->sprite = "SkyBG/bg" + std::to_string(i + 1);
    sky->imgs.emplace_back(image);
  }
  return panel;
}

}  // namespace

void BuildActiPanel(GameObject* corePanel, GameObject* pkPanel, GameObject* attackPanel) {
  // Both dimensions must be positive for the panel's own size to count; a width of 720 with a
  // height of 0 falls back as a whole.
  const Vec2 size =
      corePanel && corePanel->sizeDelta.x > 0 && corePanel->sizeDelta.y > 0 ? corePanel->sizeDelta : kContentSize;
  // The strip rests on the panel's lower edge: with a height of 1060 its centre is at -430 and it
  // spans -530 to -330.
  GameObject* strip = layout::Box(*corePanel, "ActiPanel", {size.x, 200}, {0, -size.y / 2 + 100});
  layout::Fill(strip, Color{0, 0, 0, 0.12f}, false);
  auto* acti = strip->AddComponent<ActiPanel>();
  Bind(CaptionButton(*strip, "limitBtn", {-235, 0}, "极限挑战", nullptr, "Text", {220, 140}), acti,
       &ActiPanel::OnClickLimitPanel);
  Bind(CaptionButton(*strip, "skyBtn", {0, 0}, "天梯", nullptr, "Text", {220, 140}), acti, &ActiPanel::OnClickSkyPanel);
  Bind(CaptionButton(*strip, "arenaBtn", {235, 0}, "竞技场", nullptr, "Text", {220, 140}), acti,
       &ActiPanel::OnClickPKPanel);
  // Created after the strip, so as later siblings they cover it when shown. The buttons are
  // already bound by now, which works because the handlers read these fields at the tap.
  acti->limitPanel = BuildLimitPanel(*corePanel, size, attackPanel);
  acti->skyPanel = BuildSkyPanel(*corePanel, size, attackPanel);
  // This panel is made elsewhere and may lie outside the current panel, the case in which
  // ShowEntry hides the current one and puts this in its place.
  acti->pkPanel = pkPanel;
}

}  // namespace battle
