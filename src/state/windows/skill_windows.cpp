// The skill pop-ups: their countdown, their labels, their templates and their factories.
#include "state/windows/skill_windows.h"

#include <string_view>

#include "engine/countdown.h"
#include "engine/engine.h"
#include "state/content.h"
#include "state/pub_data.h"
#include "state/red_point_manager.h"
#include "state/windows/open_window.h"
#include "state/windows/window_layout.h"

namespace state {

// Any code other than 1 and 2, including 0, falls into the last kind, so the text is never empty.
std::string SkillKindText(int seType) {
  switch (seType) {
    case 1: return "物理技能";
    case 2: return "法术技能";
    default: return "辅助技能";
  }
}

std::string SkillRangeText(int seRang) {
  switch (seRang) {
    case 1: return "单体";
    case 2: return "全体";
    case 3: return "前排";
    case 4: return "后排";
    default: return "";
  }
}

namespace {

using engine::Color;
using engine::GameObject;
using engine::Ref;
using engine::Template;
namespace ui = engine::ui;
using namespace layout;

void SetText(const Ref<ui::Text>& label, const std::string& text) {
  if (label) label->text = text;
}

// A skill without a number yields the bare folder "SkillsImg/".
std::string Picture(const SkillEntity& se) { return "SkillsImg/" + se.seNO.value_or(""); }

template <class W>
W* OpenSkillWindow(Template PubData::*serviceField, Template (*builtIn)(), std::string_view factory) {
  // Checked before a template is chosen, so a scene without the layer builds nothing and the
  // factory gets nullptr.
  GameObject* layer = FindWindowLayer(factory);
  if (!layer) return nullptr;
  // The service's own template wins when a service exists and the field is set; otherwise the
  // built-in one is made on the spot. The pop-ups therefore open even if AttachSkillWindows never
  // ran.
  const Template tmpl = PubData::pd && PubData::pd->*serviceField ? PubData::pd->*serviceField : builtIn();
  return OpenWindow<W>(layer, tmpl, factory);
}

template <class Window>
GameObject& Frame(GameObject& root, Window* window, const char* title) {
  // The part common to the three pop-ups: dimmer, panel, title and tap binding. Builders add their
  // own widgets to the returned panel and need no ClosesOnTap call themselves.
  GameObject& bg = Panel(Dimmer(root), {520, 360});
  Label(bg, "TitleTxt", {480, 56}, {0, 135}, 32, ui::TextAnchor::MiddleCenter, Color::From32(PubData::titleColor))->text =
      title;
  ClosesOnTap(root, window);
  return bg;
}

ui::Image* Icon(GameObject& bg, const char* name, float x, float y) {
  return Fill(Box(bg, name, {110, 110}, {x, y}), kWhite, false);
}

}  // namespace

// Each pop-up's Start calls this first, replacing the initial -1 with the full time.
void SkillPopUp::StartCountdown() { atotalTime = static_cast<float>(Content::GET_SKILL_TIME); }

void SkillPopUp::Update() {
  // The counter is rebuilt from the two fields every frame, so both must be written back; dropping
  // aintervalTime would lose the part of a second already counted.
  engine::Countdown count(atotalTime, aintervalTime);
  count.Tick(engine::Time::deltaTime);
  atotalTime = count.seconds();
  aintervalTime = count.accumulator();
  // Expiry takes the same path as a tap.
  if (atotalTime == 0) OnClick();
}

void SkillPopUp::OnClick() {
  // A tap and the expiry can fall in the same frame; the second call finds the destruction pending
  // and does nothing.
  if (!go().destroyPending()) GameObject::Destroy(gameObject());
}

void AddSkill::Start() {
  StartCountdown();
  if (skImg) skImg->sprite = Picture(se);
  SetText(nameTxt, se.seName.value_or(""));
  SetText(typeTxt, SkillKindText(se.seType));
  SetText(rangTxt, SkillRangeText(se.seRang));
  // Done on start rather than in the factory, so the dot is raised only if the pop-up really
  // opened. Without a manager it is skipped.
  if (RedPointManager::pd) RedPointManager::pd->Role1AddEdu(1);
}

void UpLevelSkill::Start() {
  StartCountdown();
  if (skillImg) skillImg->sprite = Picture(se);
  // `se` already holds the level reached, so the old one is derived: seLevel 5 shows 4 and 5.
  SetText(oldTxt, std::to_string(se.seLevel - 1));
  SetText(newTxt, std::to_string(se.seLevel));
}

void SkillPower::Start() {
  StartCountdown();
  if (oldSkillImg) oldSkillImg->sprite = Picture(oldse);
  if (newSkillImg) newSkillImg->sprite = Picture(newse);
  SetText(oldTxt, oldse.seName.value_or(""));
  SetText(newTxt, newse.seName.value_or(""));
}

Template AddSkillTemplate() {
  return {"AddSkill", [](GameObject& root) {
            auto* w = root.AddComponent<AddSkill>();
            GameObject& bg = Frame(root, w, "获得新技能");
            // The icon keeps to the left at x = -150; the three left-aligned labels share x = 70
            // and width 280, so their texts begin on one line.
            w->skImg = Icon(bg, "skImg", -150, -10);
            w->nameTxt = Label(bg, "nameTxt", {280, 50}, {70, 50}, 30, ui::TextAnchor::MiddleLeft);
            w->typeTxt = Label(bg, "typeTxt", {280, 44}, {70, -10}, 26, ui::TextAnchor::MiddleLeft);
            w->rangTxt = Label(bg, "rangTxt", {280, 44}, {70, -65}, 26, ui::TextAnchor::MiddleLeft);
          }};
}

Template UpLevelSkillTemplate() {
  return {"UpLevelSkill", [](GameObject& root) {
            auto* w = root.AddComponent<UpLevelSkill>();
            GameObject& bg = Frame(root, w, "技能升级");
            w->skillImg = Icon(bg, "skillImg", -150, -10);
            // One caption serves both numbers; the row reads "Lv. 4 → 5".
            Label(bg, "oldCaption", {90, 50}, {-30, -10}, 28)->text = "Lv.";
            w->oldTxt = Label(bg, "oldTxt", {60, 50}, {25, -10}, 30);
            Label(bg, "Arrow", {60, 50}, {85, -10}, 30)->text = "→";
            w->newTxt = Label(bg, "newTxt", {80, 50}, {150, -10}, 34, ui::TextAnchor::MiddleCenter,
                              Color::From32(PubData::buttonColor));
          }};
}

Template SkillPowerTemplate() {
  return {"SkillPower", [](GameObject& root) {
            auto* w = root.AddComponent<SkillPower>();
            GameObject& bg = Frame(root, w, "技能觉醒");
            // Old on the left and new on the right, mirrored at 140 units from the middle, with
            // each name under its icon at the same x.
            w->oldSkillImg = Icon(bg, "oldSkillImg", -140, 10);
            w->newSkillImg = Icon(bg, "newSkillImg", 140, 10);
            Label(bg, "Arrow", {80, 60}, {0, 10}, 40)->text = "→";
            w->oldTxt = Label(bg, "oldTxt", {220, 44}, {-140, -90}, 26);
            w->newTxt = Label(bg, "newTxt", {220, 44}, {140, -90}, 26, ui::TextAnchor::MiddleCenter,
                              Color::From32(PubData::buttonColor));
          }};
}

void AttachSkillWindows(PubData& service) {
  // The static initialiser runs once per process, so repeated attaching does not pile up reset
  // hooks. The assignments below stay outside it because a reset clears the three hooks and the
  // next attach must set them again.
  static const bool resetHooked = [] {
    engine::Engine::AddResetHook([] {
      PubData::createSkillPowerHook = nullptr;
      PubData::createSkillUpHook = nullptr;
      PubData::createGetSkillHook = nullptr;
    });
    return true;
  }();
  (void)resetHooked;
  service.addSkillTemplate = AddSkillTemplate();
  service.upLevelSkillTemplate = UpLevelSkillTemplate();
  service.skillPowerTemplate = SkillPowerTemplate();
  // The hooks capture nothing, `service` included: the factories look up PubData::pd when called,
  // so a hook does not hold on to an earlier scene's service.
  PubData::createSkillPowerHook = [](const SkillEntity& oldSe, const SkillEntity& newSe) {
    PubData::CreateSkillPower(oldSe, newSe);
  };
  PubData::createSkillUpHook = [](const SkillEntity& se) { PubData::CreateSkillUp(se); };
  PubData::createGetSkillHook = [](const SkillEntity& se) { PubData::CreateGetSkill(se); };
}

void PubData::CreateGetSkill(const SkillEntity& se) {
  auto* w = OpenSkillWindow<AddSkill>(&PubData::addSkillTemplate, &AddSkillTemplate, "CreateGetSkill");
  // The window gets its own copy of the skill. It must be set before Start runs, since Start reads
  // the picture and texts from it.
  if (w) w->se = se;
}

void PubData::CreateSkillUp(const SkillEntity& se) {
  auto* w = OpenSkillWindow<UpLevelSkill>(&PubData::upLevelSkillTemplate, &UpLevelSkillTemplate, "CreateSkillUp");
  if (w) w->se = se;
}

void PubData::CreateSkillPower(const SkillEntity& oldSe, const SkillEntity& newSe) {
  // Qualified so that the name is looked up in the namespace and not among PubData's members.
  auto* w = OpenSkillWindow<state::SkillPower>(&PubData::skillPowerTemplate, &SkillPowerTemplate, "CreateSkillPower");
  if (!w) return;
  // Both states are needed before Start, which draws the two pictures and names side by side.
  w->oldse = oldSe;
  w->newse = newSe;
}

}  // namespace state
