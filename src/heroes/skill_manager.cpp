// The skill learning panel: its lists, selecting, learning and forgetting after the confirm window,
// browsing the roster, and the rows' and tiles' templates and factories.
#include "heroes/skill_manager.h"

#include <algorithm>
#include <string>

#include "engine/log.h"
#include "heroes/hero_layout.h"
#include "heroes/me_roles.h"
#include "state/pub_data.h"
#include "state/red_point_manager.h"
#include "state/windows/conform.h"
#include "state/windows/skill_windows.h"

namespace heroes {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Ref;
using state::PubData;
using state::SkillEntity;
namespace ui = engine::ui;

constexpr const char* kWarning = "警告";
constexpr const char* kInBattle = "战斗中无法调整技能!";

// Two skills match only when both have a number; two missing numbers are not equal. A null b, used
// for "nothing selected", matches no skill.
bool SameNumber(const SkillEntity& a, const SkillEntity* b) { return b && a.seNO && a.seNO == b->seNO; }

// The search compares pointers, so it asks whether this very hero object is still in the roster,
// not whether an equal one is.
bool InRoster(const state::RolePtr& hero) {
  if (!PubData::playerEntity || !hero) return false;
  const auto& roles = PubData::playerEntity->roles;
  return std::find(roles.begin(), roles.end(), hero) != roles.end();
}

bool Shown(const Ref<GameObject>& panel) { return panel && panel->activeSelf(); }

}  // namespace

// The first instance becomes pd; a later one destroys its object and returns before it registers
// anything. The confirm actions look up pd when they run instead of capturing this, so they do
// nothing once the manager is gone.
void MeRolesSkillManager::Awake() {
  if (pd && pd != this) {
    GameObject::Destroy(gameObject());
    return;
  }
  pd = this;
  state::ConformActions::Set(state::ConformType::AddSkill, [] {
    if (pd) pd->AddSkill();
  });
  state::ConformActions::Set(state::ConformType::DelSkill, [] {
    if (pd) pd->DelSkill();
  });
}

// Only the registered instance clears the actions. Without this test, the end of a duplicate would
// take away the handlers of the live manager.
void MeRolesSkillManager::OnDestroy() {
  if (pd != this) return;
  pd = nullptr;
  state::ConformActions::Clear(state::ConformType::AddSkill);
  state::ConformActions::Clear(state::ConformType::DelSkill);
}

// Each time the panel opens it starts from the hero selected on the hero screen, or from no hero
// at index 0 when that screen does not exist. The hero must be set before Refresh, which builds
// both lists from it.
void MeRolesSkillManager::OnEnable() {
  if (pd != this) return;
  if (!attackPanel && PubData::pd) attackPanel = PubData::pd->attackPanel;
  currSE.reset();
  currSelMR = MeRoles::pd ? MeRoles::pd->currMRE : nullptr;
  currMREIndex = MeRoles::pd ? MeRoles::pd->currMREIndex : 0;
  Refresh();
  if (state::RedPointManager::pd) state::RedPointManager::pd->Role1AddEdu(0);
}

// A panel that is not set counts as not shown, so its absence never blocks learning or forgetting.
bool MeRolesSkillManager::FightOn() const { return Shown(attackPanel) || Shown(pkAttackPanel); }

// Rebuilds both lists for the current hero with nothing selected. Learning, forgetting and
// browsing all end here, so the player has to pick a skill again after each of them.
void MeRolesSkillManager::Refresh() {
  if (roleImg && currSelMR) roleImg->sprite = "PlayerHeadImg/" + currSelMR->mrNO.value_or("");
  PubData::ClearItem(roleSkillsPanel.get());
  PubData::ClearItem(unlockSkillPanel.get());
  InitRoleSkills(nullptr);
  InitUnlockSkills(nullptr);
  if (skillInfoTxt) skillInfoTxt->text = "";
  currSE.reset();
}

