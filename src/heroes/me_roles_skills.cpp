// The skill order panel: building its slots, selecting a slot, browsing the roster, and dragging one
// skill icon onto another to swap the two skills.
#include "heroes/me_roles_skills.h"

#include <vector>

#include "engine/tween.h"
#include "engine/ui/text.h"
#include "heroes/hero_layout.h"
#include "heroes/me_roles.h"
#include "heroes/role_drag.h"
#include "state/pub_data.h"

namespace heroes {
namespace {

using engine::GameObject;
using engine::Ref;
using engine::Vec3;
using state::PubData;
namespace ui = engine::ui;

// Lays out a hero's skills as icons in five slots and lets the player reorder them by dragging.
// InitSkills rebuilds the panel from the skill list whenever it is enabled or another hero is
// browsed to, and reassigns each placed icon's index. A drag lifts the icon to the top layer,
// follows the pointer and, on release, either returns it or trades places with the icon beneath.
// The rebuild must cope with a swap cut short, so it stops the tweens and gathers stray icons
// before placing them.
struct Motto {
  const char* mrNO;
  const char* text;
};

constexpr Motto kMottos[] = {
    {"Player001", "刀光剑影任我行"}, {"Player002", "风驰电掣代天刑"}, {"Player003", "熊熊烈焰复烬燃"},
    {"Player004", "左辅右弼不舍离"}, {"Player005", "毒泷恶雾紧相连"}, {"Player006", "雷霆怒我亦凛然"},
};

// Without a selected hero the count is 0, which makes HasSkill false for every index and sends
// dragged icons back.
std::size_t SkillCount() { return PubData::currSelMREntity ? PubData::currSelMREntity->skills.size() : 0; }

}  // namespace

std::string MeRolesSkills::GetInsByNo(const std::string& mrNO) {
  for (const Motto& m : kMottos)
    if (mrNO == m.mrNO) return m.text;
  return "";
}

void MeRolesSkills::OnEnable() {
  currSelMR = MeRoles::pd ? MeRoles::pd->currMRE : nullptr;
  currMREIndex = MeRoles::pd ? MeRoles::pd->currMREIndex : 0;
  InitSkills();
}

void MeRolesSkills::OnDisable() {
  // An icon still on its way to a slot would land in the next build; that build puts it back.
  engine::Tweens::Kill(kSkillMoveId);
}

void MeRolesSkills::InitSkills() {
  // Stopped before any icon is placed, since a tween still running would go on moving an icon that
  // already sits in its slot.
  engine::Tweens::Kill(kSkillMoveId);
  GameObject* panel = skillsPanel.get();
  if (!panel) return;
  for (int i = 0; i < kSlots; ++i) {
    p[i] = panel->FindChild("Point" + std::to_string(i + 1));
    GameObject* bg = p[i] ? p[i]->FindChild("BImage") : nullptr;
    bgImgs[i] = bg ? bg->GetComponent<ui::Image>() : nullptr;
  }
  // Each slot gets one icon back, whatever an interrupted swap left.
  std::vector<OnDragSkill*> spare;
  // Icons left in the top layer by an unfinished drag or swap become spares for slots that have
  // none.
  if (GameObject* top = GameObject::Find("SkillsMsgPanel"))
    for (GameObject* child : top->children())
      if (auto* icon = child->GetComponent<OnDragSkill>()) spare.push_back(icon);
  // The first icon found in a slot stays there; further ones become spares. Nothing is reparented
  // in this pass, because that would change the children lists while they are being walked.
  std::array<OnDragSkill*, kSlots> kept{};
  for (int i = 0; i < kSlots; ++i) {
    if (!p[i]) continue;
    for (GameObject* child : p[i]->children()) {
      auto* icon = child->GetComponent<OnDragSkill>();
      if (!icon) continue;
      if (!kept[i]) kept[i] = icon;
      else spare.push_back(icon);
    }
  }
  std::size_t next = 0;
  const std::size_t skills = currSelMR ? currSelMR->skills.size() : 0;
  for (int i = 0; i < kSlots; ++i) {
    // Example: a swap from slot 1 to slot 3 stopped midway leaves slot 1 empty and one icon in the
    // top layer. kept[0] is then null, and slot 1 receives spare[0].
    OnDragSkill* icon = kept[i] ? kept[i] : (next < spare.size() ? spare[next++] : nullptr);
    if (!icon || !p[i]) continue;
    icon->PlaceInto(p[i].get());
    icon->CancelDrag();
    // Earlier swaps may have left any index on this icon; from here on, slot order and list order
    // agree again.
    icon->index = i;
    icon->LasteMousePosition = {};
    // Slots beyond the skill list, or all five without a hero, show the SKILL000 picture and an
    // empty name.
    const bool has = static_cast<std::size_t>(i) < skills;
    if (auto* image = icon->go().GetComponent<ui::Image>())
      image->sprite = has ? "SkillsImg/" + currSelMR->skills[i].seNO.value_or("") : "SkillsImg/SKILL000";
    // Has to follow PlaceInto, which turns hits on unconditionally; otherwise an empty slot's icon
    // could be picked up.
    icon->SetCatchesPointer(has);
    if (GameObject* name = icon->go().FindChild("Name"))
      name->GetComponent<ui::Text>()->text = has ? currSelMR->skills[i].seName.value_or("") : "";
  }
  if (!currSelMR) return;
  if (roleImg) roleImg->sprite = "PlayerHeadImg/" + currSelMR->mrNO.value_or("");
  SelectSkill1();
  if (inTxt) inTxt->text = GetInsByNo(currSelMR->mrNO.value_or(""));
}

void MeRolesSkills::SelectSkill(int n) {
  // n counts from 1, so with two skills n = 3 is ignored and the previous text and highlight stay.
  if (!currSelMR || n < 1 || static_cast<std::size_t>(n) > currSelMR->skills.size()) return;
  if (skillTxt) skillTxt->text = PubData::ShowSkillTxt(&currSelMR->skills[n - 1]);
  // The chosen slot takes the colour of level 12, the others that of level 10.
  for (int i = 0; i < kSlots; ++i)
    if (bgImgs[i]) bgImgs[i]->color = layout::ToColor(PubData::GetColorByLevel(i == n - 1 ? 12 : 10, 255));
}

void MeRolesSkills::Browse(int step) {
  if (!currSelMR || !BrowseHero(currMREIndex, currSelMR, step)) return;
  InitSkills();
}

void MeRolesSkills::LeftRole() { Browse(-1); }

void MeRolesSkills::RightRole() { Browse(1); }

void MeRolesSkills::OnShowSkillExplain() { PubData::ShowSkillExplain(); }

// ---- OnDragSkill ----

void OnDragSkill::Start() { FindTop(); }

void OnDragSkill::FindTop() {
  if (!topOfUiT) topOfUiT = GameObject::Find("SkillsMsgPanel");
  if (!beginParentTransform) beginParentTransform = go().parent();
}

bool OnDragSkill::HasSkill() const { return index >= 0 && static_cast<std::size_t>(index) < SkillCount(); }

bool OnDragSkill::Hanging() const { return topOfUiT && go().parent() == topOfUiT.get(); }

void OnDragSkill::SetCatchesPointer(bool on) {
  if (auto* image = go().GetComponent<ui::Image>()) image->raycastTarget = on;
}

// Makes the slot the icon's new home, so a later RePoint returns here. With a null slot the icon
// stays put and merely accepts hits again.
void OnDragSkill::PlaceInto(GameObject* slot) {
  if (slot) {
    go().SetParent(slot, false);
    go().localPosition = {};
    beginParentTransform = slot;
  }
  SetCatchesPointer(true);
}

void OnDragSkill::RePoint() {
  GameObject* slot = beginParentTransform.get();
  if (!slot) return;
  go().SetParent(slot, false);
  go().SetPosition(slot->position());
  SetCatchesPointer(true);
}

void OnDragSkill::OnBeginDrag(ui::PointerEventData&) {
  FindTop();
  // An icon still on its way to a slot (after a swap) is not picked up again.
  if (!topOfUiT || Hanging()) return;
  // OnDrag and OnEndDrag do nothing unless this flag is set, so a drag refused above has no later
  // effect.
  dragging_ = true;
  // Taken afresh for each drag, because swaps and drops move icons between slots.
  beginParentTransform = go().parent();
  go().SetParent(topOfUiT.get(), true);
  go().SetAsLastSibling();
  if (!HasSkill()) {
    dragging_ = false;
    RePoint();
  }
}

void OnDragSkill::OnDrag(ui::PointerEventData& eventData) {
  if (!dragging_) return;
  if (!HasSkill()) {
    dragging_ = false;
    RePoint();
    return;
  }
  const Vec3 w{eventData.position.x, eventData.position.y, 0};
  // The first move needs a reference point. With the icon itself under the pointer at (100, 100)
  // and the pointer at (104, 98), the icon shifts by (4, -2) and is centred on the pointer. With
  // nothing under the pointer the first shift is zero.
  if (LasteMousePosition == Vec3{}) {
    GameObject* under = eventData.pointerCurrentRaycast.gameObject.get();
    LasteMousePosition = under ? under->position() : w;
  }
  Vec3 at = go().position();
  at.x += w.x - LasteMousePosition.x;
  at.y += w.y - LasteMousePosition.y;
  go().SetPosition(at);
  LasteMousePosition = w;
  // The drop must find what lies under the icon.
  SetCatchesPointer(false);
}

void OnDragSkill::OnEndDrag(ui::PointerEventData& eventData) {
  if (!dragging_) return;
  dragging_ = false;
  GameObject* over = eventData.pointerCurrentRaycast.gameObject.get();
  // Reset after every drag, so that the next one does not start from this one's last point.
  LasteMousePosition = {};
  if (!over || !HasSkill()) {
    RePoint();
    return;
  }
  // Here the icon just becomes a child of the target: index stays the same and SwapSkill is not
  // called.
  if (over->tag == "SGrid") {
    go().SetParent(over, false);
    go().localPosition = {};
    SetCatchesPointer(true);
    return;
  }
  // A swap needs a different icon that rests in a slot and stands for an existing skill; an icon
  // still sliding from an earlier swap is refused.
  auto* other = over->tag == "SSkill" ? over->GetComponent<OnDragSkill>() : nullptr;
  if (!other || other == this || other->Hanging() || !other->HasSkill()) {
    RePoint();
    return;
  }
  GameObject* start = beginParentTransform.get();
  // Read before anything is reparented, since the other icon's parent becomes the top layer a few
  // steps further on.
  GameObject* taken = other->go().parent();
  if (!start || !taken) {
    RePoint();
    return;
  }
  go().SetParent(taken, false);
  go().localPosition = {};
  beginParentTransform = taken;
  other->go().SetParent(topOfUiT.get(), true);
  other->go().SetAsLastSibling();

  const bool sameColumn = other->go().position().x == start->position().x;
  // Example: dropping index 0 on index 2 calls SwapSkill(0, 2), after which this icon carries 2
  // and the other 0. For slots sharing an x position neither happens here; SlideIntoPlace is told
  // through sameColumn.
  if (!sameColumn) {
    PubData::SwapSkill(index, other->index);
    std::swap(index, other->index);
  }
  SlideIntoPlace(this, other, start, sameColumn, kSkillMoveId);
}

}  // namespace heroes