void MeRolesSkillManager::InitRoleSkills(const SkillEntity* selected) {
  if (!currSelMR || !roleSkillsPanel) return;
  for (const SkillEntity& skill : currSelMR->skills)
    PubData::CreateRoleSkillInfo(roleSkillsPanel.get(), skill, SameNumber(skill, selected) ? 1 : 0);
}

// Fills the lower choice of skills from the player's unlocked numbers: types 1, 2 and 6 read
// actiWSkills, every other type reads actiFSkills. A hero of type 3 therefore gets the second
// list.
void MeRolesSkillManager::InitUnlockSkills(const SkillEntity* selected) {
  if (!currSelMR || !unlockSkillPanel || !PubData::playerEntity) return;
  const int kind = currSelMR->mrType;
  const bool physical = kind == 1 || kind == 2 || kind == 6;
  const auto& numbers = physical ? PubData::playerEntity->actiWSkills : PubData::playerEntity->actiFSkills;
  for (const SkillEntity* skill : PubData::GetSkillsByStrs(numbers)) {
    // A skill the hero already has stays in the list and only carries the learnt mark; it can
    // still be selected.
    const bool learnt = std::any_of(currSelMR->skills.begin(), currSelMR->skills.end(),
                                    [&](const SkillEntity& own) { return SameNumber(own, skill); });
    PubData::CreateSkillSlot(unlockSkillPanel.get(), *skill, learnt ? 1 : 0, SameNumber(*skill, selected) ? 1 : 0);
  }
}

void MeRolesSkillManager::SelRoleSkillInfo(const SkillEntity& se) {
  // The argument may belong to the row that was clicked, and that row goes when the list is
  // cleared. The copy keeps the skill usable for the rebuild, the text and currSE.
  const SkillEntity chosen = se;
  PubData::ClearItem(roleSkillsPanel.get());
  PubData::ClearItem(unlockSkillPanel.get());
  // Only one list gets the chosen skill and the other gets null, so a skill present in both is
  // highlighted just where it was clicked.
  InitRoleSkills(&chosen);
  InitUnlockSkills(nullptr);
  if (skillInfoTxt) skillInfoTxt->text = PubData::ShowOneSkillTxt(chosen);
  currSE = chosen;
}

void MeRolesSkillManager::SelActiSkill(const SkillEntity& se) {
  // Copied before the lists are cleared for the same reason as in SelRoleSkillInfo: the tile
  // passes its own member by reference.
  const SkillEntity chosen = se;
  PubData::ClearItem(roleSkillsPanel.get());
  PubData::ClearItem(unlockSkillPanel.get());
  InitRoleSkills(nullptr);
  InitUnlockSkills(&chosen);
  if (skillInfoTxt) skillInfoTxt->text = PubData::ShowOneSkillTxt(chosen);
  currSE = chosen;
}

// First half of learning: it checks the holder, remembers hero and skill, and opens the confirm
// window. AddSkill does the work when the AddSkill action registered in Awake is run.
void MeRolesSkillManager::OnAddSkill() {
  if (!currSE || !currSelMR) return;
  const std::string holder = PubData::CheckSkillEdu(*currSE);
  if (!holder.empty()) {
    PubData::CreateNotice(kWarning, currSE->seName.value_or("") + " 已被 " + holder + " 学习");
    return;
  }
  // The pair is kept apart from the current selection, because Refresh or another click may change
  // that while the window is open. What is confirmed is then what was asked.
  pendingHero_ = currSelMR;
  pendingSkill_ = currSE;
  PubData::CreateConform(kWarning, "每个角色最多可以学习3个技能,确认要学习吗?", state::ConformType::AddSkill);
}

// Second half of learning. Time has passed since the question, so the fight, the roster, the limit
// and the holder are checked at this point, before anything changes.
void MeRolesSkillManager::AddSkill() {
  if (FightOn()) {
    PubData::CreateMessage(kInBattle, -1);
    return;
  }
  const state::RolePtr hero = pendingHero_;
  // A hero who has left the roster since the question ends this silently, with no message and no
  // save.
  if (!hero || !pendingSkill_ || !InRoster(hero)) return;
  const SkillEntity skill = *pendingSkill_;
  const std::string number = skill.seNO.value_or("");
  // The limit is tested before the duplicate, so a hero with three skills gets the limit message
  // even when the chosen skill is one of them. With two skills the third is still accepted.
  if (hero->skills.size() >= 3) {
    PubData::CreateMessage("每个角色最多只能学习3个技能!", -1);
    return;
  }
  // This comes before the holder check below, so a hero who already has the skill is told so
  // instead of being named as its holder.
  if (PubData::IsExtSkill(*hero, number)) {
    PubData::CreateMessage("已学习该技能", -1);
    return;
  }
  // Another hero may have learnt it while the window was open.
  if (const std::string holder = PubData::CheckSkillEdu(skill); !holder.empty()) {
    PubData::CreateNotice(kWarning, skill.seName.value_or("") + " 已被 " + holder + " 学习");
    return;
  }
  // The hero is changed first, then saved, and the lists are redrawn last so that they show the
  // new skill and its learnt mark.
  PubData::AddRoleSkill(*hero, skill);
  PubData::IsSkillPower(*hero);
  PubData::SavePlayerData();
  Refresh();
}

void MeRolesSkillManager::OnDelSkill() {
  if (!currSE || !currSelMR) {
    PubData::CreateMessage("请先选中一个技能", -1);
    return;
  }
  // The result serves as permission here: false means the skill may not be forgotten, and no
  // window opens. The removal itself is done by RemoveRoleSkill in DelSkill.
  if (!PubData::DelSkillByRole(*currSelMR, *currSE)) {
    PubData::CreateMessage("该技能属于本命仅能 , 不能遗忘!", -1);
    return;
  }
  pendingHero_ = currSelMR;
  pendingSkill_ = currSE;
  PubData::CreateConform(kWarning, "遗忘的技能后,当前角色将不再拥有该技能且该技能的熟练度清0,确认遗忘吗?",
                         state::ConformType::DelSkill);
}

// Second half of forgetting, run by the DelSkill action with the pair that OnDelSkill remembered.
// It repeats the permission test and adds the fight, roster and ownership tests.
void MeRolesSkillManager::DelSkill() {
  if (FightOn()) {
    PubData::CreateMessage(kInBattle, -1);
    return;
  }
  const state::RolePtr hero = pendingHero_;
  if (!hero || !pendingSkill_ || !InRoster(hero)) return;
  // Not const, so that both arms of the conditional passed to RemoveRoleSkill are modifiable
  // skills of the same type.
  SkillEntity skill = *pendingSkill_;
  const std::string number = skill.seNO.value_or("");
  if (!PubData::DelSkillByRole(*hero, skill)) {
    PubData::CreateMessage("该技能属于本命仅能 , 不能遗忘!", -1);
    return;
  }
  // Needed because the selected skill may come from the list of unlocked skills, which also holds
  // ones this hero never learnt.
  if (!PubData::IsExtSkill(*hero, number)) {
    PubData::CreateMessage("未学习该技能 , 无法遗忘", -1);
    return;
  }
  // The catalogue entry loses its learner mark with the hero's copy.
  SkillEntity* entry = PubData::GetSkill(number, 1);
  // When the catalogue has no entry for the number, the remembered copy stands in, so the hero can
  // still lose the skill.
  PubData::RemoveRoleSkill(*hero, entry ? *entry : skill);
  PubData::SavePlayerData();
  Refresh();
}

// The lists are redrawn only if BrowseHero returns true; otherwise the selection and the shown
// text stay as they are.
void MeRolesSkillManager::Browse(int step) {
  if (!currSelMR || !BrowseHero(currMREIndex, currSelMR, step)) return;
  Refresh();
}

void MeRolesSkillManager::LeftRole() { Browse(-1); }

void MeRolesSkillManager::RightRole() { Browse(1); }

// ---- Rows and tiles ----

namespace {

Color Background(int selected) {
  return selected == 1 ? layout::kWhite : layout::ToColor(PubData::GetColorByLevel(10, 255));
}

void SetText(const Ref<ui::Text>& label, const std::string& text) {
  if (label) label->text = text;
}

}  // namespace

// Reads se and state once, so CreateRoleSkillInfo must have filled them before the row starts. A
// change of selection is shown by building new rows, not by updating this one.
void SkillInfo::Start() {
  if (skillImg) skillImg->sprite = "SkillsImg/" + se.seNO.value_or("");
  SetText(nameTxt, se.seName.value_or(""));
  SetText(levelTxt, "Lv." + std::to_string(se.seLevel));
  // Lookup before :: ignores the row's own member called state, so this still names the namespace.
  SetText(typeTxt, state::SkillKindText(se.seType));
  SetText(rangTxt, state::SkillRangeText(se.seRang));
  SetText(expTxt, std::to_string(se.seCurrExp) + " / " + std::to_string(se.seExp));
  if (bgImg) bgImg->color = Background(state);
  // On the white background of the selected row the labels stay dark; on grey they are light.
  const Color text = state == 1 ? layout::kDark : layout::kWhite;
  for (const auto& label : {nameTxt, levelTxt, typeTxt, rangTxt, expTxt})
    if (label) label->color = text;
  // The caption has no field in the row and is found by name; the name must stay the same as in
  // MakeSkillInfoTemplate, or the caption keeps its old colour.
  if (engine::GameObject* caption = go().FindChild("expCaption"))
    if (auto* label = caption->GetComponent<ui::Text>()) label->color = text;
}

// The manager rebuilds the lists during this call, so nothing of this row should be used after it.
void SkillInfo::OnClick() {
  if (MeRolesSkillManager::pd) MeRolesSkillManager::pd->SelRoleSkillInfo(se);
}

// Like the row, the tile draws itself once from the values CreateSkillSlot gave it: edu shows the
// learnt mark, and state picks the background and the name's colour.
void SkillSlot::Start() {
  if (nameTxt) {
    nameTxt->text = se.seName.value_or("");
    nameTxt->color = state == 1 ? layout::kDark : layout::kWhite;
  }
  if (eduImg) eduImg->SetActive(edu == 1);
  if (bgImg) bgImg->color = Background(state);
  if (skillImg) skillImg->sprite = "SkillsImg/" + se.seNO.value_or("");
}

void SkillSlot::OnClick() {
  if (MeRolesSkillManager::pd) MeRolesSkillManager::pd->SelActiSkill(se);
}

engine::Template MakeSkillInfoTemplate() {
  return {"SkillInfo", [](GameObject& root) {
            root.sizeDelta = {660, 100};
            auto* row = root.AddComponent<SkillInfo>();
            row->bgImg = layout::Fill(&root, layout::kWhite);
            GameObject* icon = layout::Box(root, "skillImg", {84, 84}, {-280, 0});
            row->skillImg = layout::Fill(icon, layout::kWhite, false);
            row->nameTxt = layout::Label(root, "nameTxt", {220, 40}, {-110, 22}, 26, ui::TextAnchor::MiddleLeft);
            row->levelTxt = layout::Label(root, "levelTxt", {100, 40}, {60, 22}, 24, ui::TextAnchor::MiddleLeft);
            row->typeTxt = layout::Label(root, "typeTxt", {130, 36}, {-155, -24}, 22, ui::TextAnchor::MiddleLeft);
            row->rangTxt = layout::Label(root, "rangTxt", {90, 36}, {-30, -24}, 22, ui::TextAnchor::MiddleLeft);
            layout::Label(root, "expCaption", {90, 36}, {120, -24}, 22, ui::TextAnchor::MiddleLeft)->text = "熟练度";
            row->expTxt = layout::Label(root, "expTxt", {150, 36}, {245, -24}, 22, ui::TextAnchor::MiddleLeft);
            // The whole row is the button. The listener belongs to the same object as the row and
            // holds a reference that it tests before the call.
            layout::AddButton(root)->onClick.AddPersistentListener([r = Ref<SkillInfo>(row)] {
              if (r) r->OnClick();
            });
          }};
}

engine::Template MakeSkillSlotTemplate() {
  return {"SkillSlot", [](GameObject& root) {
            root.sizeDelta = {100, 126};
            auto* tile = root.AddComponent<SkillSlot>();
            tile->bgImg = layout::Fill(&root, layout::kWhite);
            GameObject* icon = layout::Box(root, "skillImg", {84, 84}, {0, 14});
            tile->skillImg = layout::Fill(icon, layout::kWhite, false);
            tile->nameTxt = layout::Label(root, "nameTxt", {100, 28}, {0, -47}, 18);
            GameObject* mark = layout::Box(root, "eduImg", {44, 26}, {24, -19});
            layout::Fill(mark, Color{0.1f, 0.55f, 0.2f, 1}, false);
            layout::Label(*mark, "Text", {44, 26}, {}, 18, ui::TextAnchor::MiddleCenter, layout::kWhite)->text = "已学";
            // Hidden in the template; Start switches it on only for a tile whose edu is 1.
            mark->SetActive(false);
            tile->eduImg = mark;
            layout::AddButton(root)->onClick.AddPersistentListener([t = Ref<SkillSlot>(tile)] {
              if (t) t->OnClick();
            });
          }};
}

}  // namespace heroes

// ---- The row factories of the state service ----

namespace state {
namespace {

// Shared by both factories: it places a new row in the container and returns its component. The
// result is null when the container or template is missing, or when the template's object lacks a
// Row, so callers must test it.
template <class Row>
Row* PlaceRow(const engine::Template& tmpl, engine::GameObject* container, const char* factory) {
  if (!container || !tmpl) {
    engine::Log::Error(std::string(factory) + ": no container or no template; no row is made");
    return nullptr;
  }
  engine::GameObject* row = engine::GameObject::Instantiate(tmpl, container);
  // Position and scale are reset after parenting, so each row begins at the container's origin in
  // its normal size.
  row->localPosition = {};
  row->localScale = {1, 1, 1};
  return row->GetComponent<Row>();
}

}  // namespace

void PubData::CreateRoleSkillInfo(engine::GameObject* container, const SkillEntity& se, int selected) {
  // The service's template wins when it is set; otherwise one is made for this call, so rows
  // appear even before AttachHeroTemplates has run.
  const engine::Template tmpl = pd && pd->skillInfoTemplate ? pd->skillInfoTemplate : heroes::MakeSkillInfoTemplate();
  if (auto* row = PlaceRow<heroes::SkillInfo>(tmpl, container, "CreateRoleSkillInfo")) {
    // The row keeps its own copy of the skill, so a later click does not depend on the list it was
    // built from.
    row->se = se;
    row->state = selected;
  }
}

// The two flags are independent: a learnt skill that is also selected arrives with edu 1 and
// selected 1, and shows both the mark and the white background.
void PubData::CreateSkillSlot(engine::GameObject* container, const SkillEntity& se, int edu, int selected) {
  const engine::Template tmpl = pd && pd->skillSlotTemplate ? pd->skillSlotTemplate : heroes::MakeSkillSlotTemplate();
  if (auto* tile = PlaceRow<heroes::SkillSlot>(tmpl, container, "CreateSkillSlot")) {
    tile->se = se;
    tile->edu = edu;
    tile->state = selected;
  }
}

}  // namespace state
